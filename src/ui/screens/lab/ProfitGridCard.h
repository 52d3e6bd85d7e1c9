#pragma once

#include "domain/finance/Scenarios.h"
#include "ui/kit/Card.h"

class QTableView;

namespace brelmora {

class LabTableModel;

// Card "Số đơn × giá trị mỗi đơn": monthly profit when orders per day and the average ticket
// move together.
class ProfitGridCard : public Card {
  Q_OBJECT

 public:
  explicit ProfitGridCard(QWidget* parent = nullptr);

  // `current` is the set the grid was worked out from; each cell describes its own set.
  void showGrid(const ProfitGrid& grid, const ScenarioChanges& current);

  LabTableModel* model() const { return model_; }
  QTableView* table() const { return table_; }

 private:
  LabTableModel* model_ = nullptr;
  QTableView* table_ = nullptr;
};

}  // namespace brelmora

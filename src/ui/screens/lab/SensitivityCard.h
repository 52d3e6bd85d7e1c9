#pragma once

#include "domain/finance/Scenarios.h"
#include "ui/kit/Card.h"

class QTableView;

namespace brelmora {

class LabTableModel;
class TornadoChart;

// Card "Lợi nhuận tháng khi thay đổi từng yếu tố": the tornado chart over the table of monthly
// profit per factor and step.
class SensitivityCard : public Card {
  Q_OBJECT

 public:
  explicit SensitivityCard(QWidget* parent = nullptr);

  void showTable(const SensitivityTable& table);

  TornadoChart* chart() const { return chart_; }
  LabTableModel* model() const { return model_; }
  QTableView* table() const { return table_; }

 private:
  TornadoChart* chart_ = nullptr;
  LabTableModel* model_ = nullptr;
  QTableView* table_ = nullptr;
};

}  // namespace brelmora

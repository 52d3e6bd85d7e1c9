#pragma once

#include "ui/kit/Card.h"
#include "ui/screens/finance/FinanceServices.h"

#include <QList>

class QLabel;

namespace brelmora {

class Collapsible;
class NumberField;
struct FinanceModel;
struct Project;

// "Kịch bản": the preset and custom scenarios side by side, and the custom scenario's changes.
class ScenarioTab : public Card {
  Q_OBJECT

 public:
  static constexpr int kMaxRows = 5;  // four presets and the custom scenario

  explicit ScenarioTab(const FinanceServices& services, QWidget* parent = nullptr);

  void showModel(const Project& project, const FinanceModel& model);

  QWidget* table() const { return table_; }
  int rowCount() const { return shownRows_; }
  // Row r's cells: 0 name, 1 changes, 2 monthly profit, 3 break-even.
  QLabel* cell(int row, int column) const { return cells_.at(row * 4 + column); }
  Collapsible* custom() const { return custom_; }
  // The custom scenario's field in change-key order.
  NumberField* field(int index) const { return fields_.at(index); }

 private:
  FinanceServices services_;
  QWidget* table_ = nullptr;
  QList<QLabel*> cells_;
  int shownRows_ = 0;
  Collapsible* custom_ = nullptr;
  bool customShown_ = false;
  QList<NumberField*> fields_;
};

}  // namespace brelmora

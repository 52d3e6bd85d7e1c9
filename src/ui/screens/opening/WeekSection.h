#pragma once

#include "ui/kit/Collapsible.h"
#include "ui/screens/opening/OpeningServices.h"

class QLabel;

namespace brelmora {

class NumberField;

// One week of the ledger, closed at first: its heading with sales and two ratios; opened, the
// six figures (each saved on commit) and the average ticket with the waste ratio.
class WeekSection : public Collapsible {
  Q_OBJECT

 public:
  WeekSection(const OpeningServices& services, const WeeklyMetric& week, QWidget* parent = nullptr);

  void showWeek(const WeeklyMetric& week);

  // Sales, orders, cost of goods, labour, waste, reviews.
  NumberField* field(int index) const { return fields_.at(index); }
  QLabel* ratioLine() const { return ratios_; }

 private:
  OpeningServices services_;
  QString weekStart_;
  QList<NumberField*> fields_;
  QLabel* ratios_ = nullptr;
};

}  // namespace brelmora

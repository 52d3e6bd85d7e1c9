#pragma once

#include "ui/kit/Card.h"
#include "ui/screens/finance/FinanceServices.h"

#include <QList>

class QLabel;

namespace brelmora {

class Notice;
class NumberField;
struct FinanceModel;
struct Project;

// "Đầu tư ban đầu": the startup-cost table, its totals, the founder's capital and the cash left.
class StartupTab : public Card {
  Q_OBJECT

 public:
  explicit StartupTab(const FinanceServices& services, QWidget* parent = nullptr);

  void showModel(const Project& project, const FinanceModel& model);

  QWidget* table() const { return table_; }
  // The expected (column 0) or actual (column 1) field of a category.
  NumberField* cell(const QString& category, int column) const;
  QLabel* fact(int index) const { return facts_.at(index); }
  Notice* overrun() const { return overrun_; }
  Notice* underrun() const { return underrun_; }
  Notice* noContingency() const { return noContingency_; }
  NumberField* capital() const { return capital_; }
  QLabel* available() const { return available_; }

 private:
  FinanceServices services_;
  QWidget* table_ = nullptr;
  QList<NumberField*> cells_;  // two per category, in category order
  QList<QLabel*> facts_;
  Notice* overrun_ = nullptr;
  QLabel* overrunText_ = nullptr;
  Notice* underrun_ = nullptr;
  QLabel* underrunText_ = nullptr;
  Notice* noContingency_ = nullptr;
  NumberField* capital_ = nullptr;
  QLabel* available_ = nullptr;
};

}  // namespace brelmora

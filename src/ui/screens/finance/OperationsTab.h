#pragma once

#include "ui/screens/finance/FinanceServices.h"

#include <QHash>
#include <QWidget>

class QLabel;

namespace brelmora {

class ChoiceButtons;
class Collapsible;
class FixedCostsCard;
class Notice;
class NumberField;
struct FinanceModel;
struct Project;

// "Doanh thu & chi phí": what one order brings in and costs, and the monthly fixed costs.
class OperationsTab : public QWidget {
  Q_OBJECT

 public:
  explicit OperationsTab(const FinanceServices& services, QWidget* parent = nullptr);

  void showModel(const Project& project, const FinanceModel& model);

  // The field that edits a per-order finance field ("ordersPerDay"…).
  NumberField* field(const QString& name) const { return fields_.value(name); }
  Collapsible* delivery() const { return delivery_; }
  ChoiceButtons* costSource() const { return source_; }
  QWidget* manualCosts() const { return manual_; }
  Notice* menuCosts() const { return menuCosts_; }
  QLabel* menuCostsText() const { return menuCostsText_; }
  Notice* noMenu() const { return noMenu_; }
  FixedCostsCard* fixedCosts() const { return fixedCosts_; }

 private:
  NumberField* addField(QWidget* parent, const QString& name, const QString& label,
                        const QString& unit, bool decimal, const QString& hint = {});

  FinanceServices services_;
  QHash<QString, NumberField*> fields_;
  Collapsible* delivery_ = nullptr;
  bool deliveryWanted_ = false;
  ChoiceButtons* source_ = nullptr;
  QString shownSource_;
  QWidget* manual_ = nullptr;
  Notice* menuCosts_ = nullptr;
  QLabel* menuCostsText_ = nullptr;
  Notice* noMenu_ = nullptr;
  FixedCostsCard* fixedCosts_ = nullptr;
};

}  // namespace brelmora

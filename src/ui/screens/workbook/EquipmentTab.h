/*
 * Declares the equipment tab of the workbook: a WorkbookTab whose showProject override refreshes
 * it from a Project. It builds its totals card and its add form through two private builders. It
 * keeps raw pointers to the widgets they create so the public getters can hand them out, and every
 * pointer starts as nullptr. The per-priority editor cards live in sections_, each with its own
 * keyed list.
 */
#pragma once

#include "ui/kit/KeyedList.h"
#include "ui/screens/workbook/EquipmentCard.h"
#include "ui/screens/workbook/WorkbookTab.h"

#include <memory>
#include <vector>

class QLabel;
class QPushButton;

namespace brelmora {

class ChoiceField;
class CsvExport;
class FormError;
class InputField;
class Notice;

// "/project/equipment": the totals by priority, the difference from the planned startup costs,
// one section of editor cards per priority and the add form.
class EquipmentTab : public WorkbookTab {
  Q_OBJECT

 public:
  explicit EquipmentTab(const WorkbookServices& services, QWidget* parent = nullptr);
  ~EquipmentTab() override;

  void showProject(const Project& project) override;

  // The totals card's lines: one per priority, then the planned total.
  QStringList totalTexts() const;
  Notice* differenceNotice() const { return difference_; }
  QLabel* differenceText() const { return differenceText_; }
  QPushButton* pushButton() const { return push_; }
  QLabel* emptyLabel() const { return empty_; }
  EquipmentCard* card(const QString& id) const;
  InputField* nameInput() const { return name_; }
  ChoiceField* categoryInput() const { return category_; }
  ChoiceField* priorityInput() const { return priority_; }
  QPushButton* addButton() const { return add_; }
  CsvExport* csvExport() const { return csv_; }

 private:
  // One priority's part of the page: the widget that holds it, paired with the keyed list of its
  // equipment cards, which it owns through a unique_ptr.
  struct Section {
    QWidget* box = nullptr;
    std::unique_ptr<KeyedList<EquipmentCardRecord, EquipmentCard>> cards;
  };

  QWidget* createTotals();
  QWidget* createAddForm();

  WorkbookServices services_;
  CsvExport* csv_ = nullptr;
  // One label per priority on the totals card; together with planned_, these are the lines that
  // totalTexts reports.
  QList<QLabel*> priorityLines_;
  QLabel* planned_ = nullptr;
  Notice* difference_ = nullptr;
  QLabel* differenceText_ = nullptr;
  QPushButton* push_ = nullptr;
  FormError* pushError_ = nullptr;
  QLabel* empty_ = nullptr;
  std::vector<Section> sections_;
  InputField* name_ = nullptr;
  ChoiceField* category_ = nullptr;
  ChoiceField* priority_ = nullptr;
  QPushButton* add_ = nullptr;
  FormError* addError_ = nullptr;
};

}  // namespace brelmora

#pragma once

#include "ui/kit/KeyedList.h"
#include "ui/screens/workbook/PositionCard.h"
#include "ui/screens/workbook/WorkbookTab.h"

#include <QHash>

#include <memory>

class QBoxLayout;
class QCheckBox;
class QLabel;
class QPushButton;

namespace brelmora {

class ChoiceField;
class CodeList;
class FormError;
class InputField;
class PayrollCard;

// "/project/staffing": the payroll, the positions, the add form and the hiring and training
// check lists.
class StaffingTab : public WorkbookTab {
  Q_OBJECT

 public:
  explicit StaffingTab(const WorkbookServices& services, QWidget* parent = nullptr);
  ~StaffingTab() override;

  void showProject(const Project& project) override;

  PayrollCard* payroll() const { return payroll_; }
  QLabel* emptyLabel() const { return empty_; }
  PositionCard* card(const QString& id) const { return cards_->row(id); }
  InputField* titleInput() const { return title_; }
  ChoiceField* roleInput() const { return role_; }
  QPushButton* addButton() const { return add_; }
  QLabel* hiringTitle() const { return hiring_.title; }
  QLabel* trainingTitle() const { return training_.title; }
  QCheckBox* hiringBox(const QString& step) const { return hiring_.boxes.value(step); }
  QCheckBox* trainingBox(const QString& topic) const { return training_.boxes.value(topic); }

 protected:
  // The check lists sit side by side where both fit, one under the other otherwise.
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Checklist {
    QString name;
    QLabel* title = nullptr;
    QHash<QString, QCheckBox*> boxes;
    FormError* error = nullptr;
  };

  QWidget* createAddForm();
  QWidget* createChecklist(Checklist& list, const QString& name, const CodeList& items,
                           ProjectEdit (*edit)(const QString&, bool));
  static void showChecklist(Checklist& list, const KeyedMap<bool>& marks, int done);

  WorkbookServices services_;
  PayrollCard* payroll_ = nullptr;
  QLabel* empty_ = nullptr;
  std::unique_ptr<KeyedList<Position, PositionCard>> cards_;
  InputField* title_ = nullptr;
  ChoiceField* role_ = nullptr;
  QPushButton* add_ = nullptr;
  FormError* addError_ = nullptr;
  QBoxLayout* checklists_ = nullptr;
  Checklist hiring_;
  Checklist training_;
};

}  // namespace brelmora

#pragma once

#include "domain/opening/OpeningPlan.h"
#include "ui/kit/KeyedList.h"
#include "ui/screens/opening/OpeningServices.h"
#include "ui/screens/opening/TaskRow.h"

#include <QWidget>

#include <memory>
#include <vector>

class QPushButton;

namespace brelmora {

class ChoiceField;
class Collapsible;
class FormError;
class InputField;

// The checklist: one collapsible section per milestone that has tasks, headed by its label and
// closed/count, then the form "Thêm việc". Restricted to one workstream it is the command
// center's list of that workstream.
class TaskList : public QWidget {
  Q_OBJECT

 public:
  explicit TaskList(const OpeningServices& services, QWidget* parent = nullptr);
  ~TaskList() override;

  // Only this workstream's tasks (none: all); the form's "Mảng" follows it.
  void setWorkstream(const std::optional<QString>& workstream);
  void showTasks(const Project& project, const QList<PlanTask>& tasks, const QDate& today);

  Collapsible* section(const QString& milestone) const;
  TaskRow* row(const QString& taskId) const;
  InputField* titleField() const { return title_; }
  ChoiceField* workstreamField() const { return workstream_; }
  ChoiceField* milestoneField() const { return milestone_; }
  QPushButton* addButton() const { return add_; }
  FormError* formError() const { return error_; }

 private:
  struct Section {
    Collapsible* box = nullptr;
    std::unique_ptr<KeyedList<PlanTask, TaskRow>> rows;
    bool started = false;  // opened or closed by the rule once; the user decides after that
  };

  OpeningServices services_;
  std::optional<QString> filter_;
  QString projectId_;
  std::vector<Section> sections_;  // one per milestone, in order
  InputField* title_ = nullptr;
  ChoiceField* workstream_ = nullptr;
  ChoiceField* milestone_ = nullptr;
  QPushButton* add_ = nullptr;
  FormError* error_ = nullptr;
};

}  // namespace brelmora

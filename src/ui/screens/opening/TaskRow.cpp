/*
 * Lays out a task's summary beside or above a status choice; choosing a status saves setTaskStatus
 * stamped with services_.now(). Only custom tasks get a remove button, which saves
 * removeCustomTask. id_ is fixed at construction, so every save addresses that task regardless of
 * what the row later shows. showTask caches a Shown snapshot and skips all work when it is
 * unchanged.
 */
#include "ui/screens/opening/TaskRow.h"

#include "domain/opening/OpeningPlan.h"
#include "domain/project/Codes.h"
#include "ui/kit/ChoiceField.h"
#include "ui/kit/Theme.h"
#include "ui/screens/opening/TaskSummary.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace brelmora {

TaskRow::TaskRow(const OpeningServices& services, const PlanTask& task, bool stacked,
                 QWidget* parent)
    : QFrame(parent), services_(services), id_(task.id) {
  setObjectName(u"task-"_s + task.id);
  setStyleRole(this, "brmRole", u"taskRow"_s);
  // Stacked rows lay out top to bottom and use tighter spacing.
  auto* layout = new QBoxLayout(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(stacked ? 6 : 12);
  summary_ = new TaskSummary(this);
  layout->addWidget(summary_, 1);

  auto* controls = new QHBoxLayout;
  controls->setSpacing(8);
  status_ = new ChoiceField({.label = u"Trạng thái: "_s + task.title,
                             .choices = choicesFrom(taskStatuses()),
                             .display = FieldDisplay::HiddenLabel},
                            this);
  status_->setMinimumWidth(150);
  // In a stacked row the select gets stretch 1 so it fills the card's width.
  controls->addWidget(status_, stacked ? 1 : 0);
  connect(status_, &ChoiceField::chosen, this, [this](const std::optional<QString>& code) {
    // Choosing no code saves nothing.
    if (code) services_.save(setTaskStatus(id_, *code, services_.now()));
  });
  // Decided once from the task passed at construction; later showTask calls never add or remove
  // the button.
  if (task.custom) {
    remove_ = new QPushButton(u"Xóa"_s, this);
    remove_->setAutoDefault(false);
    remove_->setAccessibleName(u"Xóa việc "_s + task.title);
    setStyleRole(remove_, "brmRole", u"secondary"_s);
    connect(remove_, &QPushButton::clicked, this,
            [this] { services_.save(removeCustomTask(id_)); });
    controls->addWidget(remove_, 0, Qt::AlignVCenter);
  }
  if (stacked) {
    layout->addLayout(controls);
  } else {
    layout->addLayout(controls, 0);
    layout->setAlignment(controls, Qt::AlignVCenter);
  }
  // shown_ is still empty here, so this first call always fills the row.
  showTask(task);
}

void TaskRow::showTask(const PlanTask& task) {
  // Most refreshes leave a row as it was; touching its labels would lay the list out again.
  const Shown shown{task.title, task.workstream, task.status, task.dueDate, task.overdue};
  // Changes to task fields outside Shown do not refresh the row.
  if (shown_ == shown) return;
  shown_ = shown;
  summary_->showTask(task);
  status_->setCode(task.status);
  // Restyling is costly; only a changed status or overdue mark repolishes the row.
  if (property("taskStatus").toString() != task.status ||
      property("overdue").toBool() != task.overdue) {
    // Set before setStyleRole applies the status, so both properties are in place when the row is
    // restyled.
    setProperty("overdue", task.overdue);
    setStyleRole(this, "taskStatus", task.status);
  }
}

}  // namespace brelmora

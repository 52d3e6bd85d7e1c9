/*
 * Builds one hidden Collapsible per milestone in milestones() order, followed by an add-task form.
 * Each Collapsible holds a KeyedList that reconciles TaskRow widgets by task id. showTasks keeps
 * the tasks matching the workstream from setWorkstream and takes per-milestone totals from
 * milestoneTimeline. It then buckets tasks by milestone index and reconciles each section, showing
 * only sections that have tasks. The form's button is enabled only for a non-blank title, and
 * AddForm submits addCustomTask with a new id through services_.save.
 */
#include "ui/screens/opening/TaskList.h"

#include "domain/Id.h"
#include "domain/format/Display.h"
#include "domain/project/Codes.h"
#include "ui/kit/AddForm.h"
#include "ui/kit/ChoiceField.h"
#include "ui/kit/Collapsible.h"
#include "ui/kit/FormError.h"
#include "ui/kit/InputField.h"
#include "ui/kit/Label.h"
#include "ui/screens/opening/TaskRow.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

TaskList::TaskList(const OpeningServices& services, QWidget* parent)
    : QWidget(parent), services_(services) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  // A section's index in sections_ equals its milestone's index in milestones(); section() and
  // showTasks both rely on this.
  for (const CodeEntry& entry : milestones().entries()) {
    Section section;
    section.box = new Collapsible(entry.label, true, this);
    section.box->setObjectName(u"milestone-"_s + entry.code);
    section.box->body()->setSpacing(0);
    // Stays hidden until showTasks finds a task for this milestone.
    section.box->setVisible(false);
    section.rows = std::make_unique<KeyedList<PlanTask, TaskRow>>(
        section.box->body(), [](const PlanTask& task) { return task.id; },
        [this, box = section.box](const PlanTask& task) {
          return new TaskRow(services_, task, false, box);
        },
        [](TaskRow* row, const PlanTask& task) { row->showTask(task); });
    layout->addWidget(section.box);
    // Moved because Section owns its KeyedList through a unique_ptr.
    sections_.push_back(std::move(section));
  }

  auto* form = new QWidget(this);
  form->setObjectName(u"addTaskForm"_s);
  auto* formLayout = new QVBoxLayout(form);
  formLayout->setContentsMargins(0, 8, 0, 0);
  formLayout->setSpacing(8);
  formLayout->addWidget(roleLabel(u"Thêm việc"_s, u"h3"_s, form));
  title_ = new InputField(u"Việc cần làm"_s, {}, FieldDisplay::Normal, form);
  formLayout->addWidget(title_);
  auto* fields = new QHBoxLayout;
  fields->setSpacing(12);
  workstream_ = new ChoiceField({.label = u"Mảng"_s, .choices = choicesFrom(workstreams())}, form);
  // MARKETING and T_MINUS_30 are also the fallbacks used at submit when a choice has no code.
  workstream_->setCode(u"MARKETING"_s);
  fields->addWidget(workstream_, 2);
  milestone_ = new ChoiceField({.label = u"Mốc"_s, .choices = choicesFrom(milestones())}, form);
  milestone_->setCode(u"T_MINUS_30"_s);
  fields->addWidget(milestone_, 2);
  add_ = new QPushButton(u"Thêm việc"_s, form);
  // Enabled by the textChanged handler below once the trimmed title is non-empty.
  add_->setEnabled(false);
  fields->addWidget(add_, 0, Qt::AlignBottom);
  formLayout->addLayout(fields);
  error_ = new FormError(form);
  formLayout->addWidget(error_);
  layout->addWidget(form);

  connect(title_->lineEdit(), &QLineEdit::textChanged, this,
          [this](const QString& text) { add_->setEnabled(!text.trimmed().isEmpty()); });
  // The submit lambda returns either an error text for error_ or the save's future. The title is
  // checked again because the button state alone does not guarantee it.
  new AddForm(
      add_, {title_}, error_,
      [this]() -> std::variant<QString, QFuture<void>> {
        const QString title = title_->text().trimmed();
        if (title.isEmpty()) return u"Nhập tên việc cần làm."_s;
        return services_.save(addCustomTask(newId(), workstream_->code().value_or(u"MARKETING"_s),
                                            milestone_->code().value_or(u"T_MINUS_30"_s), title));
      },
      this);
}

TaskList::~TaskList() = default;

// Only stores the filter, which takes effect at the next showTasks. Clearing it leaves the form's
// workstream choice unchanged.
void TaskList::setWorkstream(const std::optional<QString>& workstream) {
  filter_ = workstream;
  if (workstream) workstream_->setCode(*workstream);
}

Collapsible* TaskList::section(const QString& milestone) const {
  const qsizetype index = milestones().indexOf(milestone);
  // An unknown milestone code gives index -1 and so nullptr.
  return index < 0 ? nullptr : sections_.at(size_t(index)).box;
}

TaskRow* TaskList::row(const QString& taskId) const {
  // Searches every section because the task's milestone is not known here.
  for (const Section& section : sections_) {
    if (TaskRow* found = section.rows->row(taskId)) return found;
  }
  return nullptr;
}

void TaskList::showTasks(const Project& project, const QList<PlanTask>& tasks, const QDate& today) {
  // A different project resets started, so every section's expanded state is chosen again by the
  // rule.
  if (project.id != projectId_) {
    projectId_ = project.id;
    for (Section& section : sections_)
      section.started = false;
  }
  QList<PlanTask> shown;
  if (filter_) {
    for (const PlanTask& task : tasks) {
      if (task.workstream == *filter_) shown.append(task);
    }
  } else {
    shown = tasks;
  }
  // Computed from the filtered tasks so the counts match the visible rows. The loop below reads
  // entries.at(i) for each section, so milestoneTimeline must return one entry per milestone in
  // milestones() order.
  const QList<MilestoneEntry> entries = milestoneTimeline(project, shown, today);
  std::vector<QList<PlanTask>> byMilestone(sections_.size());
  for (const PlanTask& task : std::as_const(shown)) {
    const qsizetype index = milestones().indexOf(task.milestone);
    // A task whose milestone code is not in milestones() appears in no section.
    if (index >= 0) byMilestone[size_t(index)].append(task);
  }
  for (size_t i = 0; i < sections_.size(); ++i) {
    Section& section = sections_[i];
    const MilestoneEntry& entry = entries.at(qsizetype(i));
    // Hidden sections are reconciled too, so a section that became empty drops its rows.
    section.rows->reconcile(byMilestone[i]);
    const bool any = entry.total > 0;
    section.box->setVisible(any);
    if (!any) continue;
    // For example, a label followed by " · 2/5" for two closed tasks out of five.
    section.box->setTitle(entry.label + u" · "_s + formatNumber(entry.closed) + u"/"_s +
                          formatNumber(entry.total));
    section.box->setRegionName(entry.label);
    if (!section.started) {
      section.started = true;
      // Applied once per project: a section opens if it is overdue or unfinished, so 5/5 closed
      // and not overdue starts collapsed. After that the user's choice stays.
      section.box->setExpanded(entry.overdue || entry.closed < entry.total);
    }
  }
}

}  // namespace brelmora

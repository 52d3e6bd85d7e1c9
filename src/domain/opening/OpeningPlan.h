#pragma once

#include "domain/project/Project.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <span>

// The opening plan: the built-in and custom tasks dated back from the grand-opening day, their
// progress by milestone and workstream, and what to do next. Dates are calendar dates: no time
// zone of the computer enters any of this. Pure; nothing here throws.
namespace brelmora {

struct BuiltInTask {
  const char16_t* id;
  const char16_t* workstream;
  const char16_t* milestone;
  const char16_t* title;
};

// The 41 built-in tasks, in display order. Their ids are stable keys read by the gate rules.
std::span<const BuiltInTask> builtInTasks();

// Days from the grand-opening day of each milestone but SOFT_OPENING's stored date.
int milestoneOffsetDays(QStringView milestone);

// "YYYY-MM-DD" read as a calendar date; invalid for anything else.
QDate calendarDate(const std::optional<QString>& text);
QString calendarDateText(const QDate& date);  // "YYYY-MM-DD"; empty for an invalid date

// One date per milestone in milestones() order; all null without a grand-opening date.
QList<std::optional<QDate>> milestoneDates(const std::optional<QString>& grandOpeningDate,
                                           const std::optional<QString>& softOpeningDate);

struct PlanTask {
  QString id;
  QString workstream;
  QString milestone;
  QString title;
  bool custom = false;
  QString status;  // TODO, DOING, DONE, NOT_APPLICABLE
  std::optional<QString> note;
  std::optional<QDate> dueDate;
  bool overdue = false;
  bool open() const { return status == u"TODO" || status == u"DOING"; }
};

// Built-in tasks in order, then the custom tasks with a known workstream and milestone.
QList<PlanTask> planTasks(const Project& project, const QDate& today);

struct WorkstreamProgress {
  QString workstream;
  int done = 0;   // DONE
  int total = 0;  // all but NOT_APPLICABLE
};

// The eleven workstreams in order.
QList<WorkstreamProgress> workstreamProgress(const QList<PlanTask>& tasks);

// Up to n open tasks: overdue first, then by milestone, then by id.
QList<PlanTask> nextTasks(const QList<PlanTask>& tasks, qsizetype n);

struct MilestoneEntry {
  QString milestone;
  QString label;
  std::optional<QDate> date;
  int done = 0;          // DONE
  int count = 0;         // all but NOT_APPLICABLE
  int closed = 0;        // DONE or NOT_APPLICABLE
  int total = 0;         // every task of the milestone
  bool overdue = false;  // one of its tasks is overdue
  bool past = false;     // its date is before today
};

// The seven milestones in order, for the timeline and the task list's sections.
QList<MilestoneEntry> milestoneTimeline(const Project& project, const QList<PlanTask>& tasks,
                                        const QDate& today);

}  // namespace brelmora

#pragma once

#include "domain/opening/OpeningPlan.h"

#include <optional>

// The opening command center's lists over the plan: what is late, what falls due within a week,
// what comes next, and each workstream's progress with its next task.
namespace brelmora {

struct WorkstreamBoardEntry {
  QString workstream;
  QString label;
  int done = 0;
  int total = 0;    // all but NOT_APPLICABLE
  int overdue = 0;  // tasks with the overdue flag
  std::optional<PlanTask> next;
};

struct CommandCenter {
  QList<PlanTask> tasks;
  std::optional<int> daysToOpening;  // negative after the grand opening
  QList<PlanTask> overdue;
  QList<PlanTask> dueThisWeek;  // open, not overdue, due on or before today + 7
  QList<PlanTask> upNext;       // the first five next tasks among the rest
  QList<WorkstreamBoardEntry> workstreams;
  int undated = 0;  // open tasks without a due date
};

inline constexpr int kDueWithinDays = 7;
inline constexpr qsizetype kUpNextCount = 5;

CommandCenter commandCenter(const Project& project, const QDate& today);

// Whole days from today to the grand-opening date; null without a date.
std::optional<int> daysToOpening(const Project& project, const QDate& today);

// "Chưa đặt ngày khai trương", "Còn 10 ngày", "Hôm nay khai trương", "Đã khai trương 5 ngày".
QString countdownText(std::optional<int> daysToOpening);

}  // namespace brelmora

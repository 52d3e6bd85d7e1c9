/*
 * Builds the opening command center from planTasks. It produces the countdown, the overdue and
 * due-this-week lists, the next tasks among those not yet listed, and one progress entry per
 * workstream. The listed set keeps tasks already in the overdue or due lists out of upNext.
 */
#include "domain/opening/CommandCenter.h"

#include "domain/project/Codes.h"

#include <QSet>

namespace brelmora {

using namespace Qt::StringLiterals;

std::optional<int> daysToOpening(const Project& project, const QDate& today) {
  const QDate grand = calendarDate(project.founder.targetOpeningDate);
  if (!grand.isValid() || !today.isValid()) return std::nullopt;
  return int(today.daysTo(grand));
}

QString countdownText(std::optional<int> days) {
  if (!days) return u"Chưa đặt ngày khai trương"_s;
  if (*days > 0) return u"Còn %1 ngày"_s.arg(*days);
  if (*days == 0) return u"Hôm nay khai trương"_s;
  // After the date, days is negative, so its negation is the number of days since opening.
  return u"Đã khai trương %1 ngày"_s.arg(-qint64(*days));
}

CommandCenter commandCenter(const Project& project, const QDate& today) {
  CommandCenter out;
  out.tasks = planTasks(project, today);
  out.daysToOpening = daysToOpening(project, today);
  const QDate weekEnd = today.addDays(kDueWithinDays);
  QSet<QString> listed;
  for (const auto& task : out.tasks) {
    // Undated open tasks are only counted here, and they can still be listed in upNext.
    if (task.open() && !task.dueDate) ++out.undated;
    // An overdue task goes only in the overdue list, even when it also falls due within the week.
    if (task.overdue) {
      out.overdue.append(task);
      listed.insert(task.id);
    } else if (task.open() && task.dueDate && *task.dueDate <= weekEnd) {
      out.dueThisWeek.append(task);
      listed.insert(task.id);
    }
  }
  QList<PlanTask> rest;
  for (const auto& task : out.tasks) {
    if (!listed.contains(task.id)) rest.append(task);
  }
  out.upNext = nextTasks(rest, kUpNextCount);

  for (const auto& workstream : workstreams().entries()) {
    WorkstreamBoardEntry entry;
    entry.workstream = workstream.code;
    entry.label = workstream.label;
    QList<PlanTask> own;
    for (const auto& task : out.tasks) {
      // NOT_APPLICABLE tasks count toward neither total nor done, and they cannot become the
      // workstream's next task.
      if (task.workstream != workstream.code || task.status == u"NOT_APPLICABLE") continue;
      own.append(task);
      ++entry.total;
      if (task.status == u"DONE") ++entry.done;
      if (task.overdue) ++entry.overdue;
    }
    const auto next = nextTasks(own, 1);
    if (!next.isEmpty()) entry.next = next.first();
    out.workstreams.append(entry);
  }
  return out;
}

}  // namespace brelmora

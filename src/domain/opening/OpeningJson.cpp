#include "domain/opening/OpeningJson.h"

#include "domain/ReportValues.h"
#include "domain/opening/CommandCenter.h"
#include "domain/opening/FirstNinetyDays.h"
#include "domain/opening/OpeningPlan.h"

namespace brelmora {

using report::number;
using report::optionalNumber;
using report::text;

namespace {

Json optionalText(const std::optional<QString>& value) {
  return value ? text(*value) : Json(nullptr);
}

template <class T>
Json optionalValue(const std::optional<T>& value) {
  return value ? number(double(*value)) : Json(nullptr);
}

Json dateJson(const std::optional<QDate>& date) {
  return date ? text(calendarDateText(*date)) : Json(nullptr);
}

Json taskJson(const PlanTask& task) {
  return Json{{"id", text(task.id)},
              {"workstream", text(task.workstream)},
              {"milestone", text(task.milestone)},
              {"title", text(task.title)},
              {"custom", task.custom},
              {"status", text(task.status)},
              {"note", optionalText(task.note)},
              {"dueDate", dateJson(task.dueDate)},
              {"overdue", task.overdue}};
}

Json tasksJson(const QList<PlanTask>& tasks) {
  Json list = Json::array();
  for (const auto& task : tasks)
    list.push_back(taskJson(task));
  return list;
}

Json weekJson(const WeeklyMetric& week) {
  const WeeklyRatios ratios = weeklyRatios(week);
  return Json{{"weekStart", text(week.weekStart)},
              {"salesVnd", optionalValue(week.salesVnd)},
              {"orders", optionalValue(week.orders)},
              {"cogsVnd", optionalValue(week.cogsVnd)},
              {"laborVnd", optionalValue(week.laborVnd)},
              {"wasteVnd", optionalValue(week.wasteVnd)},
              {"reviews", optionalValue(week.reviews)},
              {"averageRating", optionalValue(week.averageRating)},
              {"notes", optionalText(week.notes)},
              {"ratios",
               {{"averageTicketVnd", optionalNumber(ratios.averageTicketVnd)},
                {"cogsPercent", optionalNumber(ratios.cogsPercent)},
                {"laborPercent", optionalNumber(ratios.laborPercent)},
                {"wastePercent", optionalNumber(ratios.wastePercent)}}}};
}

}  // namespace

Json openingToJson(const Project& project, const QDate& today) {
  const CommandCenter center = commandCenter(project, today);
  Json milestonesJson = Json::array();
  for (const auto& entry : milestoneTimeline(project, center.tasks, today)) {
    milestonesJson.push_back(Json{{"milestone", text(entry.milestone)},
                                  {"label", text(entry.label)},
                                  {"date", dateJson(entry.date)},
                                  {"done", entry.done},
                                  {"count", entry.count},
                                  {"closed", entry.closed},
                                  {"total", entry.total},
                                  {"overdue", entry.overdue},
                                  {"past", entry.past}});
  }
  Json workstreamsJson = Json::array();
  for (const auto& entry : center.workstreams) {
    workstreamsJson.push_back(Json{{"workstream", text(entry.workstream)},
                                   {"label", text(entry.label)},
                                   {"done", entry.done},
                                   {"total", entry.total},
                                   {"overdue", entry.overdue},
                                   {"next", entry.next ? taskJson(*entry.next) : Json(nullptr)}});
  }
  return Json{{"grandOpeningDate", optionalText(project.founder.targetOpeningDate)},
              {"softOpeningDate", optionalText(project.opening.softOpeningDate)},
              {"daysToOpening", center.daysToOpening ? Json(*center.daysToOpening) : Json(nullptr)},
              {"countdown", text(countdownText(center.daysToOpening))},
              {"undated", center.undated},
              {"milestones", std::move(milestonesJson)},
              {"tasks", tasksJson(center.tasks)},
              {"nextTasks", tasksJson(nextTasks(center.tasks, kUpNextCount))},
              {"overdue", tasksJson(center.overdue)},
              {"dueThisWeek", tasksJson(center.dueThisWeek)},
              {"upNext", tasksJson(center.upNext)},
              {"workstreams", std::move(workstreamsJson)}};
}

Json softOpeningToJson(const Project& project, const QDate& today) {
  const SoftOpeningLog& log = project.opening.softOpeningLog;
  const NinetyDayStatus status = ninetyDayStatus(project.opening.openedAt, today);
  Json weeks = Json::array();
  for (const auto& week : project.opening.weeklyMetrics)
    weeks.push_back(weekJson(week));
  return Json{{"softOpeningLog",
               {{"orderErrors", optionalValue(log.orderErrors)},
                {"averageTicketVnd", optionalValue(log.averageTicketVnd)},
                {"ticketTimeMinutes", optionalValue(log.ticketTimeMinutes)},
                {"stockouts", optionalValue(log.stockouts)},
                {"wasteVnd", optionalValue(log.wasteVnd)},
                {"staffIssues", optionalText(log.staffIssues)},
                {"customerFeedback", optionalText(log.customerFeedback)}}},
              {"openedAt", optionalText(project.opening.openedAt)},
              {"ninetyDayStatus",
               {{"status", text(status.status)},
                {"day", status.day ? Json(*status.day) : Json(nullptr)},
                {"phase", optionalText(status.phase)}}},
              {"weeklyMetrics", std::move(weeks)}};
}

}  // namespace brelmora

/*
 * Checks the opening plan. Milestone dates are counted back from the grand opening, and built-in
 * and custom tasks get due dates and overdue flags. The test covers next-task ordering, workstream
 * progress and the milestone timeline. It also checks the command-center summary, the
 * first-ninety-days status, weekly ratios, and the edits that change opening data, partly judged
 * through gate rules. The helpers build a project with opening dates, look tasks up by id and set
 * statuses through setTaskStatus with a fixed timestamp.
 */
#include "domain/gates/GateRules.h"
#include "domain/opening/CommandCenter.h"
#include "domain/opening/FirstNinetyDays.h"
#include "domain/opening/OpeningEdits.h"
#include "domain/opening/OpeningPlan.h"
#include "domain/project/Codes.h"

#include "GateTestSupport.h"

#include <gtest/gtest.h>

using namespace brelmora;
using namespace brelmora::testing;

namespace {

// An unparsable string gives an invalid QDate.
QDate day(const char* iso) {
  return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// The grand date goes to the founder's target opening date, and the soft date is set only when
// given.
Project plannedFor(const char* grand, const char* soft = nullptr) {
  Project p = bareProject();
  p.founder.targetOpeningDate = QString::fromLatin1(grand);
  if (soft) p.opening.softOpeningDate = QString::fromLatin1(soft);
  return p;
}

// The helper throws for an unknown id rather than returning a dangling reference, and gtest
// reports the exception as a failure.
const PlanTask& task(const QList<PlanTask>& tasks, const QString& id) {
  for (const auto& t : tasks) {
    if (t.id == id) return t;
  }
  throw std::runtime_error("no such task");
}

QStringList ids(const QList<PlanTask>& tasks) {
  QStringList out;
  for (const auto& t : tasks)
    out.append(t.id);
  return out;
}

// Missing dates are shown as "null" so a whole list compares as strings.
QStringList dates(const QList<std::optional<QDate>>& list) {
  QStringList out;
  for (const auto& d : list)
    out.append(d ? calendarDateText(*d) : u"null"_s);
  return out;
}

// The status edit is applied straight away. Its timestamp plays no part in the checks.
Project withStatus(Project p, const QString& id, const QString& status) {
  return setTaskStatus(id, status, u"2026-10-09T07:40:48.688Z"_s)(p);
}

}  // namespace

TEST(OpeningPlan, MilestonesAreCountedBackFromTheGrandOpening) {
  EXPECT_EQ(builtInTasks().size(), 41u);
  // Counting back from 2026-12-01 gives 90, 60, 30, 14, 7, 3 and 0 days, which yields 09-02,
  // 10-02, 11-01, 11-17, 11-24, 11-28 and 12-01.
  EXPECT_EQ(dates(milestoneDates(u"2026-12-01"_s, std::nullopt)),
            QStringList({u"2026-09-02"_s, u"2026-10-02"_s, u"2026-11-01"_s, u"2026-11-17"_s,
                         u"2026-11-24"_s, u"2026-11-28"_s, u"2026-12-01"_s}));
  // A soft opening date takes the place of the T−3 slot at index 5.
  EXPECT_EQ(dates(milestoneDates(u"2026-12-01"_s, u"2026-11-20"_s))[5], u"2026-11-20"_s);
  EXPECT_EQ(dates(milestoneDates(std::nullopt, u"2026-11-20"_s)),
            QStringList(7, u"null"_s));  // no grand opening: nothing is dated
  // Across a year end and a leap day.
  EXPECT_EQ(dates(milestoneDates(u"2028-01-05"_s, std::nullopt))[0], u"2027-10-07"_s);
  EXPECT_EQ(dates(milestoneDates(u"2028-03-01"_s, std::nullopt))[5], u"2028-02-27"_s);

  const QList<PlanTask> tasks =
      planTasks(plannedFor("2026-12-01", "2026-11-20"), day("2026-10-01"));
  // soft.run falls on the soft date, while soft.invite falls on the T−7 date, 11-24.
  EXPECT_EQ(task(tasks, u"soft.run"_s).dueDate, day("2026-11-20"));
  EXPECT_EQ(task(tasks, u"soft.invite"_s).dueDate, day("2026-11-24"));
}

TEST(OpeningPlan, OverdueNextTasksAndProgress) {
  Project p = plannedFor("2026-12-01");
  p = withStatus(p, u"menu.print"_s, u"DOING"_s);
  p = withStatus(p, u"pos.payments"_s, u"DONE"_s);
  p = withStatus(p, u"pos.wifi"_s, u"NOT_APPLICABLE"_s);
  // A status for an id that matches no task is stored but affects nothing.
  p = withStatus(p, u"gone.task"_s, u"DONE"_s);  // no such task: ignored everywhere
  p.opening.customTasks = {{u"c1"_s, u"MARKETING"_s, u"T_MINUS_7"_s, u"In tờ rơi"_s},
                           {u"c2"_s, u"NOWHERE"_s, u"T_MINUS_7"_s, u"Bỏ qua"_s}};

  // T−7 is 2026-11-24: due that day is not overdue, the day after it is.
  QList<PlanTask> onDay = planTasks(p, day("2026-11-24"));
  // The 41 built-in tasks plus c1 make 42, because c2 names an unknown workstream.
  EXPECT_EQ(onDay.size(), 42);  // the custom task with an unknown workstream is left out
  EXPECT_FALSE(task(onDay, u"menu.print"_s).overdue);
  const QList<PlanTask> after = planTasks(p, day("2026-11-25"));
  EXPECT_TRUE(task(after, u"menu.print"_s).overdue);
  EXPECT_FALSE(task(after, u"pos.payments"_s).overdue);  // done
  EXPECT_FALSE(task(after, u"pos.wifi"_s).overdue);      // not applicable
  EXPECT_TRUE(task(after, u"c1"_s).custom);

  // Overdue first, then milestone order, then id.
  const QList<PlanTask> next = nextTasks(planTasks(p, day("2026-11-18")), 3);
  EXPECT_EQ(ids(next),
            QStringList({u"design.concept-brief"_s, u"design.layout"_s, u"design.quotes"_s}));
  // Every task outside T−7 is marked done, so only T−7 tasks remain. At 11-25 they are all overdue
  // and share a milestone, so id order puts c1 first.
  Project late = p;
  for (const auto& t : builtInTasks()) {
    const QString id = QString::fromUtf16(t.id);
    if (QStringView(t.milestone) != u"T_MINUS_7") late = withStatus(late, id, u"DONE"_s);
  }
  EXPECT_EQ(ids(nextTasks(planTasks(late, day("2026-11-25")), 2)),
            QStringList({u"c1"_s, u"equipment.commission"_s}));

  const QList<WorkstreamProgress> progress = workstreamProgress(after);
  // POS_TECH has pos.payments done, and the not-applicable pos.wifi is left out of the total.
  const WorkstreamProgress& pos = progress[workstreams().indexOf(u"POS_TECH")];
  EXPECT_EQ(pos.done, 1);
  EXPECT_EQ(pos.total, 2);

  const QList<MilestoneEntry> timeline = milestoneTimeline(p, after, day("2026-11-25"));
  const MilestoneEntry& t7 = timeline[4];
  // The label uses the minus sign U+2212, not a hyphen.
  EXPECT_EQ(t7.label, u"T\u22127"_s);
  EXPECT_EQ(t7.total, 10);  // 9 built-in + the custom one
  EXPECT_EQ(t7.count, 9);
  EXPECT_EQ(t7.done, 1);
  EXPECT_EQ(t7.closed, 2);
  EXPECT_TRUE(t7.overdue);
  EXPECT_TRUE(t7.past);
  EXPECT_FALSE(timeline[6].past);
}

TEST(CommandCenter, CountdownAndTheThreeLists) {
  const std::pair<std::optional<int>, QString> countdowns[] = {
      {std::nullopt, u"Chưa đặt ngày khai trương"_s},
      {10, u"Còn 10 ngày"_s},
      {0, u"Hôm nay khai trương"_s},
      {-5, u"Đã khai trương 5 ngày"_s}};
  for (const auto& [days, text] : countdowns)
    EXPECT_EQ(countdownText(days), text);

  // Grand opening in ten days: T−7 falls due in three days, T−14 is four days late.
  const CommandCenter ten = commandCenter(plannedFor("2026-12-11"), day("2026-12-01"));
  EXPECT_EQ(ten.daysToOpening, 10);
  EXPECT_TRUE(ids(ten.dueThisWeek).contains(u"menu.print"_s));
  EXPECT_TRUE(ids(ten.overdue).contains(u"design.handover"_s));
  EXPECT_FALSE(ids(ten.dueThisWeek).contains(u"grand.ready"_s));  // the eighth day from today
  EXPECT_EQ(ids(ten.upNext), QStringList{u"grand.ready"_s});      // the rest is in the two lists
  EXPECT_EQ(ten.undated, 0);
  const CommandCenter seven = commandCenter(plannedFor("2026-12-08"), day("2026-12-01"));
  EXPECT_TRUE(ids(seven.dueThisWeek).contains(u"grand.ready"_s));  // the seventh day counts

  const CommandCenter today = commandCenter(plannedFor("2026-12-01"), day("2026-12-01"));
  EXPECT_TRUE(ids(today.dueThisWeek).contains(u"grand.ready"_s));

  // With no target date nothing is dated, so the overdue and this-week lists stay empty. The
  // undated count is the 41 tasks minus the one done, and upNext still offers tasks.
  Project undated = bareProject();
  undated = withStatus(undated, u"site.lease-signed"_s, u"DONE"_s);
  const CommandCenter none = commandCenter(undated, day("2026-12-01"));
  EXPECT_EQ(none.daysToOpening, std::nullopt);
  EXPECT_TRUE(none.overdue.isEmpty());
  EXPECT_TRUE(none.dueThisWeek.isEmpty());
  EXPECT_EQ(none.undated, 40);
  EXPECT_EQ(none.upNext.first().id, u"design.concept-brief"_s);

  // A workstream all done has no next task; one all not applicable counts 0/0.
  Project site = bareProject();
  for (const char* id : {"site.lease-signed", "site.handover", "site.utilities-transfer"})
    site = withStatus(site, QString::fromLatin1(id), u"DONE"_s);
  for (const char* id : {"pos.setup", "pos.payments", "pos.wifi"})
    site = withStatus(site, QString::fromLatin1(id), u"NOT_APPLICABLE"_s);
  const CommandCenter board = commandCenter(site, day("2026-12-01"));
  EXPECT_EQ(board.workstreams[0].done, 3);
  EXPECT_FALSE(board.workstreams[0].next.has_value());
  const auto& pos = board.workstreams[workstreams().indexOf(u"POS_TECH")];
  EXPECT_EQ(pos.total, 0);
  EXPECT_EQ(board.workstreams[1].next->id, u"design.concept-brief"_s);
}

TEST(FirstNinetyDays, DaysPhasesAndWeeklyRatios) {
  const std::tuple<const char*, const char*, std::optional<int>, std::optional<QString>> cases[] = {
      {"2026-12-01", "ACTIVE", 1, u"SURVIVE"_s},    {"2026-12-14", "ACTIVE", 14, u"SURVIVE"_s},
      {"2026-12-15", "ACTIVE", 15, u"STABILIZE"_s}, {"2027-02-28", "ACTIVE", 90, u"IMPROVE"_s},
      {"2027-03-01", "COMPLETED", {}, {}},          {"2026-11-30", "NOT_STARTED", {}, {}},
  };
  // Day 1 is the opening date, and days 1–14 are SURVIVE and 15 onward STABILIZE. Day 90,
  // 2027-02-28, is IMPROVE, and the day after is COMPLETED with no day or phase.
  for (const auto& [today, status, dayNumber, phase] : cases) {
    const NinetyDayStatus s = ninetyDayStatus(u"2026-12-01"_s, day(today));
    EXPECT_EQ(s.status, QString::fromLatin1(status)) << today;
    EXPECT_EQ(s.day, dayNumber) << today;
    EXPECT_EQ(s.phase, phase) << today;
  }
  EXPECT_EQ(ninetyDayStatus(std::nullopt, day("2026-12-01")).status, u"NOT_STARTED"_s);

  WeeklyMetric week;
  week.salesVnd = 40000000;
  week.orders = 1000;
  week.cogsVnd = 13000000;
  week.laborVnd = 9990000;
  week.wasteVnd = 600000;
  // The sales are 40000000 over 1000 orders, which gives a 40000 ticket. Cogs are 13/40 = 32.5
  // percent, labor 9.99/40 = 24.975, shown as 25, and waste 0.6/40 = 1.5. The percent text uses a
  // decimal comma.
  const WeeklyRatios r = weeklyRatios(week);
  EXPECT_EQ(r.averageTicketVnd, 40000);
  EXPECT_EQ(percentText(r.cogsPercent), u"32,5%"_s);
  EXPECT_EQ(percentText(r.laborPercent), u"25%"_s);
  EXPECT_EQ(percentText(r.wastePercent), u"1,5%"_s);
  // Zero orders give no average ticket, zero sales show the percent as an em dash, and missing
  // sales give no ratio at all.
  week.orders = 0;
  EXPECT_EQ(weeklyRatios(week).averageTicketVnd, std::nullopt);
  week.salesVnd = 0;
  EXPECT_EQ(percentText(weeklyRatios(week).cogsPercent), u"—"_s);
  week.salesVnd.reset();
  EXPECT_EQ(weeklyRatios(week).laborPercent, std::nullopt);
}

TEST(OpeningEdits, TasksWeeksAndTheGrandOpeningItems) {
  Project p = bareProject();
  // The custom task's title is trimmed.
  p = addCustomTask(u"c"_s, u"MARKETING"_s, u"T_MINUS_30"_s, u"  Chụp ảnh  "_s)(p);
  EXPECT_EQ(p.opening.customTasks[0].title, u"Chụp ảnh"_s);
  p = withStatus(p, u"c"_s, u"DOING"_s);
  // Each status entry pairs a task id with its record, and a note set by hand survives the next
  // setTaskStatus.
  p.opening.tasks[0].second.note = u"gọi thợ ảnh"_s;
  p = setTaskStatus(u"c"_s, u"DONE"_s, u"2026-10-10T00:00:00.000Z"_s)(p);
  EXPECT_EQ(p.opening.tasks[0].second.note, u"gọi thợ ảnh"_s);  // carried over
  EXPECT_EQ(p.opening.tasks[0].second.updatedAt, u"2026-10-10T00:00:00.000Z"_s);
  // Removing a custom task also drops its status entry.
  p = removeCustomTask(u"c"_s)(p);
  EXPECT_TRUE(p.opening.customTasks.isEmpty());
  EXPECT_TRUE(p.opening.tasks.isEmpty());

  // addWeek keeps the weeks ordered by start date and leaves an existing week's figures alone.
  p = addWeek(u"2026-12-15"_s)(p);
  p = updateWeek(u"2026-12-15"_s, [](WeeklyMetric& w) { w.salesVnd = 5000000; })(p);
  p = addWeek(u"2026-12-08"_s)(p);
  p = addWeek(u"2026-12-15"_s)(p);  // already listed: its figures stay
  ASSERT_EQ(p.opening.weeklyMetrics.size(), 2);
  EXPECT_EQ(p.opening.weeklyMetrics[0].weekStart, u"2026-12-08"_s);
  EXPECT_EQ(p.opening.weeklyMetrics[1].salesVnd, 5000000);

  // The rule looks up a gate rule by id and evaluates it against a context built from the project.
  const auto rule = [](const Project& project, const char* id) {
    return gateRules().at(QString::fromLatin1(id))(GateRuleContext(project));
  };
  EXPECT_FALSE(rule(p, "grand-opening.order-errors").complete);
  // Zero order errors completes the order-errors rule as OBSERVED. A null staffIssues string
  // leaves staff-issues incomplete.
  p = updateSoftOpeningLog([](SoftOpeningLog& log) {
    log.orderErrors = 0;
    log.staffIssues = QString();
  })(p);
  EXPECT_TRUE(rule(p, "grand-opening.order-errors").complete);
  EXPECT_EQ(rule(p, "grand-opening.order-errors").provenance, u"OBSERVED"_s);
  EXPECT_FALSE(rule(p, "grand-opening.staff-issues").complete);
}

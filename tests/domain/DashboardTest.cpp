/*
 * Tests the dashboard values derived from a project: preparation progress over the gates, the
 * ranked next-action list that mixes gate items and lessons, per-area item counts, and studio tool
 * picks by stage. Projects come from bareProject, with checklist items set through markDone or
 * completeGate. evaluateAllGates runs before each dashboard function reads the gate results.
 * lesson builds a DashboardLesson whose slug and title are derived from its id, and actionsFor
 * wraps nextActions with the default length.
 */
#include "GateTestSupport.h"

#include "domain/dashboard/Dashboard.h"
#include "domain/dashboard/StudioTools.h"

#include <gtest/gtest.h>

namespace brelmora {
namespace {

using testing::bareProject;
using testing::completeGate;
using testing::markDone;

DashboardLesson lesson(const QString& id, const QString& priority, QList<QString> stages,
                       QList<QString> checklistIds = {}, QList<QString> gateIds = {},
                       QList<QString> fields = {}) {
  // Fields in order: id, slug as id + "-slug", a title, stages, priority, 8 minutes, fields,
  // checklist item ids, gate ids.
  return {id, id + u"-slug"_s,   u"Bài "_s + id,          std::move(stages), priority,
          8,  std::move(fields), std::move(checklistIds), std::move(gateIds)};
}

QList<QString> idsOf(const QList<NextAction>& actions) {
  QList<QString> ids;
  for (const NextAction& action : actions)
    ids.append(action.id);
  return ids;
}

QList<NextAction> actionsFor(const Project& project, const QList<DashboardLesson>& lessons,
                             int length = kDefaultNextActionCount) {
  // The gates are evaluated on every call, so edits made to the project just before the call are
  // seen.
  return nextActions(project, evaluateAllGates(project), lessons, length);
}

TEST(DashboardTest, ProgressCountsPassedGatesAndTheNextOne) {
  struct Case {
    const char* stage;
    int doneInConcept;
    PreparationProgress expected;
  };
  // completed counts the items done so far, and total covers the passed gates plus the next one.
  // For LOOKING_FOR_SITE, 1 of 15 is 6.67 percent, shown as 7; for IDEA, 2 of 5 is 40.
  const Case cases[] = {
      {"IDEA", 0, {0, 5, 0}},
      {"IDEA", 2, {2, 5, 40}},
      {"LOOKING_FOR_SITE", 1, {1, 15, 7}},  // 6.67 rounds up
      {"STABLE_OPERATIONS", 5, {5, 42, 12}},
  };
  for (const Case& c : cases) {
    Project project = bareProject(c.stage);
    const Gate& conceptGate = gateById(u"CONCEPT");
    // Only the first doneInConcept items of the CONCEPT gate are marked, so completed always
    // equals that count.
    for (int i = 0; i < c.doneInConcept; ++i)
      markDone(project, conceptGate.items[i].id);
    const PreparationProgress p =
        preparationProgress(evaluateAllGates(project), project.lifecycleState);
    EXPECT_EQ(p.completed, c.expected.completed) << c.stage;
    EXPECT_EQ(p.total, c.expected.total) << c.stage;
    EXPECT_EQ(p.percent, c.expected.percent) << c.stage;
  }
}

TEST(DashboardTest, GateItemActionsRankByScoreThenIdAndDropTheLeadingDa) {
  // A fresh idea: the next gate's items, 70 - 0.5 r, labels without "Đã ".
  const QList<NextAction> fresh = actionsFor(bareProject(), {});
  // The default length keeps three of the next gate's items. Their reason names the step that
  // follows, and none of them is overdue.
  ASSERT_EQ(fresh.size(), 3);
  EXPECT_EQ(fresh[0].id, u"gate:concept.target-customer"_s);
  EXPECT_EQ(fresh[0].title, u"Xác định khách hàng mục tiêu"_s);
  EXPECT_EQ(fresh[0].reason, u"Cần cho bước tiếp theo: Kiểm tra ý tưởng."_s);
  EXPECT_EQ(fresh[0].overdue, false);
  EXPECT_EQ(fresh[0].toolId, u"project.business-model"_s);
  EXPECT_DOUBLE_EQ(fresh[1].score, 69.5);
  EXPECT_DOUBLE_EQ(fresh[2].score, 69.0);

  // Every gate passed: each gate's first item scores 100 and ties sort by id.
  const QList<NextAction> late = actionsFor(bareProject("STABLE_OPERATIONS"), {}, 5);
  EXPECT_EQ(
      idsOf(late),
      (QList<QString>{u"gate:concept.target-customer"_s, u"gate:grand-opening.order-errors"_s,
                      u"gate:pre-construction.concept-brief"_s, u"gate:pre-lease.site-economics"_s,
                      u"gate:soft-opening.menu-costing"_s}));
  for (const NextAction& a : late) {
    EXPECT_DOUBLE_EQ(a.score, 100);
    EXPECT_EQ(a.overdue, true);
  }
  EXPECT_EQ(late[0].reason, u"Còn thiếu ở bước “Kiểm tra ý tưởng” bạn đã đi qua."_s);
  EXPECT_EQ(late[1].title, u"Ghi nhận và xử lý lỗi order"_s);

  // A label that does not begin with "Đã " keeps its text, and a bare "Đã" without the following
  // space is left as it is.
  EXPECT_EQ(actionTitle(u"Thiết bị đã lắp đặt và chạy thử"_s),
            u"Thiết bị đã lắp đặt và chạy thử"_s);
  EXPECT_EQ(actionTitle(u"Đã"_s), u"Đã"_s);
}

TEST(DashboardTest, LessonsScoreByPriorityAndGapAndAreFiltered) {
  Project project = bareProject("LOOKING_FOR_SITE");
  // With CONCEPT complete at LOOKING_FOR_SITE, PRE_LEASE is the open gate, so lessons linked to it
  // or to its items get the gap bonus.
  completeGate(project, u"CONCEPT"_s);
  project.learning.completedLessonIds = {u"read"_s};
  const QList<DashboardLesson> lessons = {
      lesson(u"read"_s, u"MUST_KNOW"_s, {u"LOOKING_FOR_SITE"_s}, {}, {u"PRE_LEASE"_s}),
      lesson(u"other-stage"_s, u"MUST_KNOW"_s, {u"IDEA"_s}, {}, {u"PRE_LEASE"_s}),
      lesson(u"z-gap"_s, u"MUST_KNOW"_s, {u"LOOKING_FOR_SITE"_s}, {u"pre-lease.electricity"_s}),
      lesson(u"a-gap"_s, u"MUST_KNOW"_s, {u"LOOKING_FOR_SITE"_s}, {}, {u"PRE_LEASE"_s}),
      // Linked only to a complete gate: no bonus.
      lesson(u"b-done"_s, u"SHOULD_KNOW"_s, {u"LOOKING_FOR_SITE"_s}, {}, {u"CONCEPT"_s}),
      lesson(u"c-ref"_s, u"REFERENCE"_s, {u"LOOKING_FOR_SITE"_s}),
  };
  // A length of 100 returns every action, and the lessons are then picked out of the list.
  const QList<NextAction> all = actionsFor(project, lessons, 100);
  QList<NextAction> onlyLessons;
  for (const NextAction& a : all) {
    if (a.kind == u"lesson"_s) onlyLessons.append(a);
  }
  // "read" is completed and "other-stage" belongs to another stage, so four of the six lessons
  // remain. The two gap lessons tie at 75 and sort by id, then SHOULD_KNOW scores 40 and REFERENCE
  // scores 20.
  ASSERT_EQ(onlyLessons.size(), 4);
  EXPECT_EQ(idsOf(onlyLessons), (QList<QString>{u"lesson:a-gap"_s, u"lesson:z-gap"_s,
                                                u"lesson:b-done"_s, u"lesson:c-ref"_s}));
  EXPECT_DOUBLE_EQ(onlyLessons[0].score, 75);
  EXPECT_DOUBLE_EQ(onlyLessons[1].score, 75);
  EXPECT_DOUBLE_EQ(onlyLessons[2].score, 40);
  EXPECT_DOUBLE_EQ(onlyLessons[3].score, 20);
  EXPECT_EQ(onlyLessons[0].reason, u"Giúp bạn hoàn thành việc còn thiếu ở giai đoạn này."_s);
  EXPECT_EQ(onlyLessons[2].reason, u"Bài nên đọc ở giai đoạn hiện tại."_s);
  EXPECT_EQ(onlyLessons[0].minutes, 8);
  EXPECT_EQ(onlyLessons[0].slug, u"a-gap-slug"_s);
  // Upcoming gate items (70) rank above unlinked lessons, below linked must-knows.
  EXPECT_EQ(all[2].id, u"gate:pre-lease.site-economics"_s);
}

TEST(DashboardTest, ListMixesKindsWhenBothExist) {
  const Project idea = bareProject();
  // A SHOULD_KNOW lesson with no gate link scores below every concept item.
  const DashboardLesson weak = lesson(u"weak"_s, u"SHOULD_KNOW"_s, {u"IDEA"_s});
  // Gate items fill the top three: the best lesson takes the last place.
  EXPECT_EQ(idsOf(actionsFor(idea, {weak})),
            (QList<QString>{u"gate:concept.target-customer"_s, u"gate:concept.business-model"_s,
                            u"lesson:weak"_s}));

  // Lessons fill the top three: the best gate item takes the last place.
  QList<DashboardLesson> strong;
  for (const QString& id : {u"l1"_s, u"l2"_s, u"l3"_s, u"l4"_s}) {
    // Four MUST_KNOW lessons linked to the open CONCEPT gate outrank every gate item.
    strong.append(lesson(id, u"MUST_KNOW"_s, {u"IDEA"_s}, {}, {u"CONCEPT"_s}));
  }
  EXPECT_EQ(idsOf(actionsFor(idea, strong)),
            (QList<QString>{u"lesson:l1"_s, u"lesson:l2"_s, u"gate:concept.target-customer"_s}));

  // Already mixed, one kind only, or a length below two: taken as ranked.
  EXPECT_EQ(idsOf(actionsFor(idea, {strong[0]})),
            (QList<QString>{u"lesson:l1"_s, u"gate:concept.target-customer"_s,
                            u"gate:concept.business-model"_s}));
  // A length of 1 takes the top entry, with no mixing.
  EXPECT_EQ(idsOf(actionsFor(idea, strong, 1)), (QList<QString>{u"lesson:l1"_s}));
  Project conceptDone = bareProject("OPEN_FIRST_90_DAYS");
  // With every gate complete there are no gate items, so the single lesson makes up the whole
  // list.
  for (const Gate& gate : GATES)
    completeGate(conceptDone, gate.id);
  EXPECT_EQ(
      idsOf(actionsFor(conceptDone, {lesson(u"x"_s, u"MUST_KNOW"_s, {u"OPEN_FIRST_90_DAYS"_s})})),
      (QList<QString>{u"lesson:x"_s}));
}

TEST(DashboardTest, GateItemWhoseFieldASuggestedLessonCarriesIsDropped) {
  const QList<DashboardLesson> lessons = {
      lesson(u"customers"_s, u"REFERENCE"_s, {u"IDEA"_s}, {}, {}, {u"founder.targetCustomer"_s}),
      // A lesson the project has completed suggests nothing and drops nothing.
      lesson(u"models"_s, u"REFERENCE"_s, {u"IDEA"_s}, {}, {}, {u"founder.preferredModel"_s}),
  };
  // "customers" is unread and carries founder.targetCustomer, so the target-customer item is
  // dropped. "models" is completed, so the business-model item stays.
  Project project = bareProject();
  project.learning.completedLessonIds = {u"models"_s};
  const QList<QString> ids = idsOf(actionsFor(project, lessons, 100));
  EXPECT_FALSE(ids.contains(u"gate:concept.target-customer"_s));
  EXPECT_TRUE(ids.contains(u"gate:concept.business-model"_s));
  EXPECT_TRUE(ids.contains(u"lesson:customers"_s));
  EXPECT_EQ(ids.size(), 5);  // four gate items left and the lesson
}

TEST(DashboardTest, AreasCountItemsOfAllGatesByToolPrefix) {
  Project project = bareProject();
  markDone(project, u"pre-lease.cash-runway"_s);
  markDone(project, u"soft-opening.suppliers-ready"_s);
  // The counts cover items of every gate, not just the current one: a pre-lease item and a
  // soft-opening item count even at the IDEA stage.
  const QList<PreparationArea> areas = preparationAreas(evaluateAllGates(project));
  struct Expected {
    QString id;
    QString link;
    int completed;
    int total;
  };
  const Expected expected[] = {
      {u"finance"_s, u"/finance"_s, 1, 4},
      {u"site"_s, u"/site"_s, 0, 8},
      {u"menu"_s, u"/menu"_s, 0, 2},
      {u"legal"_s, u"/project/legal"_s, 0, 2},
      {u"staff"_s, u"/project/staffing"_s, 0, 2},
      {u"opening"_s, u"/opening"_s, 1, 5},
  };
  // Six areas in a fixed order, each with a fixed link and its completed and total items.
  ASSERT_EQ(areas.size(), 6);
  for (qsizetype i = 0; i < areas.size(); ++i) {
    EXPECT_EQ(areas[i].id, expected[i].id);
    EXPECT_EQ(areas[i].link, expected[i].link);
    EXPECT_EQ(areas[i].completed, expected[i].completed) << areas[i].id.toStdString();
    EXPECT_EQ(areas[i].total, expected[i].total) << areas[i].id.toStdString();
  }
}

TEST(DashboardTest, StudioToolsFollowTheStageAreaAndSkipToolsWithoutAPath) {
  QMap<QString, QString> paths = {
      {u"opening"_s, u"/studio/khai-truong"_s},  {u"floorPlan"_s, u"/studio/mat-bang-bo-tri"_s},
      {u"barWorkflow"_s, u"/studio/quay-bar"_s}, {u"electrical"_s, u"/studio/tai-dien"_s},
      {u"finance"_s, u"/studio/tai-chinh"_s},    {u"documents"_s, u"/studio/tai-lieu"_s},
      {u"evidence"_s, u"/studio/anh-mat-bang"_s}};
  const auto keys = [](const QList<StudioToolRecommendation>& tools) {
    QList<QString> result;
    for (const auto& t : tools)
      result.append(t.key);
    return result;
  };
  // Each pick carries a title, the path taken from the map and a reason, listed in the stage's
  // order.
  const auto design = recommendedStudioTools(u"LEASE_SIGNED", paths);
  EXPECT_EQ(keys(design),
            (QList<QString>{u"floorPlan"_s, u"barWorkflow"_s, u"electrical"_s, u"documents"_s}));
  EXPECT_EQ(design[0].title, u"Bố trí mặt bằng"_s);
  EXPECT_EQ(design[0].path, u"/studio/mat-bang-bo-tri"_s);
  EXPECT_EQ(design[3].reason, u"Lưu bản vẽ, báo giá thi công và hợp đồng thuê."_s);
  EXPECT_EQ(keys(recommendedStudioTools(u"EXPANSION_READINESS", paths)),
            (QList<QString>{u"finance"_s, u"documents"_s, u"opening"_s}));
  // Once evidence has no path it is left out, and SITE_SELECTED returns only electrical and
  // finance.
  paths.remove(u"evidence"_s);
  EXPECT_EQ(keys(recommendedStudioTools(u"SITE_SELECTED", paths)),
            (QList<QString>{u"electrical"_s, u"finance"_s}));
  // An unknown stage gives an empty list.
  EXPECT_TRUE(recommendedStudioTools(u"NOWHERE", paths).isEmpty());
}

}  // namespace
}  // namespace brelmora

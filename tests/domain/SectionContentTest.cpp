/*
 * Tests how a dashboard section picks its content. It checks which gate items a list of prefixes
 * selects, which lessons match by related-tool prefix or by module, which gate cards start open,
 * and the one-line text naming where an item's state comes from. Gates come from evaluateAllGates
 * run on projects built with bareProject, completeGate and markDone.
 */
#include "GateTestSupport.h"

#include "domain/gates/SectionContent.h"

#include <gtest/gtest.h>

namespace brelmora {
namespace {

using testing::bareProject;
using testing::completeGate;
using testing::markDone;

// Reduces evaluated items to their ids so that lists can be compared in order.
QList<QString> itemIds(const QList<EvaluatedItem>& items) {
  QList<QString> ids;
  for (const EvaluatedItem& item : items)
    ids.append(item.id);
  return ids;
}

TEST(SectionContentTest, FinancePrefixListsItemsOfThreeGatesInGateOrder) {
  const QList<EvaluatedGate> gates = evaluateAllGates(bareProject());
  // The finance. prefix pulls items from three gates whose ids start with other words, so the
  // prefix is not matched against the item id. The result follows gate order.
  EXPECT_EQ(itemIds(sectionGateItems(gates, {u"finance."_s})),
            (QList<QString>{u"concept.preliminary-economics"_s, u"pre-lease.break-even-model"_s,
                            u"pre-lease.cash-runway"_s, u"pre-construction.budget"_s}));
  // Several prefixes keep gate order rather than prefix order; no or empty prefixes match nothing.
  EXPECT_EQ(itemIds(sectionGateItems(gates, {u"legal."_s, u"project.business-model"_s})),
            (QList<QString>{u"concept.target-customer"_s, u"concept.business-model"_s,
                            u"pre-construction.concept-brief"_s, u"pre-construction.fire-safety"_s,
                            u"soft-opening.legal-reviewed"_s}));
  // No prefixes, or a single empty prefix, select nothing rather than everything.
  EXPECT_TRUE(sectionGateItems(gates, {}).isEmpty());
  EXPECT_TRUE(sectionGateItems(gates, {QString()}).isEmpty());
}

TEST(SectionContentTest, LessonsMatchByToolPrefixOrModuleInCatalogueOrder) {
  const auto lesson = [](const QString& id, const QString& module, QList<QString> tools) {
    DashboardLesson out;
    out.id = id;
    out.moduleId = module;
    out.relatedToolIds = std::move(tools);
    return out;
  };
  const QList<DashboardLesson> catalogue = {
      lesson(u"a"_s, u"startup-finance"_s, {}),
      lesson(u"b"_s, u"site-selection"_s, {u"finance.runway"_s}),
      lesson(u"c"_s, u"site-selection"_s, {u"site.analyzer"_s}),
      lesson(u"d"_s, u"menu-recipe"_s, {u"financial"_s}),
  };
  QList<QString> ids;
  for (const DashboardLesson& l :
       sectionLessons(catalogue, {u"finance."_s}, {u"startup-finance"_s}))
    ids.append(l.id);
  // a matches by module and b by its finance.runway tool. d's tool financial lacks the dot, and c
  // matches neither. The output keeps catalogue order.
  EXPECT_EQ(ids, (QList<QString>{u"a"_s, u"b"_s}));
  EXPECT_TRUE(sectionLessons(catalogue, {}, {}).isEmpty());
}

TEST(SectionContentTest, GateCardsOpenForTheNextGateAndIncompleteOnesBeforeIt) {
  struct Case {
    const char* stage;
    QList<QString> completeGates;
    QList<bool> open;
  };
  const QList<Case> cases = {
      // Fresh project: only the next gate.
      {"IDEA", {}, {true, false, false, false, false}},
      // Past CONCEPT with it incomplete: it stays open beside the next gate.
      {"SITE_SELECTED", {}, {true, true, false, false, false}},
      {"SITE_SELECTED", {u"CONCEPT"_s}, {false, true, false, false, false}},
      // No next gate: every incomplete gate.
      {"STABLE_OPERATIONS", {u"CONCEPT"_s, u"SOFT_OPENING"_s}, {false, true, true, false, true}},
  };
  // Each case sets the stage and completes the listed gates, then compares the open flag of each
  // of the five gates in gate order.
  for (const Case& c : cases) {
    Project project = bareProject(c.stage);
    for (const QString& gate : c.completeGates)
      completeGate(project, gate);
    EXPECT_EQ(gateCardsOpen(evaluateAllGates(project), project.lifecycleState), c.open) << c.stage;
  }
}

TEST(SectionContentTest, SourceLineNamesWhereTheStateComesFromWithTheNote) {
  Project project = bareProject();
  project.founder.preferredModel = u"TAKEAWAY"_s;  // completes concept.business-model by rule
  markDone(project, u"concept.competitor-research"_s, u"OBSERVED"_s);
  markDone(project, u"pre-lease.electricity"_s);
  // This NOT_APPLICABLE entry carries a note; the next entry is DONE with an ESTIMATE source and a
  // note.
  project.checklist.append(
      {u"pre-lease.lease-terms"_s, ChecklistEntry{u"NOT_APPLICABLE"_s, std::nullopt,
                                                  u"Nhà của mẹ"_s, u"2026-10-09T07:40:48.688Z"_s}});
  project.checklist.append(
      {u"pre-lease.parking-access"_s,
       ChecklistEntry{u"DONE"_s, u"ESTIMATE"_s, u"Hỏi bảo vệ"_s, u"2026-10-09T07:40:48.688Z"_s}});
  const struct {
    const char16_t* item;
    const char16_t* line;
  } cases[] = {
      {u"concept.business-model", u"Từ dữ liệu dự án"},
      {u"concept.competitor-research", u"Tự đánh dấu · Quan sát thực tế"},
      {u"pre-lease.electricity", u"Tự đánh dấu"},
      {u"pre-lease.lease-terms", u"Không áp dụng cho quán này · Nhà của mẹ"},
      {u"pre-lease.parking-access", u"Tự đánh dấu · Ước tính · Hỏi bảo vệ"},
      {u"pre-lease.weekday-traffic", u"Chưa xong"},
  };
  // The expected lines join the state phrase, the source label and the note with " · ", leaving
  // out absent parts. An item that is neither completed by rule nor marked gets the not-done
  // phrase.
  for (const auto& c : cases) {
    const GateItem* item = findGateItem(c.item);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(gateItemSourceLine(evaluateGateItem(*item, project), project),
              QString::fromUtf16(c.line));
  }
}

}  // namespace
}  // namespace brelmora

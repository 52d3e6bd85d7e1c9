/*
 * Exercises the gate table and how gates are evaluated. It covers the fixed five-gate table and
 * its item ids, lookup errors, and rules that complete items from founder and task data. It checks
 * how a rule's result and a hand mark on the checklist combine, the counts for each gate, and
 * which gates lie ahead of, behind or across a change of lifecycle stage. Projects start from
 * bareProject and are edited directly, or through markChecklistItem with a FixedClock so that
 * timestamps are predictable.
 */
#include "GateTestSupport.h"

#include "domain/FixedClock.h"
#include "domain/gates/Checklist.h"
#include "domain/gates/GateRules.h"
#include "domain/project/Codes.h"

#include <gtest/gtest.h>

#include <QSet>

namespace brelmora {
namespace {

using testing::bareProject;
using testing::completeGate;
using testing::gateIds;
using testing::markDone;
using testing::setTask;

TEST(GatesTest, TableHasFiveGatesInStageOrderWithUniqueItemsAndRulesOnlyForKnownItems) {
  const QList<QString> ids = {u"CONCEPT"_s, u"PRE_LEASE"_s, u"PRE_CONSTRUCTION"_s,
                              u"SOFT_OPENING"_s, u"GRAND_OPENING"_s};
  const QList<QString> checkpoints = {u"LOOKING_FOR_SITE"_s, u"LEASE_SIGNED"_s, u"DESIGN_SETUP"_s,
                                      u"SOFT_OPENING"_s, u"OPEN_FIRST_90_DAYS"_s};
  // Item counts per gate, in the same order as ids. That is 5 + 10 + 10 + 10 + 7 = 42 items, and
  // each id must be unique across all gates, not only within its own gate.
  const QList<qsizetype> sizes = {5, 10, 10, 10, 7};
  ASSERT_EQ(GATES.size(), 5);
  QSet<QString> itemIds;
  // gatePosition must rise strictly along GATES. Starting from -1 also requires the first gate's
  // position to be at least 0.
  int previous = -1;
  for (qsizetype g = 0; g < GATES.size(); ++g) {
    const Gate& gate = GATES[g];
    EXPECT_EQ(gate.id, ids[g]);
    EXPECT_EQ(gate.checkpointBefore, checkpoints[g]);
    EXPECT_GT(gatePosition(gate), previous);
    previous = gatePosition(gate);
    EXPECT_EQ(gate.items.size(), sizes[g]) << gate.id.toStdString();
    for (const GateItem& item : gate.items) {
      EXPECT_FALSE(itemIds.contains(item.id)) << item.id.toStdString();
      itemIds.insert(item.id);
      EXPECT_FALSE(item.label.isEmpty());
      EXPECT_FALSE(item.description.isEmpty());
    }
  }
  // Every rule must name an item in the table, but an item does not need a rule.
  for (const auto& [itemId, rule] : gateRules()) {
    EXPECT_TRUE(itemIds.contains(itemId)) << "rule for unknown item " << itemId.toStdString();
  }
  // Spot checks of fields that links and the dashboard read.
  const GateItem* capital = findGateItem(u"concept.capital-range");
  ASSERT_NE(capital, nullptr);
  EXPECT_EQ(capital->toolId, u"project.overview"_s);
  EXPECT_EQ(capital->projectField, u"founder.capitalVnd"_s);
  const GateItem* brief = findGateItem(u"pre-construction.concept-brief");
  ASSERT_NE(brief, nullptr);
  EXPECT_EQ(brief->projectField, u"founder.concept"_s);
  // Layout has no tool link, yet a rule still completes it from the design.layout task, as a later
  // test shows.
  EXPECT_EQ(findGateItem(u"pre-construction.layout")->toolId, std::nullopt);
  EXPECT_EQ(findGateItem(u"nope"), nullptr);
}

TEST(GatesTest, LookupOfAnUnknownGateFailsWithItsId) {
  EXPECT_EQ(gateById(u"PRE_LEASE").title, u"Trước khi đặt cọc / ký thuê"_s);
  // If gateById returns instead of throwing, FAIL reports it. The catch checks both the QString
  // message and the std::exception what() text.
  try {
    gateById(u"LAUNCH");
    FAIL() << "no error";
  } catch (const UnknownGateError& e) {
    EXPECT_EQ(e.message(), u"Unknown gate LAUNCH"_s);
    EXPECT_STREQ(e.what(), "Unknown gate LAUNCH");
  }
}

TEST(GatesTest, FounderAndTaskRulesRecogniseProjectData) {
  struct Case {
    const char* name;
    std::function<void(Project&)> edit;
    QString itemId;
    bool complete;
  };
  // Each case edits a fresh bare project and evaluates one item. An empty customer text counts as
  // missing, and NOT_SURE is no model. A capital of 0 counts because only its presence matters,
  // and a budget range alone also satisfies capital-range. A task counts only when DONE, and only
  // for its own item.
  const Case cases[] = {
      {"customer text", [](Project& p) { p.founder.targetCustomer = u"Dân văn phòng"_s; },
       u"concept.target-customer"_s, true},
      {"empty customer text", [](Project& p) { p.founder.targetCustomer = QString(); },
       u"concept.target-customer"_s, false},
      {"model chosen", [](Project& p) { p.founder.preferredModel = u"TAKEAWAY"_s; },
       u"concept.business-model"_s, true},
      {"model not sure", [](Project& p) { p.founder.preferredModel = u"NOT_SURE"_s; },
       u"concept.business-model"_s, false},
      {"capital zero counts", [](Project& p) { p.founder.capitalVnd = 0; },
       u"concept.capital-range"_s, true},
      {"budget range only", [](Project& p) { p.founder.budgetRange = u"UNDER_300M"_s; },
       u"concept.capital-range"_s, true},
      {"concept brief", [](Project& p) { p.founder.concept_ = u"Quán nhỏ"_s; },
       u"pre-construction.concept-brief"_s, true},
      {"sops task done", [](Project& p) { setTask(p, u"training.sops"_s, u"DONE"_s); },
       u"soft-opening.sops"_s, true},
      {"sops task in progress",
       [](Project& p) { setTask(p, u"training.sops"_s, u"IN_PROGRESS"_s); }, u"soft-opening.sops"_s,
       false},
      {"pos task", [](Project& p) { setTask(p, u"pos.setup"_s, u"DONE"_s); },
       u"soft-opening.pos-ready"_s, true},
      {"commissioning task", [](Project& p) { setTask(p, u"equipment.commission"_s, u"DONE"_s); },
       u"soft-opening.equipment-commissioned"_s, true},
      {"opening order task",
       [](Project& p) { setTask(p, u"suppliers.opening-order"_s, u"DONE"_s); },
       u"soft-opening.opening-inventory"_s, true},
      {"layout task", [](Project& p) { setTask(p, u"design.layout"_s, u"DONE"_s); },
       u"pre-construction.layout"_s, true},
      {"another task does not count", [](Project& p) { setTask(p, u"pos.setup"_s, u"DONE"_s); },
       u"soft-opening.sops"_s, false},
  };
  for (const Case& c : cases) {
    Project project = bareProject();
    c.edit(project);
    // findGateItem is dereferenced, so every itemId in the cases must exist in the table.
    const EvaluatedItem item = evaluateGateItem(*findGateItem(c.itemId), project);
    EXPECT_EQ(item.complete, c.complete) << c.name;
    // An item completed by data reports source PROJECT_DATA and no provenance. An incomplete item
    // carries no source at all.
    if (c.complete) {
      EXPECT_EQ(item.evidence.source, u"PROJECT_DATA"_s) << c.name;
      EXPECT_EQ(item.evidence.provenance, std::nullopt) << c.name;
    } else {
      EXPECT_EQ(item.evidence.source, std::nullopt) << c.name;
    }
  }
}

TEST(GatesTest, RuleWinsOverHandMarkWhichReturnsWhenDataNoLongerSatisfiesIt) {
  FixedClock clock(QDateTime::fromString(u"2026-10-09T07:40:48.688Z"_s, Qt::ISODateWithMs));
  // The item is hand-marked NOT_APPLICABLE with a note that is only spaces. The clock fixes the
  // entry's timestamp.
  Project project = markChecklistItem(bareProject(), u"concept.business-model"_s,
                                      u"NOT_APPLICABLE"_s, std::nullopt, u"  "_s, clock);
  const GateItem& model = *findGateItem(u"concept.business-model");

  // NOT_SURE does not satisfy the rule, so the hand mark decides: the item is complete, not
  // applicable, and its source is CHECKLIST.
  project.founder.preferredModel = u"NOT_SURE"_s;
  EvaluatedItem item = evaluateGateItem(model, project);
  EXPECT_TRUE(item.complete);
  EXPECT_TRUE(item.notApplicable);
  EXPECT_EQ(item.evidence.source, u"CHECKLIST"_s);

  // Once the data satisfies the rule, the rule's result wins and notApplicable drops. The
  // checklist entry is still stored, so the mark is ready to return.
  project.founder.preferredModel = u"SPECIALTY"_s;
  item = evaluateGateItem(model, project);
  EXPECT_TRUE(item.complete);
  EXPECT_FALSE(item.notApplicable);
  EXPECT_EQ(item.evidence.source, u"PROJECT_DATA"_s);
  EXPECT_EQ(project.checklist.size(), 1);

  // Clearing the model makes the rule fail again, so the kept hand mark is used once more.
  project.founder.preferredModel = std::nullopt;
  EXPECT_EQ(evaluateGateItem(model, project).evidence.source, u"CHECKLIST"_s);

  // Only unmarking removes the fallback, which leaves the item incomplete with no evidence.
  project = unmarkChecklistItem(project, u"concept.business-model"_s);
  item = evaluateGateItem(model, project);
  EXPECT_FALSE(item.complete);
  EXPECT_EQ(item.evidence.source, std::nullopt);
}

TEST(GatesTest, MarkReplacesInPlaceStampsTheClockAndTrimsTheNote) {
  FixedClock clock(QDateTime::fromString(u"2026-10-09T07:40:48.688Z"_s, Qt::ISODateWithMs));
  Project project = bareProject();
  project = markChecklistItem(project, u"a"_s, u"DONE"_s, std::nullopt, std::nullopt, clock);
  project = markChecklistItem(project, u"b"_s, u"DONE"_s, std::nullopt, std::nullopt, clock);
  // Advancing 1000 ms moves the stamp from 07:40:48.688 to 07:40:49.688, which proves the second
  // mark re-stamps the entry.
  clock.advance(1000);
  project = markChecklistItem(project, u"a"_s, u"DONE"_s, u"VERIFIED"_s, u"  sổ đỏ  "_s, clock);
  // Re-marking "a" replaced its entry at index 0 instead of appending a third one, and the note
  // was trimmed of spaces.
  ASSERT_EQ(project.checklist.size(), 2);
  EXPECT_EQ(project.checklist[0].first, u"a"_s);
  const ChecklistEntry& a = project.checklist[0].second;
  EXPECT_EQ(a.provenance, u"VERIFIED"_s);
  EXPECT_EQ(a.note, u"sổ đỏ"_s);
  EXPECT_EQ(a.updatedAt, u"2026-10-09T07:40:49.688Z"_s);
  // The edited document still validates.
  EXPECT_NO_THROW(normalizeProject(projectToJson(project)));

  // Unmarking an id that has no entry returns an equal project. Unmarking "a" leaves only "b".
  const Project same = unmarkChecklistItem(project, u"missing"_s);
  EXPECT_EQ(same, project);
  EXPECT_EQ(unmarkChecklistItem(project, u"a"_s).checklist.size(), 1);
}

TEST(GatesTest, GateCountsAndUnresolvedFollowItemOrder) {
  Project project = bareProject();
  // The customer text completes target-customer through its rule, and competitor-research is
  // hand-marked, so 2 of 5 items are done.
  project.founder.targetCustomer = u"Sinh viên"_s;
  markDone(project, u"concept.competitor-research"_s, u"OBSERVED"_s);
  const EvaluatedGate gate = evaluateGate(gateById(u"CONCEPT"), project);
  EXPECT_EQ(gate.completedCount, 2);
  EXPECT_EQ(gate.totalCount, 5);
  EXPECT_FALSE(gate.complete);
  // Unresolved follows item order, so business-model comes first and capital-range last. items[4]
  // is the hand-marked competitor research, and it keeps the provenance passed to markDone.
  ASSERT_EQ(gate.unresolved.size(), 3);
  EXPECT_EQ(gate.unresolved[0].id, u"concept.business-model"_s);
  EXPECT_EQ(gate.unresolved[2].id, u"concept.capital-range"_s);
  EXPECT_EQ(gate.items[4].evidence.provenance, u"OBSERVED"_s);
}

TEST(GatesTest, NextAndPassedGatesByStage) {
  struct Case {
    const char* stage;
    std::optional<QString> next;
    QList<QString> passed;
  };
  // A gate counts as passed once the stage reaches its checkpointBefore. For example,
  // LOOKING_FOR_SITE passes CONCEPT and leaves PRE_LEASE as next, and SOFT_OPENING passes its own
  // gate. From OPEN_FIRST_90_DAYS on there is no next gate.
  const Case cases[] = {
      {"IDEA", u"CONCEPT"_s, {}},
      {"MARKET_VALIDATION", u"CONCEPT"_s, {}},
      {"LOOKING_FOR_SITE", u"PRE_LEASE"_s, {u"CONCEPT"_s}},
      {"SITE_SELECTED", u"PRE_LEASE"_s, {u"CONCEPT"_s}},
      {"HIRING_TRAINING", u"SOFT_OPENING"_s, {u"CONCEPT"_s, u"PRE_LEASE"_s, u"PRE_CONSTRUCTION"_s}},
      {"SOFT_OPENING",
       u"GRAND_OPENING"_s,
       {u"CONCEPT"_s, u"PRE_LEASE"_s, u"PRE_CONSTRUCTION"_s, u"SOFT_OPENING"_s}},
      {"OPEN_FIRST_90_DAYS",
       std::nullopt,
       {u"CONCEPT"_s, u"PRE_LEASE"_s, u"PRE_CONSTRUCTION"_s, u"SOFT_OPENING"_s,
        u"GRAND_OPENING"_s}},
      {"EXPANSION_READINESS",
       std::nullopt,
       {u"CONCEPT"_s, u"PRE_LEASE"_s, u"PRE_CONSTRUCTION"_s, u"SOFT_OPENING"_s,
        u"GRAND_OPENING"_s}},
  };
  for (const Case& c : cases) {
    const Project project = bareProject(c.stage);
    const auto next = nextGate(project);
    // A missing next gate is turned into nullopt so it can be compared with the expected optional
    // id.
    EXPECT_EQ(next ? std::optional<QString>(next->gateId) : std::nullopt, c.next) << c.stage;
    EXPECT_EQ(gateIds(passedIncompleteGates(project)), c.passed) << c.stage;
  }
  // A complete passed gate is not listed.
  Project project = bareProject("SITE_SELECTED");
  // CONCEPT is passed at SITE_SELECTED, but once it is complete it is no longer listed.
  completeGate(project, u"CONCEPT"_s);
  EXPECT_TRUE(passedIncompleteGates(project).isEmpty());
}

TEST(GatesTest, GatesCrossedOnlyMovingForwardAndOnlyIncompleteOnes) {
  struct Case {
    const char* from;
    const char* to;
    QList<QString> crossed;
  };
  // A move crosses the gates whose checkpoint lies after the from stage and at or before the
  // target stage. So IDEA to LOOKING_FOR_SITE crosses CONCEPT, while a move backward or to the
  // same stage crosses none. allowed is true in every case.
  const Case cases[] = {
      {"IDEA",
       "SOFT_OPENING",
       {u"CONCEPT"_s, u"PRE_LEASE"_s, u"PRE_CONSTRUCTION"_s, u"SOFT_OPENING"_s}},
      {"LOOKING_FOR_SITE", "DESIGN_SETUP", {u"PRE_LEASE"_s, u"PRE_CONSTRUCTION"_s}},
      {"IDEA", "MARKET_VALIDATION", {}},
      {"IDEA", "LOOKING_FOR_SITE", {u"CONCEPT"_s}},
      {"SOFT_OPENING", "IDEA", {}},
      {"SOFT_OPENING", "SOFT_OPENING", {}},
  };
  for (const Case& c : cases) {
    const GatesCrossed result = gatesCrossed(bareProject(c.from), QString::fromLatin1(c.to));
    EXPECT_TRUE(result.allowed);
    EXPECT_EQ(gateIds(result.crossedGates), c.crossed) << c.from << " -> " << c.to;
  }
  Project project = bareProject();
  // With PRE_LEASE complete, moving from IDEA to DESIGN_SETUP lists only the incomplete CONCEPT
  // and PRE_CONSTRUCTION.
  completeGate(project, u"PRE_LEASE"_s);
  EXPECT_EQ(gateIds(gatesCrossed(project, u"DESIGN_SETUP").crossedGates),
            (QList<QString>{u"CONCEPT"_s, u"PRE_CONSTRUCTION"_s}));
}

}  // namespace
}  // namespace brelmora

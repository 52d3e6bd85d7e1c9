/*
 * Checks the workbook's derived figures and edits: equipment totals by priority, payroll, and
 * pushing both into the finance plan. It also checks supplier removal and the gate rules that read
 * equipment, staffing, training and suppliers. Each edit is a function that takes a Project and
 * returns the changed copy, so edits chain as p = edit(...)(p).
 */
#include "domain/gates/GateRules.h"
#include "domain/workbook/Workbook.h"
#include "domain/workbook/WorkbookEdits.h"

#include "GateTestSupport.h"

#include <gtest/gtest.h>

using namespace brelmora;
using namespace brelmora::testing;

namespace {

// Builds equipment with the id doubling as the name.
Equipment item(const QString& id, const QString& category, const QString& priority,
               std::optional<qint64> unitCost, int quantity = 1) {
  Equipment e;
  e.id = id;
  e.name = id;
  e.category = category;
  e.priority = priority;
  e.quantity = quantity;
  e.unitCostVnd = unitCost;
  return e;
}

// The title fills both the first and the third member of Position, and the role is always BARISTA.
Position position(const QString& title, int headcount, const QString& basis,
                  std::optional<qint64> rate, std::optional<double> hours = std::nullopt) {
  return {title, u"BARISTA"_s, title, headcount, basis, rate, hours, std::nullopt};
}

// Looks up one gate rule by item id and runs it on a context built from the project.
RuleOutcome rule(const Project& project, const char* itemId) {
  return gateRules().at(QString::fromLatin1(itemId))(GateRuleContext(project));
}

}  // namespace

TEST(Workbook, EquipmentTotalsAndTheStartupCostsTheyImply) {
  const QList<Equipment> equipment = {
      item(u"grinder"_s, u"COFFEE"_s, u"MUST_HAVE"_s, 15000000, 2),
      item(u"sofa"_s, u"FURNITURE"_s, u"NOT_NEEDED"_s, 8000000),
      item(u"scale"_s, u"COFFEE"_s, u"USEFUL"_s, std::nullopt),
      item(u"ice"_s, u"COLD_BAR"_s, u"CAN_WAIT"_s, 20000000),
      item(u"oven"_s, u"KITCHEN"_s, u"MUST_HAVE"_s, 10000000),
      item(u"mop"_s, u"CLEANING"_s, u"MUST_HAVE"_s, 500000),
  };
  // Must-have items total 2 × 15000000 + 10000000 + 500000 = 40500000 over 3 items. The planned
  // total of 60500000 adds the 20000000 can-wait item and leaves out the not-needed sofa. The
  // unpriced scale is counted as unknown, not as zero.
  const EquipmentSummary summary = summarizeEquipment(equipment);
  ASSERT_EQ(summary.byPriority.size(), 4);
  EXPECT_EQ(summary.byPriority[0].priority, u"MUST_HAVE"_s);
  EXPECT_EQ(summary.byPriority[0].knownVnd, 40500000);
  EXPECT_EQ(summary.byPriority[0].itemCount, 3);
  EXPECT_EQ(summary.byPriority[1].unknownCount, 1);
  EXPECT_EQ(summary.byPriority[3].knownVnd, 8000000);
  EXPECT_EQ(summary.plannedKnownVnd, 60500000);
  EXPECT_EQ(summary.plannedUnknownCount, 1);

  // Cleaning feeds no startup row; the unneeded sofa and the unpriced scale add nothing.
  const StartupAmounts expected = equipmentStartupExpected(equipment);
  // The kitchen and cold-bar categories share one startup row: 10000000 + 20000000 = 30000000.
  EXPECT_EQ(expected, (StartupAmounts{{u"COFFEE_EQUIPMENT"_s, 30000000},
                                      {u"KITCHEN_COLD_BAR_EQUIPMENT"_s, 30000000}}));
  EXPECT_TRUE(equipmentStartupExpected({item(u"x"_s, u"FURNITURE"_s, u"MUST_HAVE"_s, std::nullopt)})
                  .isEmpty());

  Project p = bareProject();
  p.equipment = equipment;
  p.finance.startupCosts = {{u"FURNITURE"_s, 5000000, std::nullopt, std::nullopt},
                            {u"COFFEE_EQUIPMENT"_s, 30000000, 1000, u"máy"_s}};
  // FURNITURE is fed by no equipment, and COFFEE_EQUIPMENT already matches, so only the missing
  // kitchen row differs.
  EXPECT_EQ(startupDifferences(p), (StartupAmounts{{u"KITCHEN_COLD_BAR_EQUIPMENT"_s, 30000000}}));
  // The push keeps existing rows in order, together with their actual amount and note, and appends
  // the missing row at the end.
  p = pushEquipmentToStartupCosts()(p);
  ASSERT_EQ(p.finance.startupCosts.size(), 3);
  EXPECT_EQ(p.finance.startupCosts[0].expectedVnd, 5000000);  // not fed by equipment: untouched
  EXPECT_EQ(p.finance.startupCosts[1].actualVnd, 1000);
  EXPECT_EQ(p.finance.startupCosts[2].category, u"KITCHEN_COLD_BAR_EQUIPMENT"_s);
  EXPECT_TRUE(startupDifferences(p).isEmpty());
}

TEST(Workbook, PayrollAndItsPushIntoTheFinancePlan) {
  Staffing staffing;
  staffing.positions = {position(u"Pha chế"_s, 2, u"MONTHLY"_s, 6000000),
                        position(u"Phục vụ"_s, 3, u"HOURLY"_s, 25000, 120),
                        position(u"Bếp"_s, 2, u"HOURLY"_s, 30000),
                        position(u"Dự phòng"_s, 0, u"MONTHLY"_s, std::nullopt),
                        position(u"Ca tối"_s, 1, u"HOURLY"_s, 33333, 10.5)};
  staffing.employerContributionPercent = 21.5;
  // Headcount is 2 + 3 + 2 + 0 + 1 = 8. Base pay is 12000000 + 3 × 25000 × 120 = 21000000, plus
  // the hourly evening shift. The hourly role with no hours is listed as unknown and adds nothing.
  // The zero-headcount role with no rate is not listed.
  const Payroll payroll = computePayroll(staffing);
  EXPECT_EQ(payroll.headcount, 8);
  EXPECT_EQ(payroll.basePayVnd, 21000000 + 349997);  // 33 333 × 10.5 = 349 996.5 rounds up
  EXPECT_EQ(payroll.unknownPositions, QStringList{u"Bếp"_s});
  EXPECT_EQ(payroll.contributionVnd, 4590249);  // 21 349 997 × 21.5 % = 4 590 249.355
  EXPECT_EQ(payroll.totalVnd, 21349997 + 4590249);
  // The first two positions give exactly 21000000, and 21.5 % of that is 4515000.
  staffing.positions.resize(2);
  EXPECT_EQ(computePayroll(staffing).contributionVnd, 4515000);
  EXPECT_EQ(computePayroll(staffing).totalVnd, 25515000);
  // Without a contribution percent there is no contribution, and the total is the base pay alone.
  staffing.employerContributionPercent.reset();
  EXPECT_EQ(computePayroll(staffing).contributionVnd, std::nullopt);
  EXPECT_EQ(computePayroll(staffing).totalVnd, 21000000);

  Project p = bareProject();
  p.staffing = staffing;
  // With no PAYROLL rows, the finance payroll is unknown rather than zero.
  EXPECT_EQ(financePayrollVnd(p.finance), std::nullopt);
  p.finance.fixedCosts = {{u"p1"_s, u"PAYROLL"_s, u"Lương ca sáng"_s, 5000000},
                          {u"r"_s, u"RENT"_s, u"Thuê"_s, 20000000},
                          {u"p2"_s, u"PAYROLL"_s, u"Lương ca tối"_s, std::nullopt}};
  // Only PAYROLL rows with a known amount are summed, so the rent and the unknown row are ignored.
  EXPECT_EQ(financePayrollVnd(p.finance), 5000000);
  // The payroll rows collapse into one row. It keeps the first row's id and label, moves after the
  // other rows, and carries the payroll total of 21000000.
  p = pushPayrollToFinance(u"new"_s)(p);
  ASSERT_EQ(p.finance.fixedCosts.size(), 2);
  EXPECT_EQ(p.finance.fixedCosts[0].id, u"r"_s);
  EXPECT_EQ(p.finance.fixedCosts[1].id, u"p1"_s);
  EXPECT_EQ(p.finance.fixedCosts[1].label, u"Lương ca sáng"_s);
  EXPECT_EQ(p.finance.fixedCosts[1].amountVnd, 21000000);
  // With no payroll row left, the push appends one with the given id and a default label.
  p.finance.fixedCosts.removeLast();
  p = pushPayrollToFinance(u"new"_s)(p);
  EXPECT_EQ(p.finance.fixedCosts.last().label, u"Lương nhân viên"_s);
  EXPECT_EQ(p.finance.fixedCosts.last().id, u"new"_s);
}

// Adding a supplier trims its name. Removing one clears each reference to that supplier, in
// ingredients and in equipment, but leaves references to other suppliers in place.
TEST(Workbook, RemovingASupplierClearsEveryReferenceToIt) {
  Project p = bareProject();
  p = addSupplier(u"s1"_s, u"  Sữa Ba Vì "_s)(p);
  p = addSupplier(u"s2"_s, u"Máy Pha"_s)(p);
  EXPECT_EQ(p.suppliers[0].name, u"Sữa Ba Vì"_s);
  Ingredient milk;
  milk.id = u"milk"_s;
  milk.primarySupplierId = u"s1"_s;
  milk.backupSupplierId = u"s2"_s;
  p.ingredients = {milk};
  p = addEquipment(u"e"_s, u"Máy pha"_s, u"COFFEE"_s, u"MUST_HAVE"_s)(p);
  p = updateEquipment(u"e"_s, [](Equipment& e) { e.supplierId = u"s1"_s; })(p);
  p = removeSupplier(u"s1"_s)(p);
  EXPECT_EQ(p.suppliers.size(), 1);
  EXPECT_EQ(p.ingredients[0].primarySupplierId, std::nullopt);
  EXPECT_EQ(p.ingredients[0].backupSupplierId, u"s2"_s);
  EXPECT_EQ(p.equipment[0].supplierId, std::nullopt);
  EXPECT_EQ(p.equipment[0].quantity, 1);
}

// Electrical plan needs a power figure on the must-have items, and 0 counts as known. Staff-hired
// needs the hiring flag and at least one position. Core training needs the six SOP topics plus
// dry-run, and unticking dry-run undoes it.
TEST(WorkbookGateRules, StaffSuppliersAndEquipmentItems) {
  Project p = bareProject();
  EXPECT_FALSE(rule(p, "pre-construction.electrical-plan").complete);  // no MUST_HAVE item
  p.equipment = {item(u"a"_s, u"COFFEE"_s, u"MUST_HAVE"_s, 1000),
                 item(u"b"_s, u"COFFEE"_s, u"USEFUL"_s, std::nullopt)};
  EXPECT_TRUE(rule(p, "pre-construction.equipment-specs").complete);
  EXPECT_EQ(rule(p, "pre-construction.equipment-specs").provenance, u"ESTIMATE"_s);
  EXPECT_FALSE(rule(p, "pre-construction.electrical-plan").complete);
  p.equipment[0].powerWatts = 0;
  EXPECT_TRUE(rule(p, "pre-construction.electrical-plan").complete);

  p.staffing.hiring = {{u"all-filled"_s, true}};
  EXPECT_FALSE(rule(p, "soft-opening.staff-hired").complete);  // no position yet
  p = addPosition(u"pos"_s, u"Pha chế"_s, u"BARISTA"_s)(p);
  EXPECT_TRUE(rule(p, "soft-opening.staff-hired").complete);
  for (const char* topic :
       {"recipes", "service", "pos-cash", "hygiene", "opening-closing", "equipment"})
    p = setTrainingTopic(QString::fromLatin1(topic), true)(p);
  EXPECT_TRUE(rule(p, "soft-opening.sops").complete);
  EXPECT_FALSE(rule(p, "soft-opening.core-training").complete);
  p = setTrainingTopic(u"dry-run"_s, true)(p);
  EXPECT_TRUE(rule(p, "soft-opening.core-training").complete);
  p = setTrainingTopic(u"dry-run"_s, false)(p);
  EXPECT_FALSE(rule(p, "soft-opening.core-training").complete);

  // Suppliers: every ingredient of an active dish needs an existing primary supplier.
  EXPECT_FALSE(rule(p, "soft-opening.suppliers-ready").complete);
  Ingredient coffee;
  coffee.id = u"coffee"_s;
  Ingredient syrup;
  syrup.id = u"syrup"_s;
  p.ingredients = {coffee, syrup};
  Recipe espresso;
  espresso.id = u"r1"_s;
  espresso.lines = {{u"coffee"_s, 18, u"g"_s, 0}};
  Recipe special;
  special.id = u"r2"_s;
  special.lines = {{u"syrup"_s, 10, u"ml"_s, 0}};
  p.recipes = {espresso, special};
  MenuItem item1;
  item1.recipeId = u"r1"_s;
  MenuItem item2;
  item2.recipeId = u"r2"_s;
  item2.active = false;
  p.menuItems = {item1, item2};
  p = addSupplier(u"s"_s, u"Cà phê Cầu Đất"_s)(p);
  // A primary id naming no supplier does not count. The inactive dish's syrup needs no supplier at
  // all.
  p = setIngredientSuppliers(u"coffee"_s, u"gone"_s, std::nullopt)(p);
  EXPECT_FALSE(rule(p, "soft-opening.suppliers-ready").complete);
  p = setIngredientSuppliers(u"coffee"_s, u"s"_s, std::nullopt)(p);
  EXPECT_TRUE(rule(p, "soft-opening.suppliers-ready").complete);  // syrup's dish is inactive
}

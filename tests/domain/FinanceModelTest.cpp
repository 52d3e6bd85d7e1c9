/*
 * Tests buildFinanceModel, which gathers from one Project every finance result: the P&L, available
 * cash, runway, cash simulation, scenarios and the variable costs taken from the menu. It also
 * tests the gate rules that read the model, and financeModelToJson, which writes the model as a
 * report. Most tests start from financedProject and remove one input to show which results then go
 * missing.
 */
#include "FinanceTestSupport.h"
#include "MenuTestSupport.h"
#include "ProjectTestSupport.h"
#include "domain/finance/FinanceEdits.h"
#include "domain/finance/FinanceGateRules.h"
#include "domain/finance/FinanceJson.h"
#include "domain/finance/FinanceModel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brelmora {
namespace {

using testing::fixedCost;

// The worked example as a stored project with capital and startup costs.
Project financedProject() {
  // 400000000 capital minus the 300000000 expected construction cost leaves 100000000 of available
  // cash.
  Project p = parseProject(testing::minimalDocument());
  Finance& f = p.finance;
  testing::fillWorkedExample(f);
  f.ordersPerDay = 100;
  f.startupCosts = {{u"CONSTRUCTION"_s, 300000000, std::nullopt, std::nullopt}};
  p.founder.capitalVnd = 400000000;
  return p;
}

TEST(FinanceModel, GathersEveryResultOfTheProject) {
  Project p = financedProject();
  p.finance.rampUpPercents = {50, 70, 85};
  FinanceModel m = buildFinanceModel(p);
  ASSERT_TRUE(m.pnl.ok());
  EXPECT_EQ(m.pnl.value->operatingProfitVnd, 12386000);
  EXPECT_EQ(m.availableCash.valueVnd, 100000000);
  ASSERT_TRUE(m.runway);
  EXPECT_EQ(m.runway->status, RunwayStatus::NotBurning);
  ASSERT_TRUE(m.cashSimulation);
  // Month 1 at half volume: 67386000 / 2 - 55000000.
  EXPECT_EQ(m.cashSimulation->months[0].netCashFlowVnd, 33693000 - 55000000);
  QList<QString> ids;
  for (const FinanceScenario& s : m.scenarios)
    ids.append(s.id);
  // The four built-in scenarios always come in this order, and a custom scenario, when stored, is
  // added as the fifth.
  EXPECT_EQ(ids, (QList<QString>{u"GOOD"_s, u"BASE"_s, u"BAD"_s, u"VERY_BAD"_s}));

  p.finance.customScenario = ScenarioChanges{};
  p.finance.customScenario->rentPercent = 10;
  m = buildFinanceModel(p);
  ASSERT_EQ(m.scenarios.size(), 5);
  EXPECT_EQ(m.scenarios[4].name, u"Tự đặt"_s);
  // Rent up 10% scales only the 25000000 RENT row: 55000000 + 2500000.
  EXPECT_EQ(m.scenarios[4].result.pnl.value->fixedCostsVnd, 57500000);

  p.founder.capitalVnd.reset();  // no available cash: no runway, no simulation
  m = buildFinanceModel(p);
  EXPECT_EQ(m.availableCash.reason, u"MISSING_CAPITAL"_s);
  EXPECT_FALSE(m.runway);
  EXPECT_FALSE(m.cashSimulation);
}

// Bean costs 300 per gram, so 20 g is 6000 of ingredients, 15% of the 40000 price, and 2000 of
// packaging is 5%. These shares are applied to the 45000 average ticket, giving 6750 and 2250. The
// stored manual 12000 stays as it was.
TEST(FinanceModel, VariableCostsFromTheMenuLeaveTheManualOnesStored) {
  using namespace testing;
  Project p = financedProject();
  p.ingredients = {ingredient(u"bean"_s, 1000, u"g"_s, 300000)};
  p.recipes = {recipe(u"r"_s, {line(u"bean"_s, 20, u"g"_s)}, 2000)};
  p.menuItems = {menuItem(u"m"_s, u"r"_s, 40000)};  // ingredients 6000 (15%), packaging 5%
  p.finance.variableCostSource = u"MENU"_s;
  FinanceModel m = buildFinanceModel(p);
  EXPECT_TRUE(m.menuAvailable);
  EXPECT_EQ(m.inputs.cogsPerOrderVnd, 6750);  // 45000 × 15%
  EXPECT_EQ(m.inputs.packagingPerOrderVnd, 2250);
  EXPECT_EQ(p.finance.cogsPerOrderVnd, 12000);

  // With the menu source chosen but nothing sellable, the cost becomes unknown instead of falling
  // back to the manual figure, so contribution fails on cogsPerOrderVnd.
  p.menuItems.clear();  // nothing sellable: the cost is unknown, not the manual figure
  m = buildFinanceModel(p);
  EXPECT_FALSE(m.menuAvailable);
  EXPECT_EQ(m.inputs.cogsPerOrderVnd, std::nullopt);
  ASSERT_FALSE(m.contribution.ok());
  EXPECT_EQ(m.contribution.issues[0].field, u"cogsPerOrderVnd"_s);
}

// With a full model, the economics rule reports ESTIMATE provenance and the other three rules are
// complete.
TEST(FinanceModel, GateRulesReadTheModel) {
  Project p = financedProject();
  FinanceModel m = buildFinanceModel(p);
  EXPECT_EQ(preliminaryEconomicsRule(m).provenance, u"ESTIMATE"_s);
  EXPECT_TRUE(breakEvenModelRule(p, m).complete);
  EXPECT_TRUE(cashRunwayRule(m).complete);
  EXPECT_TRUE(constructionBudgetRule(p).complete);

  // Rent known only from the site in focus (the only site).
  p.finance.fixedCosts[0].amountVnd.reset();
  m = buildFinanceModel(p);
  EXPECT_FALSE(breakEvenModelRule(p, m).complete);
  Site site;
  site.id = u"s1"_s;
  site.name = u"Phố Huế"_s;
  site.rentVnd = 20000000;
  p.sites = {site};
  // With no rent in the fixed costs, the rule still completes when exactly one site exists and has
  // rent, even though no active site id is set.
  EXPECT_TRUE(breakEvenModelRule(p, m).complete);
  p.sites.append(site);
  p.sites.last().id = u"s2"_s;  // two sites, none active: no site in focus
  EXPECT_FALSE(breakEvenModelRule(p, m).complete);

  p.finance = Finance{};
  m = buildFinanceModel(p);
  EXPECT_FALSE(preliminaryEconomicsRule(m).complete);
  EXPECT_FALSE(cashRunwayRule(m).complete);
  EXPECT_FALSE(constructionBudgetRule(p).complete);
}

// A failed result is written with ok false and its issues. Without a P&L there is no runway, so
// runway and the sensitivity profit range are null, while available cash is written on its own.
TEST(FinanceModel, ReportWritesWrappersAndTheLabTables) {
  Project p = financedProject();
  p.finance.salesTaxPercent.reset();
  Json j = financeModelToJson(buildFinanceModel(p));
  EXPECT_EQ(j["pnl"]["ok"], false);
  EXPECT_EQ(j["pnl"]["issues"][0]["field"], "salesTaxPercent");
  EXPECT_EQ(j["runway"], nullptr);
  EXPECT_EQ(j["availableCash"], (Json{{"valueVnd", 100000000}}));
  EXPECT_EQ(j["sensitivity"][0]["profitRangeVnd"], nullptr);

  j = financeModelToJson(buildFinanceModel(financedProject()));
  EXPECT_EQ(j["breakEven"]["value"]["ordersPerDay"], 82);
  EXPECT_EQ(j["breakEven"]["warnings"], Json::array());
  EXPECT_EQ(j["scenarios"][2]["changes"], (Json{{"ordersPerDayPercent", -30}}));
  EXPECT_EQ(j["scenarios"][2]["result"]["inputs"]["ordersPerDay"], 70);
  EXPECT_EQ(j["cashSimulation"]["months"].size(), 24u);
  // Row 2, cell 2 of the profit grid and cell 3 of the first sensitivity row are the base case, so
  // they show the base profit and a change of 0.
  EXPECT_EQ(j["profitGrid"]["rows"][2]["cells"][2]["operatingProfitVnd"], 12386000);
  EXPECT_EQ(j["sensitivity"][0]["cells"][3]["profitChangeVnd"], 0);
  EXPECT_EQ(j["variableCosts"], (Json{{"source", "MANUAL"}, {"menuAvailable", false}}));
}

}  // namespace
}  // namespace brelmora

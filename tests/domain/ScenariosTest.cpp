/*
 * Tests the what-if layer over finance inputs. A ScenarioChanges set holds one percent per
 * ScenarioKey, and applyScenarioChanges scales only the inputs that key governs. evaluateScenario
 * adds P&L and break-even, while sensitivityTable and profitGrid evaluate many sets around a
 * current one. Changes add up as percentage points, and a change that reaches zero is dropped, so
 * an empty set means no scenario.
 */
#include "FinanceTestSupport.h"
#include "domain/finance/Scenarios.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brelmora {
namespace {

using testing::fixedCost;
using testing::workedExample;

// Builds a change set from key and percent pairs by calling setScenarioChange once for each pair,
// in the given order.
ScenarioChanges changes(std::initializer_list<std::pair<ScenarioKey, double>> fields) {
  ScenarioChanges out;
  for (const auto& [key, value] : fields)
    setScenarioChange(out, key, value);
  return out;
}

TEST(Scenarios, AdjustByPercentRoundsWholeAndTwoDecimalValues) {
  struct Case {
    std::optional<double> value;
    std::optional<double> percent;
    bool whole;
    std::optional<double> expected;
  };
  // Traced: 33.33 × 0.7 = 23.331 → 23.33 at two decimals; 12345 × 1.1 = 13579.5 → 13580 when
  // whole; −15 × 1.5 = −22.5 → −22, so halves round toward positive. A missing or zero percent
  // leaves the value unchanged, and a missing value stays missing.
  const QList<Case> cases = {
      {100, -30, false, 70},     {33.33, -30, false, 23.33},
      {12345, 10, true, 13580},  {45000, std::nullopt, true, 45000},
      {45000, 0, true, 45000},   {std::nullopt, 20, true, std::nullopt},
      {25000000, -100, true, 0}, {-15, 50, true, -22},  // halves up, also below 0
  };
  for (const Case& c : cases) {
    EXPECT_EQ(adjustByPercent(c.value, c.percent, c.whole), c.expected)
        << c.value.value_or(-1) << " " << c.percent.value_or(0);
  }
}

TEST(Scenarios, ChangesReachOnlyTheirInputs) {
  FinanceInputs in = workedExample();
  in.fixedCosts.append(fixedCost(u"power"_s, u"UTILITIES"_s, 4000000));
  in.fixedCosts.append(fixedCost(u"later"_s, u"OTHER"_s, std::nullopt));

  FinanceInputs out = applyScenarioChanges(in, changes({{ScenarioKey::Rent, 10}}));
  // Rent +10% moves only the RENT entry, from 25 000 000 to 27 500 000; the 30 000 000 payroll and
  // the utilities entry stay as they were.
  EXPECT_EQ(out.fixedCosts[0].amountVnd, 27500000);
  EXPECT_EQ(out.fixedCosts[1].amountVnd, 30000000);
  EXPECT_EQ(out.fixedCosts[2].amountVnd, 4000000);

  out = applyScenarioChanges(in, changes({{ScenarioKey::FixedCost, -100},
                                          {ScenarioKey::VariableCost, 10},
                                          {ScenarioKey::AverageTicket, 20}}));
  // FixedCost −100% leaves rent at index 0 alone and zeroes utilities, while an entry with no
  // amount stays empty.
  EXPECT_EQ(out.fixedCosts[0].amountVnd, 25000000);
  EXPECT_EQ(out.fixedCosts[2].amountVnd, 0);
  EXPECT_EQ(out.fixedCosts[3].amountVnd, std::nullopt);
  // 13 200 and 3 300 are 110% of 12 000 and 3 000, so VariableCost scales both per-order costs. 54
  // 000 is 45 000 + 20%.
  EXPECT_EQ(out.cogsPerOrderVnd, 13200);
  EXPECT_EQ(out.packagingPerOrderVnd, 3300);
  EXPECT_EQ(out.averageTicketVnd, 54000);
  EXPECT_EQ(out.promotionPercent, in.promotionPercent);
  EXPECT_EQ(out.operatingDaysPerMonth, in.operatingDaysPerMonth);
}

TEST(Scenarios, ChangesAddUpAsPercentagePointsAndDescribeThemselves) {
  ScenarioChanges set = changes({{ScenarioKey::OrdersPerDay, 20}});
  // 20 + (−10) gives 10 percentage points, not the compounded 1.2 × 0.9 = 1.08.
  set = addScenarioChange(set, ScenarioKey::OrdersPerDay, -10);
  EXPECT_EQ(set.ordersPerDayPercent, 10);
  set = addScenarioChange(set, ScenarioKey::OrdersPerDay, -10);
  EXPECT_FALSE(set.ordersPerDayPercent.has_value());  // a zero change is no change
  EXPECT_TRUE(isEmptyChangeSet(set));

  const ScenarioChanges bad = changes({{ScenarioKey::OrdersPerDay, -30}});
  EXPECT_EQ(describeScenarioChanges(bad, ScenarioWording::FinancePage), u"Số đơn -30%"_s);
  const ScenarioChanges mixed = changes(
      {{ScenarioKey::Rent, 12.5}, {ScenarioKey::AverageTicket, 5}, {ScenarioKey::FixedCost, -10}});
  // Changes are listed in a fixed key order, not in input order: ticket comes before rent even
  // though rent was given first. The Lab wording here leaves out the fixed-cost change.
  EXPECT_EQ(describeScenarioChanges(mixed, ScenarioWording::FinancePage),
            u"Giá trung bình +5%, Tiền thuê +12.5%, Chi phí cố định khác -10%"_s);
  EXPECT_EQ(describeScenarioChanges(mixed, ScenarioWording::Lab),
            u"Giá trị trung bình mỗi đơn +5%, Tiền thuê +12.5%"_s);
  EXPECT_EQ(describeScenarioChanges({}, ScenarioWording::FinancePage), QString());
}

TEST(Scenarios, PresetsChangeOrdersOnly) {
  const auto& presets = scenarioPresets();
  // Against the worked example's 100 orders a day, the four presets give 120, 100, 70 and 50; the
  // second preset is the empty set.
  ASSERT_EQ(presets.size(), 4);
  const FinanceInputs in = workedExample();
  QList<double> orders;
  for (const ScenarioPreset& p : presets) {
    const ScenarioResult r = evaluateScenario(in, p.changes);
    orders.append(*r.inputs.ordersPerDay);
    EXPECT_EQ(r.inputs.averageTicketVnd, in.averageTicketVnd) << p.id.toStdString();
    ASSERT_TRUE(r.pnl.ok());
    ASSERT_TRUE(r.breakEven.ok());
  }
  EXPECT_EQ(orders, (QList<double>{120, 100, 70, 50}));
  EXPECT_TRUE(sameChangeValues(presets[1].changes, ScenarioChanges{}));
}

TEST(Scenarios, SensitivityCellsStartFromTheCurrentSet) {
  const FinanceInputs in = workedExample();
  const ScenarioChanges current = changes({{ScenarioKey::OrdersPerDay, 20}});
  const SensitivityTable table =
      sensitivityTable(in, current, kLabSensitivitySteps, kLabScenarioKeys);
  const double unchanged = computeMonthlyPnl(in).value->operatingProfitVnd;
  ASSERT_EQ(table.rows.size(), 5);
  for (const SensitivityRow& row : table.rows) {
    ASSERT_EQ(row.cells.size(), 7);
    // Cell 3 is the zero step, so it equals the reference profit, which already includes the
    // current +20%.
    EXPECT_EQ(row.cells[3].operatingProfitVnd, table.referenceProfitVnd);
    EXPECT_EQ(row.cells[3].profitChangeVnd, 0);
    if (row.variable == ScenarioKey::OrdersPerDay) {
      // The −20 step in cell 1 cancels the current +20, leaving an empty set whose profit equals
      // the unchanged plan.
      EXPECT_TRUE(isEmptyChangeSet(row.cells[1].changes));  // +20 and -20
      EXPECT_EQ(row.cells[1].operatingProfitVnd, unchanged);
    }
  }
  for (qsizetype i = 1; i < table.rows.size(); ++i) {
    EXPECT_GE(*table.rows[i - 1].profitRangeVnd, *table.rows[i].profitRangeVnd);
  }
}

TEST(Scenarios, RowWithAnUnavailableCellSortsLast) {
  // Without orders per day the P&L is unavailable everywhere: all ranges are null and the
  // rows keep their variable order.
  FinanceInputs in = workedExample();
  in.ordersPerDay.reset();
  SensitivityTable table = sensitivityTable(in, {}, kLabSensitivitySteps, kLabScenarioKeys);
  QList<ScenarioKey> order;
  for (const SensitivityRow& row : table.rows) {
    EXPECT_FALSE(row.profitRangeVnd.has_value());
    order.append(row.variable);
  }
  EXPECT_EQ(order, QList<ScenarioKey>(kLabScenarioKeys.begin(), kLabScenarioKeys.end()));

  QList<SensitivityRow> rows(4);
  rows[0] = {ScenarioKey::OrdersPerDay, {}, std::nullopt};
  rows[1] = {ScenarioKey::AverageTicket, {}, 0};
  rows[2] = {ScenarioKey::VariableCost, {}, 500};
  rows[3] = {ScenarioKey::Rent, {}, 500};
  // Expected result: ranges descending, ties (VariableCost and Rent, both 500) kept in input
  // order, and a range of 0 placed before a missing one.
  sortSensitivityRows(rows);
  order.clear();
  for (const SensitivityRow& row : rows)
    order.append(row.variable);
  EXPECT_EQ(order, (QList<ScenarioKey>{ScenarioKey::VariableCost, ScenarioKey::Rent,
                                       ScenarioKey::AverageTicket, ScenarioKey::OrdersPerDay}));
}

TEST(Scenarios, ProfitGridCombinesRowThenColumnChanges) {
  const FinanceInputs in = workedExample();
  const ProfitGrid grid =
      profitGrid(in, {}, ScenarioKey::OrdersPerDay, ScenarioKey::AverageTicket, kLabGridSteps);
  ASSERT_EQ(grid.rows.size(), 5);
  EXPECT_EQ(grid.rows[2].profits[2], computeMonthlyPnl(in).value->operatingProfitVnd);
  const ScenarioResult both = evaluateScenario(
      in, changes({{ScenarioKey::OrdersPerDay, -20}, {ScenarioKey::AverageTicket, 20}}));
  // The first key picks the row and the second the column, so rows[0] profits[4] is orders −20%
  // with ticket +20%.
  EXPECT_EQ(grid.rows[0].profits[4], both.pnl.value->operatingProfitVnd);
}

}  // namespace
}  // namespace brelmora

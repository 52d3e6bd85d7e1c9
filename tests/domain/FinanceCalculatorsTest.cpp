/*
 * Checks the finance calculators on a worked example and its edge cases. computeContribution,
 * computeBreakEven and computeMonthlyPnl each return a result that is ok only with no issues,
 * carries a value when ok, and also carries warnings. summarizeStartupCosts feeds
 * computeAvailableCash. computeRunway and simulateCash turn a cash figure and monthly amounts into
 * a runway and a month-by-month cash path. Every test starts from the shared worked example and
 * changes one input at a time.
 */
#include "FinanceTestSupport.h"
#include "domain/finance/FinanceDisplay.h"
#include "domain/finance/StartupCash.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brelmora {
namespace {

using testing::fixedCost;
using testing::workedExample;

// Joins each message's field and code with a colon, keeping list order, so a whole list of issues
// or warnings can be compared in one assertion.
QList<QString> codes(const QList<FinanceMessage>& messages) {
  QList<QString> out;
  for (const FinanceMessage& m : messages)
    out.append(m.field + u':' + m.code);
  return out;
}

// Per order: 45000 less the 10% promotion is 40500, tax 1.5% is 607.5 and rounds to 608, delivery
// is 40500 × 20% share × 25% commission = 2025, and the card fee is 1% = 405. Net revenue is 40500
// − 608 − 2025 − 405 = 37462, and variable cost is 12000 ingredients plus 3000 packaging.
TEST(FinanceCalculators, WorkedExampleFromTicketToOperatingProfit) {
  const FinanceInputs in = workedExample();
  const auto c = computeContribution(in);
  ASSERT_TRUE(c.ok());
  EXPECT_EQ(c.value->ticketAfterPromotionVnd, 40500);
  EXPECT_EQ(c.value->salesTaxVnd, 608);  // 607.5 rounds up
  EXPECT_EQ(c.value->deliveryCommissionVnd, 2025);
  EXPECT_EQ(c.value->paymentFeeVnd, 405);
  EXPECT_EQ(c.value->netRevenueVnd, 37462);
  EXPECT_EQ(c.value->variableCostVnd, 15000);
  EXPECT_EQ(c.value->contributionVnd, 22462);
  EXPECT_TRUE(c.warnings.isEmpty());

  const auto b = computeBreakEven(in);
  ASSERT_TRUE(b.ok());
  EXPECT_TRUE(b.value->reachable);
  // 55000000 fixed / 22462 per order is 2448.6, rounded up to 2449; 2449 / 30 days is 81.6,
  // rounded up to 82; revenue is 2449 × 40500 after promotion.
  EXPECT_EQ(b.value->ordersPerMonth, 2449);
  EXPECT_EQ(b.value->ordersPerDay, 82);
  EXPECT_EQ(b.value->revenuePerMonthVnd, 99184500);

  const auto p = computeMonthlyPnl(in);
  ASSERT_TRUE(p.ok());
  // At 100 orders a day over 30 days there are 3000 orders. Deductions are 3000 × (608 + 2025 +
  // 405) and contribution is 3000 × 22462.
  EXPECT_EQ(p.value->ordersPerMonth, 3000);
  EXPECT_EQ(p.value->grossRevenueVnd, 121500000);
  EXPECT_EQ(p.value->revenueDeductionsVnd, 9114000);
  EXPECT_EQ(p.value->variableCostsVnd, 45000000);
  EXPECT_EQ(p.value->contributionVnd, 67386000);
  EXPECT_EQ(p.value->fixedCostsVnd, 55000000);
  EXPECT_EQ(p.value->operatingProfitVnd, 12386000);
}

// With nothing entered, each required field yields one MISSING issue in form order. The whole
// fixed-cost list counts as a single field.
TEST(FinanceCalculators, EmptySectionListsIssuesInReadingOrder) {
  const auto b = computeBreakEven(FinanceInputs{});
  ASSERT_FALSE(b.ok());
  EXPECT_EQ(codes(b.issues),
            (QList<QString>{u"operatingDaysPerMonth:MISSING"_s, u"averageTicketVnd:MISSING"_s,
                            u"salesTaxPercent:MISSING"_s, u"cogsPerOrderVnd:MISSING"_s,
                            u"fixedCosts:MISSING"_s}));
  EXPECT_EQ(b.issues[2].message,
            u"Cần nhập Thuế/phí tính trên doanh thu (nhập 0 nếu chưa áp dụng)."_s);
  EXPECT_EQ(b.issues[4].message,
            u"Cần nhập ít nhất một chi phí cố định hằng tháng (ví dụ tiền thuê, lương)."_s);
  EXPECT_TRUE(b.warnings.isEmpty());  // warnings accompany a result only

  // Optional percentages and packaging do not block a result. Each one left empty becomes a
  // TREATED_AS_ZERO warning, and financeMessageLines folds all four into one sentence that lists
  // their labels.
  FinanceInputs optionalOnly = workedExample();
  optionalOnly.promotionPercent.reset();
  optionalOnly.deliverySharePercent.reset();
  optionalOnly.paymentFeePercent.reset();
  optionalOnly.packagingPerOrderVnd.reset();
  const auto c = computeContribution(optionalOnly);
  ASSERT_TRUE(c.ok());
  EXPECT_EQ(codes(c.warnings), (QList<QString>{u"promotionPercent:TREATED_AS_ZERO"_s,
                                               u"deliverySharePercent:TREATED_AS_ZERO"_s,
                                               u"paymentFeePercent:TREATED_AS_ZERO"_s,
                                               u"packagingPerOrderVnd:TREATED_AS_ZERO"_s}));
  EXPECT_EQ(financeMessageLines(c.warnings),
            (QList<QString>{u"Đang tính bằng 0 vì chưa nhập: Khuyến mãi, Tỷ lệ đơn giao hàng, "
                            u"Phí thanh toán, Bao bì mỗi đơn."_s}));
}

// The commission is required only when the delivery share is above zero. A share of 0 needs
// nothing. An empty share is treated as zero, so the empty commission is not reported and only the
// share gets a warning.
TEST(FinanceCalculators, DeliveryCommissionIsNeededOnlyWithADeliveryShare) {
  struct Case {
    std::optional<double> share;
    QList<QString> issues;
    QList<QString> warnings;
  };
  const QList<Case> cases = {
      {0, {}, {}},
      {5, {u"deliveryCommissionPercent:MISSING"_s}, {}},
      {std::nullopt, {}, {u"deliverySharePercent:TREATED_AS_ZERO"_s}},
  };
  for (const Case& c : cases) {
    FinanceInputs in = workedExample();
    in.deliverySharePercent = c.share;
    in.deliveryCommissionPercent.reset();
    const auto result = computeContribution(in);
    EXPECT_EQ(codes(result.issues), c.issues);
    EXPECT_EQ(codes(result.warnings), c.warnings);
  }
}

// Each case breaks one field of an otherwise valid example, and only the last issue's text is
// compared. Fixed-cost amounts are reported under their row label, not a field name.
TEST(FinanceCalculators, RangesAndIntegersAreChecked) {
  struct Case {
    void (*set)(FinanceInputs&);
    QString message;
  };
  const QList<Case> cases = {
      {[](FinanceInputs& in) { in.operatingDaysPerMonth = 32; },
       u"Số ngày mở cửa mỗi tháng phải nằm trong khoảng 1–31."_s},
      {[](FinanceInputs& in) { in.operatingDaysPerMonth = 20.5; },
       u"Số ngày mở cửa mỗi tháng phải là số nguyên."_s},
      {[](FinanceInputs& in) { in.salesTaxPercent = 100.5; },
       u"Thuế/phí tính trên doanh thu phải nằm trong khoảng 0–100."_s},
      {[](FinanceInputs& in) { in.averageTicketVnd = -1; },
       u"Giá trị trung bình mỗi đơn phải nằm trong khoảng 0–∞."_s},
      {[](FinanceInputs& in) { in.cogsPerOrderVnd = 10.5; },
       u"Giá vốn nguyên liệu mỗi đơn phải là số nguyên."_s},
      {[](FinanceInputs& in) { in.fixedCosts[0].amountVnd = -5; },
       u"“Tiền thuê mặt bằng” phải là số đồng không âm."_s},
  };
  for (const Case& c : cases) {
    FinanceInputs in = workedExample();
    c.set(in);
    const auto result = computeBreakEven(in);
    ASSERT_FALSE(result.ok()) << c.message.toStdString();
    EXPECT_EQ(result.issues.last().message, c.message);
  }
}

// A row with no amount is left out of the total, so only the 30000000 payroll row counts. It also
// produces a warning keyed by fixedCosts. plus the row id, whose text quotes the row label.
TEST(FinanceCalculators, FixedCostRowsWithoutAmountAreLeftOut) {
  FinanceInputs in = workedExample();
  in.fixedCosts = {fixedCost(u"r"_s, u"RENT"_s, std::nullopt, u"Tiền thuê mặt bằng"_s),
                   fixedCost(u"s"_s, u"PAYROLL"_s, 30000000)};
  auto b = computeBreakEven(in);
  ASSERT_TRUE(b.ok());
  EXPECT_EQ(b.value->fixedCostsVnd, 30000000);
  ASSERT_EQ(b.warnings.size(), 1);
  EXPECT_EQ(b.warnings[0].field, u"fixedCosts.r"_s);
  EXPECT_EQ(b.warnings[0].message, u"Chưa nhập “Tiền thuê mặt bằng”; khoản này chưa được tính."_s);

  in.fixedCosts.removeLast();  // the only row has no amount: the list itself is missing too
  b = computeBreakEven(in);
  ASSERT_FALSE(b.ok());
  EXPECT_EQ(codes(b.issues), QList<QString>{u"fixedCosts:MISSING"_s});
}

TEST(FinanceCalculators, BreakEvenWithoutPositiveContributionOrFixedCosts) {
  FinanceInputs in = workedExample();
  // Raising ingredients to 34462 makes variable cost 37462, which equals net revenue. A
  // contribution of 0 makes break-even unreachable, while the fixed costs are still reported.
  in.cogsPerOrderVnd = 22462 + 12000;  // contribution exactly 0
  auto b = computeBreakEven(in);
  ASSERT_TRUE(b.ok());
  EXPECT_FALSE(b.value->reachable);
  EXPECT_EQ(b.value->contributionPerOrderVnd, 0);
  EXPECT_EQ(b.value->fixedCostsVnd, 55000000);

  in = workedExample();
  // With zero fixed costs and a positive contribution, break-even is reachable at 0 orders rather
  // than unreachable.
  in.fixedCosts = {fixedCost(u"x"_s, u"OTHER"_s, 0)};
  b = computeBreakEven(in);
  ASSERT_TRUE(b.ok());
  EXPECT_TRUE(b.value->reachable);
  EXPECT_EQ(b.value->ordersPerMonth, 0);
  EXPECT_EQ(b.value->ordersPerDay, 0);
}

// Expected adds the known expected amounts: 100 + 50 + 30. Committed takes actual over expected
// per row: 120 + 50 + 30 = 200. The reserve row is set apart, so setup spend is 200 − 30. Overrun
// counts only rows with both amounts: 120 − 100. Signage has no amount, so it is listed as unknown
// and left out of the known count.
TEST(StartupCash, SummaryCountsActualOverExpectedAndKeepsTheReserveApart) {
  const QList<StartupCost> rows = {
      {u"CONSTRUCTION"_s, 100, 120, std::nullopt},
      {u"FURNITURE"_s, 50, std::nullopt, std::nullopt},
      {u"SIGNAGE"_s, std::nullopt, std::nullopt, u"hỏi giá"_s},
      {u"WORKING_CAPITAL_RESERVE"_s, 30, std::nullopt, std::nullopt},
  };
  const StartupSummary s = summarizeStartupCosts(rows);
  EXPECT_EQ(s.expectedTotalVnd, 180);
  EXPECT_EQ(s.actualTotalVnd, 120);
  EXPECT_EQ(s.committedTotalVnd, 200);
  EXPECT_EQ(s.reserveVnd, 30);
  EXPECT_EQ(s.setupSpendVnd, 170);
  EXPECT_EQ(s.overrunVnd, 20);
  EXPECT_EQ(s.knownCount, 3);
  EXPECT_EQ(s.unknownCategories, QList<QString>{u"SIGNAGE"_s});

  EXPECT_EQ(computeAvailableCash(std::nullopt, s).reason, u"MISSING_CAPITAL"_s);
  EXPECT_EQ(computeAvailableCash(100, StartupSummary{}).reason, u"MISSING_STARTUP_COSTS"_s);
  // 150 capital minus 170 setup spend gives −20; the 30 reserve is not subtracted.
  EXPECT_EQ(computeAvailableCash(150, s).valueVnd, -20);  // the reserve stays available
}

// 150000000 / 5000000 is exactly 30 months. 100000000 / 3000000 is 33.33, cut to 33.3. A profit of
// zero or more is not burning. Cash at or below zero is NoCash whatever the profit, and months
// stay 0 in these cases.
TEST(StartupCash, RunwayRoundsDownToOneDecimal) {
  struct Case {
    double cash;
    double profit;
    RunwayStatus status;
    double months;
  };
  const QList<Case> cases = {
      {150000000, -5000000, RunwayStatus::Burning, 30},
      {100000000, -3000000, RunwayStatus::Burning, 33.3},
      {100000000, 0, RunwayStatus::NotBurning, 0},
      {0, -1, RunwayStatus::NoCash, 0},
      {-5, -1, RunwayStatus::NoCash, 0},
  };
  for (const Case& c : cases) {
    const Runway r = computeRunway(c.cash, c.profit);
    EXPECT_EQ(r.status, c.status) << c.cash << " " << c.profit;
    EXPECT_DOUBLE_EQ(r.months, c.months);
  }
}

// The volume percent scales the contribution each month before fixed costs are taken off. 60M ×
// 50% − 40M = −10M, then 42M − 40M and 51M − 40M, and 100% from month 4 on. The lowest point is
// 15M − 10M after month 1.
TEST(StartupCash, RampUpShapesTheFirstMonthsOfCash) {
  CashSimulation s = simulateCash(15000000, 60000000, 40000000, {50, 70, 85}, 24);
  ASSERT_EQ(s.months.size(), 24);
  EXPECT_EQ(s.months[0].netCashFlowVnd, -10000000);
  EXPECT_EQ(s.months[1].netCashFlowVnd, 2000000);
  EXPECT_EQ(s.months[2].netCashFlowVnd, 11000000);
  EXPECT_EQ(s.months[3].netCashFlowVnd, 20000000);
  EXPECT_EQ(s.months[3].volumePercent, 100);
  EXPECT_EQ(s.months[23].endingCashVnd, 15000000 - 10000000 + 2000000 + 11000000 + 21 * 20000000);
  EXPECT_FALSE(s.runsOutInMonth);
  EXPECT_EQ(s.monthsCovered, 24);
  EXPECT_EQ(s.lowestCashVnd, 5000000);

  // Cash of 5M falls by 2M a month: 3M, 1M, then −1M in month 3, so 2 months are covered. The run
  // continues after that, and the lowest figure is the 24th month's balance.
  s = simulateCash(5000000, 0, 2000000, {}, 24);
  EXPECT_EQ(s.runsOutInMonth, 3);
  EXPECT_EQ(s.monthsCovered, 2);
  EXPECT_EQ(s.lowestCashVnd, 5000000 - 24 * 2000000);

  s = simulateCash(1000, 10, 0, {}, 24);  // cash only grows: the lowest is the start
  EXPECT_EQ(s.lowestCashVnd, 1000);
}

}  // namespace
}  // namespace brelmora

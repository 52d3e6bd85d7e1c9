/*
 * Tests the Vietnamese sentences shown on the finance page. Amounts use dot thousands separators
 * with a trailing đ, and decimals use a comma. The checks cover a missing break-even, how the
 * entered orders per day compare with break-even, menu shares, the ramp-up trial, the cash
 * simulation sentence and the site rent offer.
 */
#include "domain/finance/FinancePageText.h"
#include "domain/project/Project.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

// A negative contribution is stated as a per-order loss. Zero uses the break-even-only wording
// instead, and both continue with the same advice.
TEST(FinancePageText, NoBreakEvenNamesALossOrAnEvenOrder) {
  EXPECT_EQ(noBreakEvenText(-1500),
            u"Mỗi đơn đang lỗ 1.500 đ trước chi phí cố định, nên bán nhiều hơn cũng không bù "
            u"được. Hãy xem lại giá bán, giá vốn, khuyến mãi hoặc phí giao hàng."_s);
  EXPECT_TRUE(noBreakEvenText(0).startsWith(u"Mỗi đơn đang chỉ hòa 0 đ trước chi phí cố định"_s));
}

// The entered value is shown as given, 60,25, while the gap 82 − 60.25 = 21.75 is rounded to one
// decimal, 21,8. An equal value counts as above with a gap of 0.
TEST(FinancePageText, CurrentAssumptionComparesWithOneDecimal) {
  const struct {
    double entered;
    double breakEven;
    QString expected;
  } cases[] = {
      {100, 82, u"Giả định hiện tại: 100 đơn/ngày — cao hơn mức hòa vốn 18 đơn/ngày."_s},
      {82, 82, u"Giả định hiện tại: 82 đơn/ngày — cao hơn mức hòa vốn 0 đơn/ngày."_s},
      {60.25, 82, u"Giả định hiện tại: 60,25 đơn/ngày — thấp hơn mức hòa vốn 21,8 đơn/ngày."_s},
  };
  for (const auto& c : cases)
    EXPECT_EQ(currentAssumptionText(c.entered, c.breakEven), c.expected) << c.entered;
}

// Shares are ratios shown as percents with one decimal: 0.27449 gives 27,4% and 0.2745 gives
// 27,5%. A simulation with no month of running out reports its length and lowest cash. Once
// runsOutInMonth is set, only that month is named.
TEST(FinancePageText, SharesAndSimulationSentences) {
  EXPECT_EQ(menuShareText(std::nullopt), u"?"_s);
  EXPECT_EQ(menuShareText(0.27449), u"27,4%"_s);
  EXPECT_EQ(menuShareText(0.2745), u"27,5%"_s);
  EXPECT_EQ(rampUpTrialText(rampUpTrial()), u"Thử giả định 50% → 70% → 85% rồi ổn định"_s);

  CashSimulation lasting;
  lasting.months.resize(24);
  lasting.lowestCashVnd = 120000000;
  EXPECT_EQ(simulationText(lasting),
            u"Theo mô phỏng 24 tháng, tiền không xuống dưới 0. Mức thấp nhất: 120.000.000 đ."_s);
  CashSimulation short_ = lasting;
  short_.runsOutInMonth = 7;
  EXPECT_EQ(simulationText(short_),
            u"Theo mô phỏng, tiền hết trong tháng thứ 7. Cần thêm vốn dự phòng hoặc điều chỉnh "
            u"giả định."_s);
}

// The offer needs an active site with rent, and appears only when the first RENT row is empty or
// holds a different amount. Later RENT rows are not compared.
TEST(FinancePageText, SiteRentIsOfferedOnlyWhenTheFirstRentRowDiffers) {
  Project p;
  Site site;
  site.id = u"s1"_s;
  site.name = u"Kim Mã"_s;
  site.rentVnd = 28000000;
  p.sites = {site};
  const QString offer = u"Mặt bằng “Kim Mã” có tiền thuê 28.000.000 đ/tháng."_s;
  EXPECT_EQ(siteRentText(p), QString()) << "no active site";
  p.activeSiteId = u"s1"_s;
  EXPECT_EQ(siteRentText(p), offer) << "no rent row";
  p.finance.fixedCosts = {{u"a"_s, u"RENT"_s, u"Tiền thuê"_s, 28000000},
                          {u"b"_s, u"RENT"_s, u"Kho"_s, 5000000}};
  EXPECT_EQ(siteRentText(p), QString()) << "the first rent row already holds it";
  p.finance.fixedCosts[0].amountVnd.reset();
  EXPECT_EQ(siteRentText(p), offer) << "the first rent row is unknown";
  p.sites[0].rentVnd.reset();
  EXPECT_EQ(siteRentText(p), QString()) << "the site has no rent";
}

}  // namespace

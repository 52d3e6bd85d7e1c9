/*
 * Builds the Vietnamese sentences of the finance page from model results, using formatVnd for
 * money and formatNumber for counts. Most functions expect a value that has already succeeded.
 * assumptionLines and the scenario texts check ok() themselves and fall back to an empty list or
 * placeholder text.
 */
#include "domain/finance/FinancePageText.h"

#include "domain/Numeric.h"
#include "domain/format/Display.h"
#include "domain/sites/SiteFocus.h"

#include <QStringBuilder>

#include <cmath>

using namespace Qt::StringLiterals;

namespace brelmora {

QString noBreakEvenText(double contributionPerOrderVnd) {
  // A contribution of exactly 0 takes the "chỉ hòa" wording. The amount is shown without its sign.
  const QString verb = contributionPerOrderVnd < 0 ? u"lỗ"_s : u"chỉ hòa"_s;
  return u"Mỗi đơn đang "_s % verb % u" "_s % formatVnd(std::abs(contributionPerOrderVnd)) %
         u" trước chi phí cố định, nên bán nhiều hơn cũng không bù được. Hãy xem lại giá bán, "
         u"giá vốn, khuyến mãi hoặc phí giao hàng."_s;
}

QString breakEvenFigureText(const BreakEven& breakEven) {
  return formatNumber(breakEven.ordersPerDay) % u" đơn/ngày"_s;
}

QString breakEvenDetailText(const BreakEven& breakEven) {
  return formatNumber(breakEven.ordersPerMonth) % u" đơn/tháng · doanh thu khoảng "_s %
         formatVnd(breakEven.revenuePerMonthVnd) % u"/tháng"_s;
}

QString currentAssumptionText(double enteredOrdersPerDay, double breakEvenOrdersPerDay) {
  // Example: entered 40, break-even 55 gives difference 15 and "thấp hơn". Equal values read "cao
  // hơn" with a difference of 0.
  const double difference = roundTo(std::abs(enteredOrdersPerDay - breakEvenOrdersPerDay), 1);
  const QString side = enteredOrdersPerDay >= breakEvenOrdersPerDay ? u"cao hơn"_s : u"thấp hơn"_s;
  return u"Giả định hiện tại: "_s % formatNumber(enteredOrdersPerDay) % u" đơn/ngày — "_s % side %
         u" mức hòa vốn "_s % formatNumber(difference) % u" đơn/ngày."_s;
}

QList<QString> assumptionLines(const FinanceModel& model) {
  // Returns an empty list unless both contribution and break-even succeeded.
  if (!model.breakEven.ok() || !model.contribution.ok()) return {};
  const Contribution& c = *model.contribution.value;
  const BreakEven& b = *model.breakEven.value;
  QString variable = u"Nguyên liệu + bao bì mỗi đơn: "_s % formatVnd(c.variableCostVnd);
  if (model.variableCostSource == u"MENU") variable += u" (lấy từ menu)"_s;
  // A missing operating-days value is shown as 0.
  return {u"Giá trung bình mỗi đơn: "_s % formatVnd(model.inputs.averageTicketVnd),
          u"Thực nhận sau khuyến mãi, thuế và phí: "_s % formatVnd(c.netRevenueVnd),
          variable,
          u"Lãi góp mỗi đơn: "_s % formatVnd(c.contributionVnd),
          u"Chi phí cố định: "_s % formatVnd(b.fixedCostsVnd) % u"/tháng"_s,
          u"Số ngày mở cửa: "_s % formatNumber(model.inputs.operatingDaysPerMonth.value_or(0)) %
              u" ngày/tháng"_s};
}

QString pnlBasisText(double ordersPerMonth) {
  return u"Trước thuế thu nhập và khấu hao. Tính với "_s % formatNumber(ordersPerMonth) %
         u" đơn/tháng ở mức ổn định."_s;
}

const QList<double>& rampUpTrial() {
  // The list is static, so the returned reference stays valid after the call.
  static const QList<double> trial = {50, 70, 85};
  return trial;
}

QString rampUpTrialText(const QList<double>& percents) {
  QStringList parts;
  for (double percent : percents)
    parts.append(formatNumber(percent));
  // Percents are joined with "% → ", so three values read as a chain that ends in "% rồi ổn định".
  return u"Thử giả định "_s % parts.join(u"% → "_s) % u"% rồi ổn định"_s;
}

QString simulationText(const CashSimulation& simulation) {
  if (!simulation.runsOutInMonth) {
    // The month count is the size of the simulation's month list.
    return u"Theo mô phỏng "_s % QString::number(simulation.months.size()) %
           u" tháng, tiền không xuống dưới 0. Mức thấp nhất: "_s %
           formatVnd(simulation.lowestCashVnd) % u"."_s;
  }
  return u"Theo mô phỏng, tiền hết trong tháng thứ "_s %
         QString::number(*simulation.runsOutInMonth) %
         u". Cần thêm vốn dự phòng hoặc điều chỉnh giả định."_s;
}

QString menuShareText(std::optional<double> share) {
  if (!share) return u"?"_s;
  // The share is a fraction: 0.325 becomes 32.5 and is shown with a "%" sign. A missing share
  // shows "?".
  return formatNumber(roundTo(*share * 100, 1)) % u"%"_s;
}

QString menuCostsText(const FinanceModel& model) {
  const QString basis = model.menuMixKnown ? u" (theo tỷ trọng bán bạn nhập)"_s
                                           : u" (chia đều các món vì chưa có tỷ trọng bán)"_s;
  return u"Theo menu hiện tại, nguyên liệu chiếm "_s % menuShareText(model.ingredientShare) %
         u" và bao bì "_s % menuShareText(model.packagingShare) % u" giá bán"_s % basis %
         u". Với giá trung bình mỗi đơn hiện tại: nguyên liệu "_s %
         formatVnd(model.inputs.cogsPerOrderVnd) % u", bao bì "_s %
         formatVnd(model.inputs.packagingPerOrderVnd) %
         u". Số tự nhập trước đó vẫn được giữ nếu bạn chuyển lại."_s;
}

QString siteRentText(const Project& project) {
  // Uses activeSite, while breakEvenModelRule uses siteInFocus.
  const Site* site = activeSite(project);
  if (site == nullptr || !site->rentVnd) return {};
  for (const FixedCost& row : project.finance.fixedCosts) {
    // Only the first RENT row is compared. With no RENT row the rent text is shown.
    if (row.category != u"RENT") continue;
    // A null amount never equals the site's rent, so the text is still shown.
    if (row.amountVnd == site->rentVnd) return {};
    break;
  }
  return u"Mặt bằng “"_s % site->name % u"” có tiền thuê "_s % formatVnd(double(*site->rentVnd)) %
         u"/tháng."_s;
}

QString scenarioProfitText(const FinanceResult<MonthlyPnl>& pnl) {
  // A failed P&L shows "Chưa đủ dữ liệu" instead of a profit.
  if (!pnl.ok()) return u"Chưa đủ dữ liệu"_s;
  return formatVnd(pnl.value->operatingProfitVnd);
}

QString scenarioBreakEvenText(const FinanceResult<BreakEven>& breakEven) {
  // A failed result shows "—", and a result that is not reachable shows "Không có".
  if (!breakEven.ok()) return u"—"_s;
  if (!breakEven.value->reachable) return u"Không có"_s;
  return breakEvenFigureText(*breakEven.value);
}

}  // namespace brelmora

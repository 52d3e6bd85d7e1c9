#include "domain/finance/FinanceCalculators.h"

#include "domain/Numeric.h"
#include "domain/finance/InputCollector.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

std::optional<double> widen(const std::optional<qint64>& value) {
  return value ? std::optional<double>(double(*value)) : std::nullopt;
}

std::optional<double> widen(const std::optional<int>& value) {
  return value ? std::optional<double>(double(*value)) : std::nullopt;
}

// Reads the per-order fields in their fixed order and works out one order's contribution.
Contribution readContribution(const FinanceInputs& in, InputCollector& c) {
  const double ticket =
      c.required(u"averageTicketVnd", in.averageTicketVnd, InputCollector::kMoney);
  const double promotion =
      c.optional(u"promotionPercent", in.promotionPercent, InputCollector::kPercent);
  const double salesTax = c.required(u"salesTaxPercent", in.salesTaxPercent,
                                     InputCollector::kPercent, u" (nhập 0 nếu chưa áp dụng)");
  const double deliveryShare =
      c.optional(u"deliverySharePercent", in.deliverySharePercent, InputCollector::kPercent);
  // The commission matters only for a share of delivered orders; otherwise it is simply 0.
  const double commission = deliveryShare > 0
                                ? c.required(u"deliveryCommissionPercent",
                                             in.deliveryCommissionPercent, InputCollector::kPercent)
                                : 0;
  const double paymentFee =
      c.optional(u"paymentFeePercent", in.paymentFeePercent, InputCollector::kPercent);
  const double cogs = c.required(u"cogsPerOrderVnd", in.cogsPerOrderVnd, InputCollector::kMoney);
  const double packaging =
      c.optional(u"packagingPerOrderVnd", in.packagingPerOrderVnd, InputCollector::kMoney);

  Contribution out;
  out.ticketAfterPromotionVnd = roundHalfUp(ticket * (1 - promotion / 100));
  out.salesTaxVnd = roundHalfUp(out.ticketAfterPromotionVnd * salesTax / 100);
  out.deliveryCommissionVnd =
      roundHalfUp(out.ticketAfterPromotionVnd * deliveryShare * commission / 10000);
  out.paymentFeeVnd = roundHalfUp(out.ticketAfterPromotionVnd * paymentFee / 100);
  out.netRevenueVnd =
      out.ticketAfterPromotionVnd - out.salesTaxVnd - out.deliveryCommissionVnd - out.paymentFeeVnd;
  out.cogsVnd = cogs;
  out.packagingVnd = packaging;
  out.variableCostVnd = cogs + packaging;
  out.contributionVnd = out.netRevenueVnd - out.variableCostVnd;
  return out;
}

double readOperatingDays(const FinanceInputs& in, InputCollector& c) {
  return c.required(u"operatingDaysPerMonth", in.operatingDaysPerMonth, {1, 31, true});
}

}  // namespace

FinanceInputs financeInputsOf(const Finance& finance) {
  FinanceInputs in;
  in.ordersPerDay = finance.ordersPerDay;
  in.operatingDaysPerMonth = widen(finance.operatingDaysPerMonth);
  in.averageTicketVnd = widen(finance.averageTicketVnd);
  in.promotionPercent = finance.promotionPercent;
  in.salesTaxPercent = finance.salesTaxPercent;
  in.deliverySharePercent = finance.deliverySharePercent;
  in.deliveryCommissionPercent = finance.deliveryCommissionPercent;
  in.paymentFeePercent = finance.paymentFeePercent;
  in.cogsPerOrderVnd = widen(finance.cogsPerOrderVnd);
  in.packagingPerOrderVnd = widen(finance.packagingPerOrderVnd);
  in.fixedCosts = finance.fixedCosts;
  return in;
}

FinanceResult<Contribution> computeContribution(const FinanceInputs& inputs) {
  InputCollector c;
  Contribution value = readContribution(inputs, c);
  return c.result(value);
}

FinanceResult<BreakEven> computeBreakEven(const FinanceInputs& inputs) {
  InputCollector c;
  const double days = readOperatingDays(inputs, c);
  const Contribution contribution = readContribution(inputs, c);
  const double fixed = c.fixedCosts(inputs.fixedCosts);
  if (c.hasIssues()) return c.result(BreakEven{});

  BreakEven out;
  out.fixedCostsVnd = fixed;
  out.contributionPerOrderVnd = contribution.contributionVnd;
  // No positive contribution: selling more never covers the fixed costs (and no division by 0).
  if (!(contribution.contributionVnd > 0)) return c.result(out);
  const double perMonth = fixed / contribution.contributionVnd;
  out.reachable = true;
  out.ordersPerMonth = std::ceil(perMonth);
  out.ordersPerDay = std::ceil(perMonth / days);
  out.revenuePerMonthVnd = out.ordersPerMonth * contribution.ticketAfterPromotionVnd;
  return c.result(out);
}

FinanceResult<MonthlyPnl> computeMonthlyPnl(const FinanceInputs& inputs) {
  InputCollector c;
  const double ordersPerDay = c.required(u"ordersPerDay", inputs.ordersPerDay, {0, {}, false});
  const double days = readOperatingDays(inputs, c);
  const Contribution k = readContribution(inputs, c);
  const double fixed = c.fixedCosts(inputs.fixedCosts);
  if (c.hasIssues()) return c.result(MonthlyPnl{});

  const double n = ordersPerDay * days;
  MonthlyPnl out;
  out.ordersPerMonth = n;
  out.grossRevenueVnd = roundHalfUp(n * k.ticketAfterPromotionVnd);
  out.revenueDeductionsVnd =
      roundHalfUp(n * (k.salesTaxVnd + k.deliveryCommissionVnd + k.paymentFeeVnd));
  out.variableCostsVnd = roundHalfUp(n * k.variableCostVnd);
  out.contributionVnd = roundHalfUp(n * k.contributionVnd);
  out.fixedCostsVnd = fixed;
  out.operatingProfitVnd = out.contributionVnd - fixed;
  return c.result(out);
}

double knownFixedCostsVnd(const QList<FixedCost>& rows) {
  double total = 0;
  for (const FixedCost& row : rows) {
    if (row.amountVnd) total += double(*row.amountVnd);
  }
  return total;
}

QString financeFieldLabel(QStringView field) {
  static const QList<std::pair<QStringView, QString>> labels = {
      {u"ordersPerDay", u"Số đơn mỗi ngày"_s},
      {u"operatingDaysPerMonth", u"Số ngày mở cửa mỗi tháng"_s},
      {u"averageTicketVnd", u"Giá trị trung bình mỗi đơn"_s},
      {u"promotionPercent", u"Khuyến mãi"_s},
      {u"salesTaxPercent", u"Thuế/phí tính trên doanh thu"_s},
      {u"deliverySharePercent", u"Tỷ lệ đơn giao hàng"_s},
      {u"deliveryCommissionPercent", u"Hoa hồng ứng dụng giao hàng"_s},
      {u"paymentFeePercent", u"Phí thanh toán"_s},
      {u"cogsPerOrderVnd", u"Giá vốn nguyên liệu mỗi đơn"_s},
      {u"packagingPerOrderVnd", u"Bao bì mỗi đơn"_s},
  };
  for (const auto& [name, label] : labels) {
    if (name == field) return label;
  }
  return field.toString();
}

}  // namespace brelmora

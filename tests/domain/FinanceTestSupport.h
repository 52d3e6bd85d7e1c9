#pragma once

#include "domain/finance/FinanceCalculators.h"

#include <QList>
#include <QString>

// Finance fixtures: the worked example of a 45 000 đ ticket with promotion, tax, delivery and
// card fees.
namespace brelmora::testing {

using namespace Qt::StringLiterals;

inline FixedCost fixedCost(const QString& id, const QString& category, std::optional<qint64> amount,
                           const QString& label = {}) {
  return {id, category, label.isEmpty() ? id : label, amount};
}

// The worked example's per-order assumptions and fixed costs, as stored (orders per day are
// each test's own): 22.462 đ left of each order, 55 million a month of fixed costs, so
// break-even is 82 orders a day.
inline void fillWorkedExample(Finance& f) {
  f.operatingDaysPerMonth = 30;
  f.averageTicketVnd = 45000;
  f.promotionPercent = 10;
  f.salesTaxPercent = 1.5;
  f.deliverySharePercent = 20;
  f.deliveryCommissionPercent = 25;
  f.paymentFeePercent = 1;
  f.cogsPerOrderVnd = 12000;
  f.packagingPerOrderVnd = 3000;
  f.fixedCosts = {fixedCost(u"rent"_s, u"RENT"_s, 25000000, u"Tiền thuê mặt bằng"_s),
                  fixedCost(u"staff"_s, u"PAYROLL"_s, 30000000, u"Lương nhân viên"_s)};
}

// The worked example as calculator inputs, at 100 orders a day.
inline FinanceInputs workedExample() {
  Finance f;
  fillWorkedExample(f);
  f.ordersPerDay = 100;
  return financeInputsOf(f);
}

}  // namespace brelmora::testing

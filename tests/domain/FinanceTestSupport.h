#pragma once

#include "domain/finance/FinanceCalculators.h"

#include <QList>
#include <QString>

// The worked example: a 45 000 đ ticket with promotion, tax, delivery and card fees.
namespace brelmora::testing {

using namespace Qt::StringLiterals;

inline FixedCost fixedCost(const QString& id, const QString& category, std::optional<qint64> amount,
                           const QString& label = {}) {
  return {id, category, label.isEmpty() ? id : label, amount};
}

inline FinanceInputs workedExample() {
  FinanceInputs in;
  in.ordersPerDay = 100;
  in.operatingDaysPerMonth = 30;
  in.averageTicketVnd = 45000;
  in.promotionPercent = 10;
  in.salesTaxPercent = 1.5;
  in.deliverySharePercent = 20;
  in.deliveryCommissionPercent = 25;
  in.paymentFeePercent = 1;
  in.cogsPerOrderVnd = 12000;
  in.packagingPerOrderVnd = 3000;
  in.fixedCosts = {fixedCost(u"rent"_s, u"RENT"_s, 25000000),
                   fixedCost(u"staff"_s, u"PAYROLL"_s, 30000000)};
  return in;
}

}  // namespace brelmora::testing

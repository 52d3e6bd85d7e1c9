#pragma once

#include "domain/finance/FinanceResult.h"
#include "domain/project/SectionRecords.h"

#include <QList>
#include <QString>

#include <optional>

// The per-order contribution, break-even and monthly P&L. Pure; never throw. Money results are
// whole đồng held as doubles (absurd inputs overflow to infinity rather than wrap).
namespace brelmora {

// The inputs the calculators read: the finance fields as stored, except that the variable costs
// may come from the menu (buildFinanceModel) and a scenario may have changed them.
struct FinanceInputs {
  std::optional<double> ordersPerDay;
  std::optional<double> operatingDaysPerMonth;
  std::optional<double> averageTicketVnd;
  std::optional<double> promotionPercent;
  std::optional<double> salesTaxPercent;
  std::optional<double> deliverySharePercent;
  std::optional<double> deliveryCommissionPercent;
  std::optional<double> paymentFeePercent;
  std::optional<double> cogsPerOrderVnd;
  std::optional<double> packagingPerOrderVnd;
  QList<FixedCost> fixedCosts;
};

// The stored fields as inputs (variable costs as entered by hand).
FinanceInputs financeInputsOf(const Finance& finance);

struct Contribution {
  double ticketAfterPromotionVnd = 0;
  double salesTaxVnd = 0;
  double deliveryCommissionVnd = 0;
  double paymentFeeVnd = 0;
  double netRevenueVnd = 0;
  double cogsVnd = 0;
  double packagingVnd = 0;
  double variableCostVnd = 0;
  double contributionVnd = 0;
};

struct BreakEven {
  bool reachable = false;  // status REACHABLE, else NO_BREAK_EVEN
  double fixedCostsVnd = 0;
  double contributionPerOrderVnd = 0;
  double ordersPerMonth = 0;      // whole; when reachable
  double ordersPerDay = 0;        // whole; when reachable
  double revenuePerMonthVnd = 0;  // when reachable
};

struct MonthlyPnl {
  double ordersPerMonth = 0;  // not rounded
  double grossRevenueVnd = 0;
  double revenueDeductionsVnd = 0;
  double variableCostsVnd = 0;
  double contributionVnd = 0;
  double fixedCostsVnd = 0;
  double operatingProfitVnd = 0;
};

FinanceResult<Contribution> computeContribution(const FinanceInputs& inputs);
FinanceResult<BreakEven> computeBreakEven(const FinanceInputs& inputs);
FinanceResult<MonthlyPnl> computeMonthlyPnl(const FinanceInputs& inputs);

// Sum of the fixed-cost rows that have an amount (0 when none has).
double knownFixedCostsVnd(const QList<FixedCost>& rows);

// FINANCE_FIELD_LABELS: the label of a per-order field, or the field name itself.
QString financeFieldLabel(QStringView field);

}  // namespace brelmora

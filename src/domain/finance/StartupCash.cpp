/*
 * Works out how much cash a project has after its startup costs and how long that cash lasts.
 * summarizeStartupCosts totals the cost rows. computeAvailableCash subtracts the setup spend (the
 * committed total minus the working-capital reserve) from capital. That figure feeds either
 * computeRunway for a flat monthly loss or simulateCash for a month-by-month ramp-up.
 */
#include "domain/finance/StartupCash.h"

#include "domain/Numeric.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace brelmora {

StartupSummary summarizeStartupCosts(const QList<StartupCost>& rows) {
  StartupSummary out;
  for (const StartupCost& row : rows) {
    // An actual amount takes precedence over the expected one. A row with neither is listed as
    // unknown and left out of every total and of knownCount.
    const std::optional<qint64> value = row.actualVnd ? row.actualVnd : row.expectedVnd;
    if (!value) {
      out.unknownCategories.append(row.category);
      continue;
    }
    ++out.knownCount;
    out.expectedTotalVnd += double(row.expectedVnd.value_or(0));
    out.actualTotalVnd += double(row.actualVnd.value_or(0));
    out.committedTotalVnd += double(*value);
    // The reserve counts in the committed total but is subtracted from the setup spend at the end,
    // so it stays part of the available cash.
    if (row.category == u"WORKING_CAPITAL_RESERVE") out.reserveVnd += double(*value);
    // Overrun comes only from rows that have both amounts, and it goes negative when spending came
    // in under the expected amount.
    if (row.expectedVnd && row.actualVnd) {
      out.overrunVnd += double(*row.actualVnd) - double(*row.expectedVnd);
    }
  }
  out.setupSpendVnd = out.committedTotalVnd - out.reserveVnd;
  return out;
}

AvailableCash computeAvailableCash(std::optional<qint64> capitalVnd,
                                   const StartupSummary& startup) {
  if (!capitalVnd) return {std::nullopt, u"MISSING_CAPITAL"_s};
  // With no known rows the result is MISSING_STARTUP_COSTS even when capital is set. A negative
  // difference is returned as it is.
  if (startup.knownCount == 0) return {std::nullopt, u"MISSING_STARTUP_COSTS"_s};
  return {double(*capitalVnd) - startup.setupSpendVnd, QString()};
}

Runway computeRunway(double availableCashVnd, double monthlyOperatingProfitVnd) {
  // The negated comparisons send NaN to NotBurning or NoCash. For example, cash of 120,000,000
  // with a monthly profit of -50,000,000 gives 2.4 months, rounded down to one decimal.
  if (!(monthlyOperatingProfitVnd < 0)) return {RunwayStatus::NotBurning, 0};
  if (!(availableCashVnd > 0)) return {RunwayStatus::NoCash, 0};
  return {RunwayStatus::Burning, floorToOneDecimal(availableCashVnd / -monthlyOperatingProfitVnd)};
}

QString runwayStatusCode(RunwayStatus status) {
  switch (status) {
    case RunwayStatus::NotBurning:
      return u"NOT_BURNING"_s;
    case RunwayStatus::NoCash:
      return u"NO_CASH"_s;
    case RunwayStatus::Burning:
      return u"BURNING"_s;
  }
  return {};
}

CashSimulation simulateCash(double availableCashVnd, double steadyMonthlyContributionVnd,
                            double monthlyFixedCostsVnd, const QList<double>& rampUpPercents,
                            int horizonMonths) {
  CashSimulation out;
  double cash = availableCashVnd;
  out.lowestCashVnd = cash;
  for (int m = 1; m <= horizonMonths; ++m) {
    // Months past the end of the ramp-up list run at 100%; with {50, 70, 85}, month 1 uses 50% and
    // month 4 onward uses 100%. Only the contribution is scaled, and fixed costs are charged in
    // full every month.
    const double volume = m - 1 < rampUpPercents.size() ? rampUpPercents[m - 1] : 100;
    const double net =
        roundHalfUp(steadyMonthlyContributionVnd * volume / 100) - monthlyFixedCostsVnd;
    cash += net;
    out.lowestCashVnd = std::min(out.lowestCashVnd, cash);
    out.months.append({m, volume, net, cash});
    // Records only the first month whose ending cash is below zero; ending at exactly 0 does not
    // count.
    if (cash < 0 && !out.runsOutInMonth) out.runsOutInMonth = m;
  }
  // For example, running out in month 3 covers 2 months, and never running out covers the whole
  // horizon.
  out.monthsCovered = out.runsOutInMonth ? *out.runsOutInMonth - 1 : horizonMonths;
  return out;
}

}  // namespace brelmora

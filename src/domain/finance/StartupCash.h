#pragma once

#include "domain/project/SectionRecords.h"

#include <QList>
#include <QString>

#include <optional>

// Startup costs, the cash left after them, the runway and the month-by-month cash simulation.
namespace brelmora {

struct StartupSummary {
  double expectedTotalVnd = 0;
  double actualTotalVnd = 0;
  double committedTotalVnd = 0;
  double reserveVnd = 0;
  double setupSpendVnd = 0;
  double overrunVnd = 0;
  int knownCount = 0;
  QList<QString> unknownCategories;
};

StartupSummary summarizeStartupCosts(const QList<StartupCost>& rows);

// Either valueVnd (may be negative) or reason MISSING_CAPITAL / MISSING_STARTUP_COSTS.
struct AvailableCash {
  std::optional<double> valueVnd;
  QString reason;  // empty when valueVnd is set
};

AvailableCash computeAvailableCash(std::optional<qint64> capitalVnd, const StartupSummary& startup);

enum class RunwayStatus { NotBurning, NoCash, Burning };

struct Runway {
  RunwayStatus status = RunwayStatus::NotBurning;
  double months = 0;  // NO_CASH: 0; BURNING: one decimal, rounded down
};

Runway computeRunway(double availableCashVnd, double monthlyOperatingProfitVnd);

// RUNWAY status code as written in reports: NOT_BURNING, NO_CASH, BURNING.
QString runwayStatusCode(RunwayStatus status);

struct CashMonth {
  int month = 0;
  double volumePercent = 0;
  double netCashFlowVnd = 0;
  double endingCashVnd = 0;
};

struct CashSimulation {
  QList<CashMonth> months;
  int monthsCovered = 0;
  std::optional<int> runsOutInMonth;
  double lowestCashVnd = 0;
};

inline constexpr int kCashHorizonMonths = 24;

CashSimulation simulateCash(double availableCashVnd, double steadyMonthlyContributionVnd,
                            double monthlyFixedCostsVnd, const QList<double>& rampUpPercents,
                            int horizonMonths);

}  // namespace brelmora

#pragma once

#include "domain/project/Project.h"

#include <QDate>
#include <QString>

#include <optional>

// The first ninety days after the real opening, and the weekly ledger's ratios.
namespace brelmora {

struct NinetyDayPhase {
  QString id;  // SURVIVE, STABILIZE, OPTIMIZE, IMPROVE
  QString label;
  int fromDay = 0;
  int toDay = 0;
  QString focus;
};

const QList<NinetyDayPhase>& ninetyDayPhases();

struct NinetyDayStatus {
  QString status = QStringLiteral("NOT_STARTED");  // NOT_STARTED, ACTIVE, COMPLETED
  std::optional<int> day;                          // 1..90 while ACTIVE
  std::optional<QString> phase;                    // while ACTIVE
};

inline constexpr int kFirstDays = 90;

NinetyDayStatus ninetyDayStatus(const std::optional<QString>& openedAt, const QDate& today);

struct WeeklyRatios {
  std::optional<double> averageTicketVnd;
  std::optional<double> cogsPercent;  // one decimal
  std::optional<double> laborPercent;
  std::optional<double> wastePercent;
};

WeeklyRatios weeklyRatios(const WeeklyMetric& week);

// "32,5%", or "—" for an unknown ratio.
QString percentText(std::optional<double> percent);

}  // namespace brelmora

#pragma once

#include "domain/finance/FinanceCalculators.h"
#include "domain/project/Codes.h"
#include "domain/project/Project.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What a candidate site's own figures say: rents per m² and per seat, traffic per hour, the
// break-even and payback with this site's rent, the evidence checklist and the risks. Pure;
// nothing here throws or writes.
namespace brelmora {

// Codes of siteMetrics' results.
namespace sitecodes {
inline constexpr auto kUsableArea = u"USABLE_AREA";
inline constexpr auto kFloorArea = u"FLOOR_AREA";
inline constexpr auto kUnknown = u"UNKNOWN";
inline constexpr auto kReachable = u"REACHABLE";
inline constexpr auto kNoBreakEven = u"NO_BREAK_EVEN";
inline constexpr auto kWeekday = u"WEEKDAY";
inline constexpr auto kWeekend = u"WEEKEND";
inline constexpr auto kObserved = u"OBSERVED";
}  // namespace sitecodes

struct RentPerM2 {
  std::optional<double> value;        // whole đồng per m²
  std::optional<QString> basis;       // USABLE_AREA, FLOOR_AREA; null without rent or area
  std::optional<QString> provenance;  // only with a value
};

struct RentPerSeat {
  std::optional<double> value;  // whole đồng per seat
  std::optional<QString> provenance;
};

struct TrafficRates {
  double pedestrian = 0;
  double motorbike = 0;
  double car = 0;
};

// The counted sessions of one day type that have active minutes.
struct DayTraffic {
  int sessions = 0;
  double minutes = 0;
  TrafficRates perHour;  // whole numbers
  QString provenance = QStringLiteral("OBSERVED");
};

struct TrafficSummary {
  std::optional<DayTraffic> weekday;
  std::optional<DayTraffic> weekend;
};

struct SiteBreakEven {
  QString status = QStringLiteral("UNKNOWN");  // UNKNOWN, REACHABLE, NO_BREAK_EVEN
  std::optional<double> ordersPerDay;          // REACHABLE only
  std::optional<double> fixedCostsVnd;         // REACHABLE and NO_BREAK_EVEN
};

struct SiteEvidence {
  int completed = 0;
  int total = 12;
  QStringList missing;  // unmet item codes in checklist order
};

struct SiteRisk {
  QString code;
  QString message;
  bool operator==(const SiteRisk&) const = default;
};

struct SiteMetrics {
  RentPerM2 rentPerM2;
  RentPerSeat rentPerSeat;
  TrafficSummary traffic;
  SiteBreakEven breakEven;
  std::optional<double> paybackMonths;  // one decimal, rounded up
  SiteEvidence evidence;
  QList<SiteRisk> risks;
};

struct SiteMetricsOptions {
  std::optional<double> setupSpendVnd;
};

// The evidence checklist: RENT "Tiền thuê" … COMPETITORS "Đối thủ xung quanh", in order.
const CodeList& siteEvidenceItems();

// The least certain of the tags; null when any is missing; VERIFIED for an empty list.
std::optional<QString> weakestProvenance(const QList<std::optional<QString>>& tags);

// The site's recorded source of one of its figures ("rentVnd", "floorAreaM2"…), or null.
std::optional<QString> fieldProvenanceOf(const Site& site, QStringView field);

// Per-hour rates by day type over the sessions with active minutes (finished or not).
TrafficSummary trafficSummary(const QList<TrafficSession>& sessions);

// The inputs with every RENT fixed cost replaced by one "site-rent" row of this amount.
FinanceInputs withSiteRent(const FinanceInputs& inputs, qint64 rentVnd);

// inputs null: no finance plan to compare with (break-even UNKNOWN, no payback).
SiteMetrics siteMetrics(const Site& site, const FinanceInputs* inputs,
                        const SiteMetricsOptions& options = {});

}  // namespace brelmora

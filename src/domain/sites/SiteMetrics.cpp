/*
 * Derives a site's metrics from its own fields and, when given, the finance plan. siteMetrics
 * first computes rent per area and per seat and per-hour traffic by day type. With inputs and a
 * rent, it puts the site's rent into the plan to get the break-even and payback. Evidence and
 * risks come last because they read the traffic, the break-even and the payback already set.
 * Per-field provenance tags are combined so that a derived figure is only as certain as its
 * weakest input.
 */
#include "domain/sites/SiteMetrics.h"

#include "domain/Numeric.h"
#include "domain/format/Display.h"
#include "domain/sites/SiteTexts.h"

#include <cmath>
#include <cstdint>

namespace brelmora {

using namespace Qt::StringLiterals;

namespace {

struct AreaBasis {
  double areaM2 = 0;
  QString basis;
  QStringView field;
};

// Usable area is preferred; an area counts only when positive, so a recorded 0 falls back to the
// floor area, and neither leaves rent per m² empty.
std::optional<AreaBasis> areaBasis(const Site& site) {
  if (site.usableAreaM2 && *site.usableAreaM2 > 0)
    return AreaBasis{*site.usableAreaM2, QString::fromUtf16(sitecodes::kUsableArea),
                     u"usableAreaM2"};
  if (site.floorAreaM2 && *site.floorAreaM2 > 0)
    return AreaBasis{*site.floorAreaM2, QString::fromUtf16(sitecodes::kFloorArea), u"floorAreaM2"};
  return std::nullopt;
}

RentPerM2 rentPerM2Of(const Site& site) {
  RentPerM2 out;
  if (!site.rentVnd) return out;
  const auto area = areaBasis(site);
  if (!area) return out;
  out.basis = area->basis;
  // Example: 12,000,000 đ over 60 m² of usable area gives 200,000 with basis USABLE_AREA.
  out.value = roundHalfUp(double(*site.rentVnd) / area->areaM2);
  // Null unless both the rent and the chosen area field have a known recorded source.
  out.provenance = weakestProvenance(
      {fieldProvenanceOf(site, u"rentVnd"), fieldProvenanceOf(site, area->field)});
  return out;
}

RentPerSeat rentPerSeatOf(const Site& site) {
  RentPerSeat out;
  // Zero seats leave the value null instead of dividing by zero; 12,000,000 đ for 40 seats gives
  // 300,000.
  if (!site.rentVnd || !site.estimatedSeats || *site.estimatedSeats == 0) return out;
  out.value = roundHalfUp(double(*site.rentVnd) / double(*site.estimatedSeats));
  out.provenance = weakestProvenance(
      {fieldProvenanceOf(site, u"rentVnd"), fieldProvenanceOf(site, u"estimatedSeats")});
  return out;
}

std::optional<DayTraffic> dayTraffic(const QList<TrafficSession>& sessions, QStringView dayType) {
  DayTraffic out;
  double pedestrians = 0;
  double motorbikes = 0;
  double cars = 0;
  for (const auto& session : sessions) {
    // The negated comparison also skips sessions whose minutes are NaN, not just zero or negative
    // ones.
    if (session.dayType != dayType || !(session.activeMinutes > 0)) continue;
    ++out.sessions;
    out.minutes += session.activeMinutes;
    pedestrians += session.counts.pedestrian;
    motorbikes += session.counts.motorbike;
    cars += session.counts.car;
  }
  if (out.sessions == 0) return std::nullopt;
  // Rates are total counts over total minutes, not an average of per-session rates: 90 and 60
  // pedestrians over 30 + 30 minutes give 150 per hour.
  out.perHour = {roundHalfUp(pedestrians * 60 / out.minutes),
                 roundHalfUp(motorbikes * 60 / out.minutes), roundHalfUp(cars * 60 / out.minutes)};
  return out;
}

// ceil(10 · spend / profit) / 10, exactly for whole đồng (profit > 0).
double paybackOf(double spendVnd, double profitVnd) {
  constexpr double kExactLimit = 9.0e17;  // 10 · spend stays inside int64
  // The integer path keeps a floating quotient that lands just above a tenth from being rounded up
  // by an extra 0.1; inputs that are not whole, or are very large, fall back to ceilToOneDecimal.
  // A whole, positive profit is at least 1, so the division is defined.
  if (std::abs(spendVnd) < kExactLimit && std::trunc(spendVnd) == spendVnd &&
      profitVnd < kExactLimit && std::trunc(profitVnd) == profitVnd) {
    const auto numerator = std::int64_t(spendVnd) * 10;
    const auto profit = std::int64_t(profitVnd);
    auto quotient = numerator / profit;
    // A negative numerator already truncates upward, so only a positive remainder needs the
    // increment. Example: a spend of 500,000,000 and a profit of 60,000,000 give 5,000,000,000 /
    // 60,000,000 = 83 with remainder 20,000,000, so 84, that is 8.4 months.
    if (numerator % profit > 0) ++quotient;  // C++ division truncates towards zero
    return double(quotient) / 10.0;
  }
  return ceilToOneDecimal(spendVnd / profitVnd);
}

bool hasText(const std::optional<QString>& text) {
  return text && !text->trimmed().isEmpty();
}

SiteEvidence evidenceOf(const Site& site, const TrafficSummary& traffic) {
  // Any recorded entry counts as inspected, whatever its status.
  const bool inspected[] = {
      findKey(site.inspection, u"ELECTRICITY") != nullptr,
      findKey(site.inspection, u"WATER_SUPPLY") != nullptr &&
          findKey(site.inspection, u"DRAINAGE") != nullptr,
  };
  // Must keep the same order and count as siteEvidenceItems(), because the loop below pairs them
  // by position.
  const bool met[] = {
      site.rentVnd.has_value(),
      site.depositVnd.has_value() || site.lease.depositMonths.has_value(),
      site.usableAreaM2.has_value() || site.floorAreaM2.has_value(),
      site.estimatedSeats.has_value(),
      site.parkingCapacity.has_value() || hasText(site.parkingNotes),
      traffic.weekday.has_value(),
      traffic.weekend.has_value(),
      inspected[0],
      inspected[1],
      site.lease.termMonths.has_value() && site.lease.escalationPercentPerYear.has_value(),
      site.lease.ownershipVerified,
      !site.competitors.isEmpty(),
  };
  SiteEvidence out;
  const auto& items = siteEvidenceItems().entries();
  out.total = int(items.size());
  for (qsizetype i = 0; i < items.size(); ++i) {
    if (met[i])
      ++out.completed;
    else
      out.missing.append(items[i].code);
  }
  return out;
}

QList<SiteRisk> risksOf(const Site& site, const SiteMetrics& metrics) {
  QList<SiteRisk> risks;
  for (const auto& [category, item] : site.inspection) {
    // Only entries with status ISSUE become risks; the trimmed note follows a colon when there is
    // one.
    if (item.status != u"ISSUE") continue;
    QString message = u"Kiểm tra "_s + inspectionMessageLabel(category) + u" có vấn đề"_s;
    if (hasText(item.note)) message += u": "_s + item.note->trimmed();
    risks.append({u"INSPECTION_ISSUE"_s, message + u'.'});
  }
  if (!site.lease.ownershipVerified)
    risks.append({u"OWNERSHIP_NOT_VERIFIED"_s,
                  u"Chưa xem giấy tờ chứng minh người cho thuê có quyền cho thuê."_s});
  if (site.lease.renovationAllowed == false)
    risks.append({u"RENOVATION_NOT_ALLOWED"_s, u"Hợp đồng không cho phép cải tạo."_s});
  if (metrics.breakEven.status == sitecodes::kNoBreakEven)
    risks.append(
        {u"NO_BREAK_EVEN"_s,
         u"Với tiền thuê này và giả định tài chính hiện tại, mỗi đơn không đủ bù chi phí."_s});
  // Example: a 6-month term against a payback of 8.4 months raises the risk; equal values do not.
  if (metrics.paybackMonths && site.lease.termMonths &&
      double(*site.lease.termMonths) < *metrics.paybackMonths) {
    risks.append(
        {u"LEASE_SHORTER_THAN_PAYBACK"_s,
         u"Thời hạn thuê %1 tháng ngắn hơn thời gian ước tính hoàn vốn %2 tháng."_s.arg(
             QString::number(*site.lease.termMonths), formatNumber(*metrics.paybackMonths))});
  }
  return risks;
}

}  // namespace

const CodeList& siteEvidenceItems() {
  static const CodeList list{
      {u"RENT"_s, u"Tiền thuê"_s},
      {u"DEPOSIT"_s, u"Tiền cọc"_s},
      {u"AREA"_s, u"Diện tích"_s},
      {u"SEATS"_s, u"Số chỗ ngồi"_s},
      {u"PARKING"_s, u"Chỗ để xe"_s},
      {u"WEEKDAY_TRAFFIC"_s, u"Đếm lưu lượng ngày thường"_s},
      {u"WEEKEND_TRAFFIC"_s, u"Đếm lưu lượng cuối tuần"_s},
      {u"ELECTRICITY"_s, u"Kiểm tra điện"_s},
      {u"WATER_DRAINAGE"_s, u"Kiểm tra cấp, thoát nước"_s},
      {u"LEASE_TERMS"_s, u"Thời hạn và mức tăng giá thuê"_s},
      {u"OWNERSHIP"_s, u"Giấy tờ quyền cho thuê"_s},
      {u"COMPETITORS"_s, u"Đối thủ xung quanh"_s},
  };
  return list;
}

std::optional<QString> weakestProvenance(const QList<std::optional<QString>>& tags) {
  const auto& order = provenances();
  // Tags rank by their position in provenances(), a later index being weaker, and the largest
  // index seen wins; an empty list keeps index 0.
  qsizetype weakest = 0;  // VERIFIED
  for (const auto& tag : tags) {
    // One missing tag makes the whole combination unknown.
    if (!tag) return std::nullopt;
    const auto index = order.indexOf(*tag);
    if (index < 0) return std::nullopt;  // an unknown tag is no known source
    weakest = std::max(weakest, index);
  }
  return order.entries()[weakest].code;
}

std::optional<QString> fieldProvenanceOf(const Site& site, QStringView field) {
  const auto* tag = findKey(site.fieldProvenance, field);
  return tag ? std::optional<QString>(*tag) : std::nullopt;
}

TrafficSummary trafficSummary(const QList<TrafficSession>& sessions) {
  return {dayTraffic(sessions, sitecodes::kWeekday), dayTraffic(sessions, sitecodes::kWeekend)};
}

FinanceInputs withSiteRent(const FinanceInputs& inputs, qint64 rentVnd) {
  FinanceInputs out = inputs;
  out.fixedCosts.clear();
  for (const auto& row : inputs.fixedCosts) {
    // Example: rows RENT a, b of another category, and RENT c become b followed by one site-rent
    // row holding the site's amount; the other rows keep their order.
    if (row.category != u"RENT") out.fixedCosts.append(row);
  }
  out.fixedCosts.append({u"site-rent"_s, u"RENT"_s, u"Tiền thuê mặt bằng"_s, rentVnd});
  return out;
}

SiteMetrics siteMetrics(const Site& site, const FinanceInputs* inputs,
                        const SiteMetricsOptions& options) {
  SiteMetrics out;
  out.rentPerM2 = rentPerM2Of(site);
  out.rentPerSeat = rentPerSeatOf(site);
  out.traffic = trafficSummary(site.trafficSessions);
  // Without inputs or a rent, the break-even stays UNKNOWN and there is no payback.
  if (inputs && site.rentVnd) {
    const FinanceInputs withRent = withSiteRent(*inputs, *site.rentVnd);
    const auto breakEven = computeBreakEven(withRent);
    // A failed calculation also leaves the status UNKNOWN and fixedCostsVnd unset.
    if (breakEven.ok()) {
      out.breakEven.fixedCostsVnd = breakEven.value->fixedCostsVnd;
      if (breakEven.value->reachable) {
        out.breakEven.status = QString::fromUtf16(sitecodes::kReachable);
        out.breakEven.ordersPerDay = breakEven.value->ordersPerDay;
      } else {
        out.breakEven.status = QString::fromUtf16(sitecodes::kNoBreakEven);
      }
    }
    const auto pnl = computeMonthlyPnl(withRent);
    // Payback needs a positive monthly operating profit and a nonzero setup spend, which also
    // gives paybackOf a positive divisor.
    if (pnl.ok() && pnl.value->operatingProfitVnd > 0 && options.setupSpendVnd &&
        *options.setupSpendVnd != 0)
      out.paybackMonths = paybackOf(*options.setupSpendVnd, pnl.value->operatingProfitVnd);
  }
  out.evidence = evidenceOf(site, out.traffic);
  // Runs last because risksOf reads the break-even and payback already stored in out.
  out.risks = risksOf(site, out);
  return out;
}

}  // namespace brelmora

/*
 * Builds a side-by-side table for one to four sites and formats its cells. compareSites computes
 * each site's metrics once, then calls every row's cell function with each site and its metrics,
 * so cells line up with sites by index. A cell holds an optional value, a provenance tag (the
 * field's recorded source, OBSERVED or ESTIMATE) and a detail string that comparisonCellText reads
 * to pick its wording.
 */
#include "domain/sites/SiteComparison.h"

#include "domain/format/Display.h"

#include <functional>

namespace brelmora {

using namespace Qt::StringLiterals;

namespace {

using CellOf = std::function<ComparisonCell(const Site&, const SiteMetrics&)>;

std::optional<double> valueOf(const std::optional<qint64>& value) {
  return value ? std::optional<double>(double(*value)) : std::nullopt;
}

// The cell of a figure with its recorded source; no source is shown for an unknown figure.
ComparisonCell sourced(const Site& site, std::optional<double> value, QStringView field) {
  if (!value) return {};
  return {value, fieldProvenanceOf(site, field), std::nullopt};
}

ComparisonCell observed(std::optional<double> value) {
  if (!value) return {};
  return {value, u"OBSERVED"_s, std::nullopt};
}

// rate picks one per-hour figure; a day without traffic data gives an unknown cell.
ComparisonCell trafficCell(const std::optional<DayTraffic>& day, double TrafficRates::*rate) {
  return observed(day ? std::optional<double>((*day).perHour.*rate) : std::nullopt);
}

ComparisonCell areaCell(const Site& site) {
  // Usable area is preferred and tagged "usable" so the text adds a suffix; otherwise floor area,
  // untagged.
  if (site.usableAreaM2) {
    auto cell = sourced(site, site.usableAreaM2, u"usableAreaM2");
    cell.detail = u"usable"_s;
    return cell;
  }
  return sourced(site, site.floorAreaM2, u"floorAreaM2");
}

ComparisonCell breakEvenCell(const SiteMetrics& metrics) {
  // A reachable break-even is an estimate, no break-even sets detail "none", shown as "Không có",
  // and any other status gives an empty cell, shown as "Chưa biết".
  if (metrics.breakEven.status == sitecodes::kReachable)
    return {metrics.breakEven.ordersPerDay, u"ESTIMATE"_s, std::nullopt};
  if (metrics.breakEven.status == sitecodes::kNoBreakEven)
    return {std::nullopt, std::nullopt, u"none"_s};
  return {};
}

ComparisonCell risksCell(const SiteMetrics& metrics) {
  QStringList messages;
  for (const auto& risk : metrics.risks)
    messages.append(risk.message);
  // Always has a value, the number of risks, with their messages one per line; no risks gives 0.
  return {double(metrics.risks.size()), std::nullopt, messages.join(u'\n')};
}

const QList<std::pair<QString, CellOf>>& rowCells() {
  // Rows follow this list's order, and its keys match comparisonRows one for one, so a new row
  // needs an entry in both.
  static const QList<std::pair<QString, CellOf>> cells{
      {u"rent"_s, [](const Site& s,
                     const SiteMetrics&) { return sourced(s, valueOf(s.rentVnd), u"rentVnd"); }},
      {u"area"_s, [](const Site& s, const SiteMetrics&) { return areaCell(s); }},
      {u"seats"_s,
       [](const Site& s, const SiteMetrics&) {
         return sourced(s, valueOf(s.estimatedSeats), u"estimatedSeats");
       }},
      {u"parking"_s,
       [](const Site& s, const SiteMetrics&) {
         return sourced(s, valueOf(s.parkingCapacity), u"parkingCapacity");
       }},
      {u"weekdayPedestrians"_s,
       [](const Site&, const SiteMetrics& m) {
         return trafficCell(m.traffic.weekday, &TrafficRates::pedestrian);
       }},
      {u"weekendPedestrians"_s,
       [](const Site&, const SiteMetrics& m) {
         return trafficCell(m.traffic.weekend, &TrafficRates::pedestrian);
       }},
      {u"weekdayMotorbikes"_s,
       [](const Site&, const SiteMetrics& m) {
         return trafficCell(m.traffic.weekday, &TrafficRates::motorbike);
       }},
      {u"competitors"_s,
       [](const Site& s, const SiteMetrics&) {
         // No recorded competitors counts as unknown, not zero.
         return observed(s.competitors.isEmpty() ? std::nullopt
                                                 : std::optional<double>(s.competitors.size()));
       }},
      {u"rentPerM2"_s,
       [](const Site&, const SiteMetrics& m) {
         return ComparisonCell{m.rentPerM2.value, m.rentPerM2.provenance, std::nullopt};
       }},
      {u"rentPerSeat"_s,
       [](const Site&, const SiteMetrics& m) {
         return ComparisonCell{m.rentPerSeat.value, m.rentPerSeat.provenance, std::nullopt};
       }},
      {u"breakEvenPerDay"_s, [](const Site&, const SiteMetrics& m) { return breakEvenCell(m); }},
      {u"evidence"_s,
       [](const Site&, const SiteMetrics& m) {
         // The value is the completed count and the detail the total as text, read back as "7/12".
         return ComparisonCell{double(m.evidence.completed), std::nullopt,
                               QString::number(m.evidence.total)};
       }},
      {u"risks"_s, [](const Site&, const SiteMetrics& m) { return risksCell(m); }},
  };
  return cells;
}

}  // namespace

const CodeList& comparisonRows() {
  static const CodeList list{
      {u"rent"_s, u"Tiền thuê/tháng"_s},
      {u"area"_s, u"Diện tích (m²)"_s},
      {u"seats"_s, u"Số chỗ ngồi"_s},
      {u"parking"_s, u"Chỗ để xe"_s},
      {u"weekdayPedestrians"_s, u"Người đi bộ/giờ (ngày thường)"_s},
      {u"weekendPedestrians"_s, u"Người đi bộ/giờ (cuối tuần)"_s},
      {u"weekdayMotorbikes"_s, u"Xe máy/giờ (ngày thường)"_s},
      {u"competitors"_s, u"Đối thủ đã ghi nhận"_s},
      {u"rentPerM2"_s, u"Tiền thuê/m²"_s},
      {u"rentPerSeat"_s, u"Tiền thuê/chỗ ngồi"_s},
      {u"breakEvenPerDay"_s, u"Hòa vốn (đơn/ngày)"_s},
      {u"evidence"_s, u"Bằng chứng đã có"_s},
      {u"risks"_s, u"Rủi ro cần xem"_s},
  };
  return list;
}

SiteComparison compareSites(const QList<const Site*>& sites, const FinanceInputs* inputs,
                            const SiteMetricsOptions& options) {
  SiteComparison out;
  // An empty list or more than kMaxComparedSites sites leaves ok false with a reason and no rows.
  if (sites.isEmpty()) {
    out.reason = u"NO_SITES"_s;
    return out;
  }
  if (sites.size() > kMaxComparedSites) {
    out.reason = u"TOO_MANY_SITES"_s;
    return out;
  }
  out.ok = true;
  out.sites = sites;
  // metrics[i] belongs to sites[i], and the row cells rely on that pairing.
  for (const Site* site : sites)
    out.metrics.append(siteMetrics(*site, inputs, options));
  for (const auto& [key, cellOf] : rowCells()) {
    ComparisonRow row{key, {}};
    for (qsizetype i = 0; i < sites.size(); ++i)
      row.cells.append(cellOf(*sites[i], out.metrics[i]));
    out.rows.append(std::move(row));
  }
  return out;
}

QString comparisonCellText(QStringView rowKey, const ComparisonCell& cell) {
  // Evidence and risks come first because their cells always carry a value.
  if (rowKey == u"evidence")
    return formatNumber(cell.value.value_or(0)) + u'/' + cell.detail.value_or(QString());
  if (rowKey == u"risks")
    return cell.value.value_or(0) == 0 ? u"Không có"_s : formatNumber(*cell.value);
  // Any other row without a value reads "Không có" only when detail is "none".
  if (!cell.value) return cell.detail == u"none" ? u"Không có"_s : u"Chưa biết"_s;
  if (rowKey == u"rent" || rowKey == u"rentPerM2" || rowKey == u"rentPerSeat")
    return formatVnd(cell.value);
  if (rowKey == u"area" && cell.detail == u"usable")
    return formatNumber(*cell.value) + u" (sử dụng)"_s;
  return formatNumber(*cell.value);
}

}  // namespace brelmora

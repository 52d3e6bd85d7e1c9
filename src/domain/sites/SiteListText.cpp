/*
 * Formats the short texts of site cards and the project page's site facts. Raw site fields pass
 * through the shared formatters, and siteCardText runs siteMetrics without setup spend to get a
 * card's break-even, evidence count and risk count.
 */
#include "domain/sites/SiteListText.h"

#include "domain/format/Display.h"
#include "domain/project/Codes.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// Whole-number figures are widened because the formatters take optional doubles.
std::optional<double> asDouble(const std::optional<qint64>& value) {
  return value ? std::optional<double>(double(*value)) : std::nullopt;
}

// A figure with a recorded source becomes its text, " · " and that source's label.
QString withSource(const Site& site, QStringView field, const QString& text) {
  const std::optional<QString> source = fieldProvenanceOf(site, field);
  return source ? text + u" · "_s + provenances().label(*source) : text;
}

}  // namespace

QString siteAddressLine(const Site& site) {
  QStringList parts;
  // Each part is trimmed, and absent or blank parts are skipped, so an address with no area shows
  // alone.
  for (const std::optional<QString>& part : {site.address, site.area}) {
    if (part && !part->trimmed().isEmpty()) parts.append(part->trimmed());
  }
  return parts.isEmpty() ? u"Chưa có địa chỉ"_s : parts.join(u", "_s);
}

QString siteAreaText(const Site& site) {
  // The usable area wins whenever it is recorded, even as 0, unlike the rent-per-m² basis, which
  // needs a positive area.
  return formatQuantity(site.usableAreaM2 ? site.usableAreaM2 : site.floorAreaM2, u"m²"_s);
}

QString siteBreakEvenShort(const SiteBreakEven& breakEven) {
  if (breakEven.status == sitecodes::kReachable && breakEven.ordersPerDay)
    return formatNumber(*breakEven.ordersPerDay) + u" đơn/ngày"_s;
  return u"Chưa tính được"_s;
}

QString siteEvidenceCount(const SiteEvidence& evidence) {
  return QString::number(evidence.completed) + u'/' + QString::number(evidence.total);
}

SiteCardText siteCardText(const Site& site, const FinanceInputs* inputs, bool active) {
  // Empty options mean no setup spend, so paybackMonths stays null and the lease-versus-payback
  // risk never counts here.
  const SiteMetrics metrics = siteMetrics(site, inputs, {});
  return {site.id,
          site.name,
          active,
          siteAddressLine(site),
          formatVnd(asDouble(site.rentVnd)),
          siteAreaText(site),
          siteBreakEvenShort(metrics.breakEven),
          siteEvidenceCount(metrics.evidence),
          int(metrics.risks.size())};
}

QList<SiteFact> siteProjectFacts(const Site& site) {
  return {
      {u"Tiền thuê/tháng"_s, withSource(site, u"rentVnd", formatVnd(asDouble(site.rentVnd)))},
      {u"Tiền cọc"_s, withSource(site, u"depositVnd", formatVnd(asDouble(site.depositVnd)))},
      {u"Số tầng"_s, withSource(site, u"floors", formatQuantity(asDouble(site.floors), {}))},
      {u"Mặt tiền"_s, withSource(site, u"frontageM", formatQuantity(site.frontageM, u"m"_s))},
      {u"Chỗ ngồi"_s,
       withSource(site, u"estimatedSeats", formatQuantity(asDouble(site.estimatedSeats), {}))},
  };
}

}  // namespace brelmora

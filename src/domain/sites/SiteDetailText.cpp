/*
 * Converts between a site's stored figures and the texts of its detail page. siteFigure and
 * setSiteFigure give one double-valued view, chosen by a string key, over fields that are partly
 * whole numbers and partly decimals. The coordinate and distance parsers turn typed text into a
 * NumberInput that holds either a value or a message. The remaining functions turn competitor data
 * and computed metrics into display strings through the shared formatters.
 */
#include "domain/sites/SiteDetailText.h"

#include "domain/format/Display.h"
#include "domain/project/Codes.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

constexpr int kCoordinateDecimals = 6;

bool isAsciiDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// Widens a whole-number field so that all figures can be read as doubles; an absent value stays
// absent.
std::optional<double> fromWhole(const std::optional<qint64>& value) {
  return value ? std::optional<double>(double(*value)) : std::nullopt;
}

// Converts back by truncating toward zero, so 12.7 is stored as 12 and -3.9 as -3.
std::optional<qint64> toWhole(std::optional<double> value) {
  return value ? std::optional<qint64>(qint64(*value)) : std::nullopt;
}

}  // namespace

// Keys match exactly and case-sensitively; whole-number fields come back widened, decimal fields
// as stored.
std::optional<double> siteFigure(const Site& site, QStringView key) {
  if (key == u"rentVnd") return fromWhole(site.rentVnd);
  if (key == u"depositVnd") return fromWhole(site.depositVnd);
  if (key == u"floorAreaM2") return site.floorAreaM2;
  if (key == u"usableAreaM2") return site.usableAreaM2;
  if (key == u"frontageM") return site.frontageM;
  if (key == u"floors") return fromWhole(site.floors);
  if (key == u"estimatedSeats") return fromWhole(site.estimatedSeats);
  if (key == u"parkingCapacity") return fromWhole(site.parkingCapacity);
  return std::nullopt;
}

// An unknown key leaves the site untouched; a null value clears the matching field.
void setSiteFigure(Site& site, QStringView key, std::optional<double> value) {
  if (key == u"rentVnd") site.rentVnd = toWhole(value);
  if (key == u"depositVnd") site.depositVnd = toWhole(value);
  if (key == u"floorAreaM2") site.floorAreaM2 = value;
  if (key == u"usableAreaM2") site.usableAreaM2 = value;
  if (key == u"frontageM") site.frontageM = value;
  if (key == u"floors") site.floors = toWhole(value);
  if (key == u"estimatedSeats") site.estimatedSeats = toWhole(value);
  if (key == u"parkingCapacity") site.parkingCapacity = toWhole(value);
}

NumberInput parseCoordinateInput(const QString& text) {
  // simplified() turns every whitespace run into one space and trims the ends, so removing spaces
  // then drops all whitespace: " - 21, 5 " becomes "-21,5".
  QString compact = text.simplified().remove(u' ');
  if (compact.isEmpty()) return {};
  const QString notADegree = u"Nhập độ thập phân, ví dụ 21,028511"_s;
  bool negative = false;
  // The sign is stripped before the scan, so the scan only has to accept digits and one separator;
  // a second minus is then rejected as a stray character.
  if (compact.startsWith(u'-') || compact.startsWith(QChar(0x2212))) {
    negative = true;
    compact.remove(0, 1);
  }
  qsizetype separator = -1;
  for (qsizetype i = 0; i < compact.size(); ++i) {
    const QChar c = compact[i];
    if (c == u'.' || c == u',') {
      if (separator >= 0) return {std::nullopt, notADegree};
      separator = i;
    } else if (!isAsciiDigit(c)) {
      return {std::nullopt, notADegree};
    }
  }
  const qsizetype wholeDigits = separator < 0 ? compact.size() : separator;
  const qsizetype decimals = separator < 0 ? 0 : compact.size() - separator - 1;
  // Rejects a missing whole part (",5") and a trailing separator ("21,").
  if (wholeDigits == 0 || (separator >= 0 && decimals == 0)) return {std::nullopt, notADegree};
  if (decimals > kCoordinateDecimals) return {std::nullopt, u"Tối đa 6 chữ số thập phân"_s};
  if (separator >= 0) compact[separator] = u'.';
  const double magnitude = compact.toDouble();
  // The sign is not applied to zero, so "-0,0" reads as plain 0 rather than negative zero.
  return {negative && magnitude != 0.0 ? -magnitude : magnitude, QString()};
}

QString coordinateText(std::optional<double> degrees) {
  if (!degrees) return {};
  // The shortest text that reads back as the same number, never in exponent form.
  QString text = QString::number(*degrees, 'f', QLocale::FloatingPointShortest);
  // 21.028511 becomes "21,028511", a form parseCoordinateInput reads back.
  return text.replace(u'.', u',');
}

NumberInput parseCompetitorDistance(const QString& text) {
  QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return {};
  // Every comma becomes a dot, so "1,5" reads as 1.5, while "1.234,5" turns into "1.234.5" and is
  // rejected.
  trimmed.replace(u',', u'.');
  bool ok = false;
  const double value = trimmed.toDouble(&ok);
  if (!ok || !std::isfinite(value) || value < 0)
    return {std::nullopt, u"Khoảng cách phải là số mét không âm."_s};
  return {value, QString()};
}

QStringList competitorDetails(const Competitor& competitor) {
  QStringList parts;
  // Each part is added only when present and non-empty, so the list can be empty.
  if (competitor.distanceM) parts.append(formatQuantity(competitor.distanceM, u"m"_s));
  if (competitor.priceNote && !competitor.priceNote->isEmpty()) parts.append(*competitor.priceNote);
  // The label is looked up even when no source is set; an empty label is left out.
  const QString source = provenances().label(competitor.provenance);
  if (!source.isEmpty()) parts.append(source);
  return parts;
}

QString rentPerM2Text(const RentPerM2& rent) {
  if (!rent.value) return u"Chưa biết"_s;
  const QString amount = formatVnd(rent.value);
  // Any basis other than these two codes, including none, shows the amount alone.
  if (rent.basis == sitecodes::kUsableArea) return amount + u" (theo diện tích sử dụng)"_s;
  if (rent.basis == sitecodes::kFloorArea) return amount + u" (theo diện tích sàn)"_s;
  return amount;
}

QString siteBreakEvenText(const SiteBreakEven& breakEven) {
  // A reachable status without a count falls through to the last message, the same as UNKNOWN.
  if (breakEven.status == sitecodes::kReachable && breakEven.ordersPerDay)
    return formatNumber(*breakEven.ordersPerDay) + u" đơn/ngày"_s;
  if (breakEven.status == sitecodes::kNoBreakEven) return u"Không có với giả định hiện tại"_s;
  return u"Cần tiền thuê và phần Tài chính"_s;
}

QString paybackText(const std::optional<double>& months) {
  return months ? formatNumber(*months) + u" tháng"_s : u"Chưa tính được"_s;
}

}  // namespace brelmora

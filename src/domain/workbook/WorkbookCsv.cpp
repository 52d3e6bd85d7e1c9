/*
 * Turns equipment and staffing data into CSV rows and encodes them as text and as file bytes. The
 * row builders emit a Vietnamese header row, then one row per item in project order. Code values
 * appear as their list labels and absent numbers as empty fields. csvText joins and quotes the
 * cells, and csvFileBytes puts three fixed bytes before its UTF-8 form.
 */
#include "domain/workbook/WorkbookCsv.h"

#include "domain/Numeric.h"
#include "domain/project/Codes.h"

#include <QHash>

#include <optional>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// Quotes a field only when it holds a comma, quote, CR or LF, and doubles any inner quotes: a"b
// becomes "a""b".
QString csvField(const QString& field) {
  const bool quote = field.contains(u',') || field.contains(u'"') || field.contains(u'\n') ||
                     field.contains(u'\r');
  if (!quote) return field;
  QString escaped = field;
  escaped.replace(u"\""_s, u"\"\""_s);
  return u'"' + escaped + u'"';
}

QString integerText(std::optional<double> value) {
  return value ? QString::number(qint64(roundHalfUp(*value))) : QString();
}

// Prints up to 15 significant digits in the shortest form, so 120 prints as 120 and 7.5 as 7.5.
QString numberText(std::optional<double> value) {
  return value ? QString::number(*value, 'g', 15) : QString();
}

QString yesNo(bool value) {
  return value ? u"Có"_s : u"Không"_s;
}

std::optional<double> money(std::optional<qint64> amount) {
  return amount ? std::optional<double>(double(*amount)) : std::nullopt;
}

}  // namespace

// Every row, the last one included, ends with CRLF. No rows give an empty string, and rows may
// differ in length.
QString csvText(const CsvRows& rows) {
  QString out;
  for (const QStringList& row : rows) {
    for (qsizetype i = 0; i < row.size(); ++i) {
      if (i > 0) out += u',';
      out += csvField(row[i]);
    }
    out += u"\r\n"_s;
  }
  return out;
}

QByteArray csvFileBytes(const CsvRows& rows) {
  return QByteArray("\xEF\xBB\xBF") + csvText(rows).toUtf8();
}

CsvRows equipmentCsvRows(const Project& project) {
  QHash<QString, QString> supplierNames;
  for (const Supplier& supplier : project.suppliers)
    supplierNames.insert(supplier.id, supplier.name);
  CsvRows rows = {{u"Tên thiết bị"_s, u"Nhóm"_s, u"Mức cần thiết"_s, u"Số lượng"_s,
                   u"Giá mỗi cái (đồng)"_s, u"Thành tiền (đồng)"_s, u"Nhà cung cấp"_s,
                   u"Công suất điện (W)"_s, u"Cần cấp nước"_s, u"Cần thoát nước"_s, u"Ghi chú"_s}};
  for (const Equipment& item : project.equipment) {
    const std::optional<double> unit = money(item.unitCostVnd);
    rows.append({item.name, equipmentCategories().label(item.category),
                 equipmentPriorities().label(item.priority), QString::number(item.quantity),
                 integerText(unit),
                 integerText(unit ? std::optional<double>(*unit * item.quantity) : std::nullopt),
                 item.supplierId ? supplierNames.value(*item.supplierId) : QString(),
                 item.powerWatts ? QString::number(*item.powerWatts) : QString(),
                 yesNo(item.needsWater), yesNo(item.needsDrain), item.notes.value_or(QString())});
  }
  return rows;
}

CsvRows staffingCsvRows(const Project& project) {
  CsvRows rows = {{u"Tên vị trí"_s, u"Vai trò"_s, u"Số người"_s, u"Cách trả lương"_s,
                   u"Mức lương (đồng)"_s, u"Số giờ mỗi người/tháng"_s,
                   u"Lương mỗi người/tháng (đồng)"_s, u"Tổng lương/tháng (đồng)"_s, u"Ghi chú"_s}};
  for (const Position& position : project.staffing.positions) {
    const bool hourly = position.payBasis == u"HOURLY";
    const std::optional<double> rate = money(position.payRateVnd);
    std::optional<double> perPerson;
    // Any basis other than HOURLY takes the rate as the per-person pay. An hourly rate needs
    // hours; without them the per-person and total columns stay empty.
    if (rate && !hourly) perPerson = *rate;
    if (rate && hourly && position.hoursPerMonth) perPerson = *rate * *position.hoursPerMonth;
    rows.append({position.title, staffRoles().label(position.role),
                 QString::number(position.headcount), payBases().label(position.payBasis),
                 integerText(rate), hourly ? numberText(position.hoursPerMonth) : QString(),
                 integerText(perPerson),
                 integerText(perPerson ? std::optional<double>(*perPerson * position.headcount)
                                       : std::nullopt),
                 position.notes.value_or(QString())});
  }
  return rows;
}

}  // namespace brelmora

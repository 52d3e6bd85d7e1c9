#include "domain/opening/WeeklyMetricsCsv.h"

#include "domain/Numeric.h"
#include "domain/opening/FirstNinetyDays.h"
#include "domain/workbook/WorkbookCsv.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

QString cell(std::optional<qint64> value) {
  return value ? QString::number(*value) : QString();
}

QString percentCell(std::optional<double> value) {
  return value ? QString::number(*value, 'f', 1) : QString();
}

}  // namespace

QByteArray weeklyMetricsCsv(const QList<WeeklyMetric>& weeks) {
  const QStringList header = {u"Tuần bắt đầu từ ngày"_s,
                              u"Doanh thu (đồng)"_s,
                              u"Số đơn"_s,
                              u"Giá vốn hàng bán (đồng)"_s,
                              u"Chi phí lương (đồng)"_s,
                              u"Hao hụt (đồng)"_s,
                              u"Số đánh giá mới"_s,
                              u"Giá trị trung bình mỗi đơn (đồng)"_s,
                              u"Giá vốn (%)"_s,
                              u"Lương (%)"_s,
                              u"Hao hụt (%)"_s};
  CsvRows rows{header};
  rows.reserve(weeks.size() + 1);
  for (const WeeklyMetric& week : weeks) {
    const WeeklyRatios ratios = weeklyRatios(week);
    rows.append({week.weekStart, cell(week.salesVnd), cell(week.orders), cell(week.cogsVnd),
                 cell(week.laborVnd), cell(week.wasteVnd), cell(week.reviews),
                 ratios.averageTicketVnd
                     ? QString::number(qint64(roundHalfUp(*ratios.averageTicketVnd)))
                     : QString(),
                 percentCell(ratios.cogsPercent), percentCell(ratios.laborPercent),
                 percentCell(ratios.wastePercent)});
  }
  return csvFileBytes(rows);
}

}  // namespace brelmora

#include "domain/opening/WeeklyMetricsCsv.h"

#include "domain/Numeric.h"
#include "domain/opening/FirstNinetyDays.h"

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

// Quotes a cell that holds the separator, a quote or a line break.
QString quoted(const QString& text) {
  if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
      !text.contains(u'\r'))
    return text;
  return u'"' + QString(text).replace(u"\""_s, u"\"\""_s) + u'"';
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
  QStringList lines;
  lines.reserve(weeks.size() + 1);
  QStringList cells;
  for (const QString& name : header)
    cells << quoted(name);
  lines << cells.join(u',');
  for (const WeeklyMetric& week : weeks) {
    const WeeklyRatios ratios = weeklyRatios(week);
    cells = {quoted(week.weekStart),
             cell(week.salesVnd),
             cell(week.orders),
             cell(week.cogsVnd),
             cell(week.laborVnd),
             cell(week.wasteVnd),
             cell(week.reviews),
             ratios.averageTicketVnd
                 ? QString::number(qint64(roundHalfUp(*ratios.averageTicketVnd)))
                 : QString(),
             percentCell(ratios.cogsPercent),
             percentCell(ratios.laborPercent),
             percentCell(ratios.wastePercent)};
    lines << cells.join(u',');
  }
  return QByteArray("\xEF\xBB\xBF") + (lines.join(u"\r\n"_s) + u"\r\n"_s).toUtf8();
}

}  // namespace brelmora

#include "domain/opening/FirstNinetyDays.h"

#include "domain/Numeric.h"
#include "domain/format/Display.h"
#include "domain/opening/OpeningPlan.h"

namespace brelmora {

using namespace Qt::StringLiterals;

namespace {

std::optional<double> ratio(const std::optional<qint64>& part, const std::optional<qint64>& sales) {
  if (!part || !sales || *sales <= 0) return std::nullopt;
  return roundHalfUp(double(*part) / double(*sales) * 1000) / 10;
}

}  // namespace

const QList<NinetyDayPhase>& ninetyDayPhases() {
  static const QList<NinetyDayPhase> phases{
      {u"SURVIVE"_s, u"Trụ vững"_s, 1, 14,
       u"Giữ chất lượng ổn định, đủ hàng, không đứt quy trình. Ghi số liệu mỗi ngày."_s},
      {u"STABILIZE"_s, u"Ổn định"_s, 15, 42,
       u"Sửa nút thắt giờ cao điểm, chuẩn hóa ca, kiểm soát hao hụt."_s},
      {u"OPTIMIZE"_s, u"Tối ưu"_s, 43, 70,
       u"Xem lại menu theo số bán, giá vốn, lịch ca theo lưu lượng thật."_s},
      {u"IMPROVE"_s, u"Cải thiện"_s, 71, 90,
       u"Tập trung khách quay lại, đánh giá, kế hoạch tháng tiếp theo."_s},
  };
  return phases;
}

NinetyDayStatus ninetyDayStatus(const std::optional<QString>& openedAt, const QDate& today) {
  NinetyDayStatus out;
  const QDate opened = calendarDate(openedAt);
  if (!opened.isValid() || !today.isValid()) return out;
  const qint64 day = opened.daysTo(today) + 1;
  if (day < 1) return out;
  if (day > kFirstDays) {
    out.status = u"COMPLETED"_s;
    return out;
  }
  out.status = u"ACTIVE"_s;
  out.day = int(day);
  for (const auto& phase : ninetyDayPhases()) {
    if (day >= phase.fromDay && day <= phase.toDay) out.phase = phase.id;
  }
  return out;
}

WeeklyRatios weeklyRatios(const WeeklyMetric& week) {
  WeeklyRatios out;
  if (week.salesVnd && week.orders && *week.orders != 0)
    out.averageTicketVnd = roundHalfUp(double(*week.salesVnd) / double(*week.orders));
  out.cogsPercent = ratio(week.cogsVnd, week.salesVnd);
  out.laborPercent = ratio(week.laborVnd, week.salesVnd);
  out.wastePercent = ratio(week.wasteVnd, week.salesVnd);
  return out;
}

QString percentText(std::optional<double> percent) {
  return percent ? formatNumber(*percent) + u'%' : u"—"_s;
}

}  // namespace brelmora

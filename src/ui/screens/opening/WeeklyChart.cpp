#include "ui/screens/opening/WeeklyChart.h"

#include "domain/Numeric.h"
#include "domain/format/Display.h"
#include "domain/opening/FirstNinetyDays.h"
#include "ui/kit/Theme.h"
#include "ui/kit/chart/ChartParts.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

constexpr double kLeft = 66;
constexpr double kRight = 20;
constexpr QRgb kLabour = 0x2d5f86;
constexpr QRgb kWaste = 0x7d5300;

QString shortDate(const QString& iso) {
  // "15/12" under the axis; the full date is in the hover text.
  return formatDate(iso).left(5);
}

}  // namespace

WeeklyChart::WeeklyChart(QWidget* parent) : Chart(parent) {
  setObjectName(u"weeklyChart"_s);
  setAccessibleName(u"Biểu đồ số liệu hằng tuần"_s);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize WeeklyChart::sizeHint() const {
  return {460, 340};
}

QSize WeeklyChart::minimumSizeHint() const {
  return {300, 340};
}

void WeeklyChart::showWeeks(const QList<WeeklyMetric>& weeks) {
  weekStarts_.clear();
  series_ = {{u"Trung bình mỗi đơn"_s, colors::kPrimaryDark, {}},
             {u"Giá vốn"_s, colors::kDanger, {}},
             {u"Lương"_s, kLabour, {}},
             {u"Hao hụt"_s, kWaste, {}}};
  for (const WeeklyMetric& week : weeks) {
    weekStarts_ << week.weekStart;
    const WeeklyRatios r = weeklyRatios(week);
    series_[0].values << r.averageTicketVnd;
    series_[1].values << r.cogsPercent;
    series_[2].values << r.laborPercent;
    series_[3].values << r.wastePercent;
  }
  update();
}

QRectF WeeklyChart::ticketPlot() const {
  return {kLeft, 36, width() - kLeft - kRight, 90};
}

QRectF WeeklyChart::percentPlot() const {
  return {kLeft, 172, width() - kLeft - kRight, height() - 172.0 - 40.0};
}

double WeeklyChart::xOf(int week) const {
  const QRectF plot = ticketPlot();
  if (weekStarts_.size() < 2) return plot.center().x();
  const chart::Axis axis{0, double(weekStarts_.size() - 1), plot.left(), plot.right()};
  return axis.at(week);
}

QString WeeklyChart::hoverText(const QPointF& pos) const {
  if (weekStarts_.isEmpty() || pos.x() < kLeft - 8 || pos.x() > width() - kRight + 8) return {};
  const double step =
      weekStarts_.size() < 2 ? 1e9 : (ticketPlot().width() / (weekStarts_.size() - 1));
  const int week =
      weekStarts_.size() < 2 ? 0 : int(roundHalfUp((pos.x() - ticketPlot().left()) / step));
  if (week < 0 || week >= weekStarts_.size()) return {};
  QString text = u"Tuần từ "_s + formatDate(weekStarts_.at(week)) + u": "_s +
                 formatVnd(series_[0].values.at(week)) + u"/đơn"_s;
  for (int s = 1; s < series_.size(); ++s)
    text +=
        u" · "_s + series_[s].label.toLower() + u" "_s + percentText(series_[s].values.at(week));
  return text;
}

void WeeklyChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  paintPanel(p);
  if (weekStarts_.isEmpty()) {
    chart::paintLabel(p, QRectF(rect()), Qt::AlignCenter,
                      u"Thêm tuần và ghi số liệu để xem biểu đồ."_s);
    return;
  }
  const int count = int(weekStarts_.size());

  // Draws the given series over one plot with its own value range.
  auto drawPanel = [&](const QRectF& plot, int from, int to, const QString& title,
                       const std::function<QString(double)>& axisText) {
    chart::Range range;
    for (int s = from; s < to; ++s) {
      for (const auto& v : series_[s].values) {
        if (v) range.include(*v);
      }
    }
    const chart::Range padded = range.paddedAwayFromZero(0.1);
    const chart::Axis y{padded.min, padded.max, plot.bottom(), plot.top()};
    chart::paintAxes(p, plot);
    chart::paintLabel(p, QRectF(0, plot.top() - 2, plot.left() - 6, 16), Qt::AlignRight,
                      axisText(padded.max));
    chart::paintLabel(p, QRectF(0, plot.bottom() - 14, plot.left() - 6, 16), Qt::AlignRight,
                      axisText(padded.min));
    // Title and legend above the plot.
    QFont bold = font();
    bold.setPixelSize(12);
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(themeColor(colors::kText));
    const double titleWidth = QFontMetricsF(bold).horizontalAdvance(title) + 16;
    p.drawText(QRectF(plot.left(), plot.top() - 26, titleWidth, 16),
               Qt::AlignLeft | Qt::AlignVCenter, title);
    double legendX = plot.left() + titleWidth;
    QFont small = font();
    small.setPixelSize(12);
    p.setFont(small);
    for (int s = from; s < to && to - from > 1; ++s) {
      const QString label = series_[s].label;
      p.setPen(QPen(themeColor(series_[s].colour), 3));
      p.drawLine(QPointF(legendX, plot.top() - 18), QPointF(legendX + 14, plot.top() - 18));
      p.setPen(themeColor(colors::kText));
      const double w = QFontMetricsF(small).horizontalAdvance(label) + 4;
      p.drawText(QRectF(legendX + 18, plot.top() - 26, w, 16), Qt::AlignLeft | Qt::AlignVCenter,
                 label);
      legendX += 18 + w + 12;
    }
    for (int s = from; s < to; ++s) {
      const QColor colour = themeColor(series_[s].colour);
      QPainterPath path;
      bool drawing = false;
      for (int i = 0; i < count; ++i) {
        const std::optional<double>& v = series_[s].values.at(i);
        if (!v) {
          drawing = false;
          continue;
        }
        const QPointF at(xOf(i), y.at(*v));
        if (drawing) {
          path.lineTo(at);
        } else {
          path.moveTo(at);
        }
        drawing = true;
      }
      p.setPen(QPen(colour, 2));
      p.setBrush(Qt::NoBrush);
      p.drawPath(path);
      p.setPen(QPen(colour, 6, Qt::SolidLine, Qt::RoundCap));
      for (int i = 0; i < count; ++i) {
        if (const auto& v = series_[s].values.at(i)) p.drawPoint(QPointF(xOf(i), y.at(*v)));
      }
    }
  };
  drawPanel(ticketPlot(), 0, 1, u"Giá trị trung bình mỗi đơn"_s,
            [](double v) { return chart::compactVnd(v); });
  drawPanel(percentPlot(), 1, 4, u"Tỷ lệ trên doanh thu"_s,
            [](double v) { return percentText(roundTo(v, 0)); });

  // Week starts under the lower plot: the first, the last and a few between when there is room.
  const QRectF plot = percentPlot();
  const int room = std::max(1, int(plot.width() / 60));
  const int every = std::max(1, (count + room - 1) / room);
  for (int i = 0; i < count; ++i) {
    if (i % every != 0 && i != count - 1) continue;
    if (i != count - 1 && count - 1 - i < every && i != 0) continue;
    const double left = std::clamp(xOf(i) - 28, 0.0, width() - 56.0);
    chart::paintLabel(p, QRectF(left, plot.bottom() + 4, 56, 16), Qt::AlignHCenter,
                      shortDate(weekStarts_.at(i)));
  }
  chart::paintLabel(p, QRectF(plot.left(), plot.bottom() + 20, plot.width(), 16), Qt::AlignHCenter,
                    u"Tuần bắt đầu từ ngày"_s);
}

}  // namespace brelmora

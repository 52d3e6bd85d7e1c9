#include "ui/screens/finance/CashLineChart.h"

#include "domain/Numeric.h"
#include "domain/format/Display.h"
#include "ui/kit/Theme.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

QString runOutText(int month) {
  return u"Hết tiền tháng "_s + QString::number(month);
}

}  // namespace

CashLineChart::CashLineChart(QWidget* parent) : Chart(parent) {
  setAccessibleName(u"Biểu đồ tiền mặt cuối mỗi tháng"_s);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize CashLineChart::sizeHint() const {
  return {520, 260};
}

QSize CashLineChart::minimumSizeHint() const {
  return {320, 260};
}

void CashLineChart::setSimulation(const std::optional<CashSimulation>& simulation) {
  simulation_ = simulation;
  QString described;
  if (simulation_ && !simulation_->months.isEmpty()) {
    described = simulation_->runsOutInMonth
                    ? runOutText(*simulation_->runsOutInMonth)
                    : u"Tiền mặt thấp nhất "_s + formatVnd(simulation_->lowestCashVnd);
  }
  setAccessibleDescription(described);
  update();
}

CashLineChart::Scale CashLineChart::scale() const {
  Scale sc;
  sc.plot = QRectF(rect()).adjusted(66, 18, -20, -40);
  chart::Range cash;
  const int months = simulation_ ? int(simulation_->months.size()) : 0;
  if (simulation_) {
    for (const CashMonth& month : simulation_->months)
      cash.include(month.endingCashVnd);
  }
  const chart::Range y = cash.paddedAwayFromZero(0.1);
  sc.x = {1, double(std::max(2, months)), sc.plot.left(), sc.plot.right()};
  sc.y = {y.min, y.max, sc.plot.bottom(), sc.plot.top()};
  return sc;
}

QPointF CashLineChart::pointOf(int month) const {
  const Scale sc = scale();
  if (!simulation_ || month < 1 || month > simulation_->months.size()) return {};
  return {sc.x.at(month), sc.y.at(simulation_->months.at(month - 1).endingCashVnd)};
}

QStringList CashLineChart::axisLabels() const {
  const Scale sc = scale();
  return {chart::compactVnd(sc.y.max), chart::compactVnd(sc.y.min)};
}

QString CashLineChart::hoverText(const QPointF& pos) const {
  if (!simulation_ || simulation_->months.isEmpty()) return {};
  const Scale sc = scale();
  if (!sc.plot.adjusted(-8, -8, 8, 8).contains(pos)) return {};
  // The whole column of a month answers, not only its dot: easier to hit on a long line.
  const double step = sc.plot.width() / std::max(1.0, sc.x.max - sc.x.min);
  const int month = int(roundHalfUp((pos.x() - sc.plot.left()) / step)) + 1;
  if (month < 1 || month > simulation_->months.size()) return {};
  return u"Tháng "_s + QString::number(month) + u": "_s +
         formatVnd(simulation_->months.at(month - 1).endingCashVnd);
}

void CashLineChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  paintPanel(p);
  if (!simulation_ || simulation_->months.isEmpty()) return;
  const Scale sc = scale();
  const QRectF& plot = sc.plot;
  if (plot.width() < 40 || plot.height() < 40) return;

  chart::paintAxes(p, plot);
  const QStringList ends = axisLabels();
  chart::paintLabel(p, QRectF(0, plot.top() - 2, plot.left() - 6, 16), Qt::AlignRight, ends[0]);
  chart::paintLabel(p, QRectF(0, plot.bottom() - 14, plot.left() - 6, 16), Qt::AlignRight, ends[1]);
  const double zeroY = sc.y.at(0);
  if (zeroY > plot.top() + 14 && zeroY < plot.bottom() - 14) {
    chart::paintLabel(p, QRectF(0, zeroY - 8, plot.left() - 6, 16), Qt::AlignRight, u"0"_s);
  }
  const int count = int(simulation_->months.size());
  for (int month : {1, 6, 12, 18, 24}) {
    if (month > count) continue;
    const double x = sc.x.at(month);
    chart::paintLabel(p, QRectF(x - 20, plot.bottom() + 4, 40, 16), Qt::AlignHCenter,
                      QString::number(month));
  }
  chart::paintLabel(p, QRectF(plot.left(), plot.bottom() + 20, plot.width(), 16), Qt::AlignHCenter,
                    u"Tháng"_s);
  chart::paintZeroLine(p, plot, Qt::Horizontal, zeroY);

  // The line, then a dot per month: red below zero.
  QPainterPath line;
  QList<QPointF> points;
  points.reserve(count);
  for (int i = 0; i < count; ++i) {
    const QPointF at(sc.x.at(i + 1), sc.y.at(simulation_->months.at(i).endingCashVnd));
    points.append(at);
    if (i == 0) {
      line.moveTo(at);
    } else {
      line.lineTo(at);
    }
  }
  p.setPen(QPen(themeColor(colors::kPrimary), 2));
  p.drawPath(line);
  for (int i = 0; i < count; ++i) {
    const bool below = simulation_->months.at(i).endingCashVnd < 0;
    p.setPen(QPen(themeColor(below ? colors::kDanger : colors::kPrimaryDark), 6, Qt::SolidLine,
                  Qt::RoundCap));
    p.drawPoint(points.at(i));
  }

  // The run-out month: a ring around its dot and the month written beside it.
  if (!simulation_->runsOutInMonth) return;
  const int month = *simulation_->runsOutInMonth;
  if (month < 1 || month > count) return;
  const QPointF at = points.at(month - 1);
  p.setPen(QPen(themeColor(colors::kDanger), 2));
  p.drawEllipse(at, 7, 7);
  chart::paintReferenceLine(p, plot, Qt::Vertical, at.x());
  QFont bold = font();
  bold.setPixelSize(12);
  bold.setBold(true);
  p.setFont(bold);
  const QString text = runOutText(month);
  const double width = QFontMetricsF(bold).horizontalAdvance(text) + 4;
  // Beside the dot, on whichever side has room, above it unless that leaves the plot.
  const double left = at.x() + 10 + width > plot.right() ? at.x() - 10 - width : at.x() + 10;
  const double top = at.y() - 24 < plot.top() ? at.y() + 6 : at.y() - 24;
  p.setPen(themeColor(colors::kDanger));
  p.drawText(QRectF(left, top, width, 18), Qt::AlignLeft | Qt::AlignVCenter, text);
}

}  // namespace brelmora

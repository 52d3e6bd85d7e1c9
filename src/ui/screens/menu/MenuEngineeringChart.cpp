#include "ui/screens/menu/MenuEngineeringChart.h"

#include "domain/format/Display.h"
#include "domain/menu/MenuMix.h"
#include "ui/kit/Theme.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

QColor classColor(const QString& code) {
  if (code == u"STAR") return themeColor(colors::kSuccess);
  if (code == u"PLOWHORSE") return themeColor(colors::kInfo);
  if (code == u"PUZZLE") return themeColor(colors::kWarning);
  return themeColor(colors::kDanger);
}

QString classLabel(const char16_t* code) {
  const MenuClassInfo* info = findMenuClass(QStringView(code));
  return info != nullptr ? info->label : QString();
}

// Thousands of đồng on the contribution axis keep its labels short.
QString shortVnd(double value) {
  return formatNumber(std::round(value / 100) / 10) + u"k"_s;
}

}  // namespace

MenuEngineeringChart::MenuEngineeringChart(QWidget* parent) : QWidget(parent) {
  setAccessibleName(u"Biểu đồ phân nhóm món"_s);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize MenuEngineeringChart::sizeHint() const {
  return {440, 340};
}

QSize MenuEngineeringChart::minimumSizeHint() const {
  return {320, 340};
}

void MenuEngineeringChart::setEngineering(const MenuEngineering& engineering) {
  engineering_ = engineering;
  QStringList described;
  for (const MenuEngineeringPoint& point : engineering_.points) {
    const MenuClassInfo* info = findMenuClass(point.menuClass);
    described.append(point.name + u": "_s + formatNumber(std::round(point.sharePercent * 10) / 10) +
                     u"% số món, còn lại "_s + formatVnd(point.contributionVnd) +
                     (info != nullptr ? u" — "_s + info->label : QString()));
  }
  setAccessibleDescription(described.join(u"; "_s));
  update();
}

void MenuEngineeringChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(QPen(themeColor(colors::kBorder), 1));
  p.setBrush(themeColor(colors::kSurface));
  p.drawRoundedRect(frame, 10, 10);

  const QFontMetricsF metrics(font());
  const QRectF plot = QRectF(rect()).adjusted(58, 16, -16, -44);
  if (plot.width() < 40 || plot.height() < 40) return;

  // Axis ranges include every dish, both thresholds and zero, with a margin around them.
  double xMax = engineering_.popularityThreshold;
  double yMin = std::min(0.0, engineering_.contributionThreshold);
  double yMax = std::max(0.0, engineering_.contributionThreshold);
  for (const MenuEngineeringPoint& point : engineering_.points) {
    xMax = std::max(xMax, point.sharePercent);
    yMin = std::min(yMin, point.contributionVnd);
    yMax = std::max(yMax, point.contributionVnd);
  }
  xMax = std::min(100.0, xMax * 1.15 + 1);
  const double ySpan = std::max(1.0, yMax - yMin);
  yMax += ySpan * 0.12;
  yMin -= ySpan * 0.12;
  const auto toX = [&](double share) { return plot.left() + share / xMax * plot.width(); };
  const auto toY = [&](double vnd) {
    return plot.bottom() - (vnd - yMin) / (yMax - yMin) * plot.height();
  };

  // Axes, their titles and end values.
  p.setPen(QPen(themeColor(colors::kMuted), 1));
  p.drawLine(plot.bottomLeft(), plot.bottomRight());
  p.drawLine(plot.bottomLeft(), plot.topLeft());
  QFont small = font();
  small.setPixelSize(11);
  p.setFont(small);
  p.drawText(QRectF(plot.left(), plot.bottom() + 4, plot.width(), 16), Qt::AlignLeft, u"0%"_s);
  p.drawText(QRectF(plot.left(), plot.bottom() + 4, plot.width(), 16), Qt::AlignRight,
             formatNumber(std::round(xMax)) + u'%');
  p.drawText(QRectF(plot.left(), plot.bottom() + 20, plot.width(), 18), Qt::AlignHCenter,
             u"Tỷ trọng bán (% số món)"_s);
  p.drawText(QRectF(0, plot.top() - 2, plot.left() - 6, 16), Qt::AlignRight, shortVnd(yMax));
  p.drawText(QRectF(0, plot.bottom() - 14, plot.left() - 6, 16), Qt::AlignRight, shortVnd(yMin));
  p.save();
  p.translate(14, plot.center().y());
  p.rotate(-90);
  p.drawText(QRectF(-plot.height() / 2, -8, plot.height(), 16), Qt::AlignHCenter,
             u"Còn lại mỗi món (đồng)"_s);
  p.restore();

  // The two thresholds.
  const double tx = toX(engineering_.popularityThreshold);
  const double ty = toY(engineering_.contributionThreshold);
  p.setPen(QPen(themeColor(colors::kPrimaryDark), 1, Qt::DashLine));
  p.drawLine(QPointF(tx, plot.top()), QPointF(tx, plot.bottom()));
  p.drawLine(QPointF(plot.left(), ty), QPointF(plot.right(), ty));

  // The quadrants' names in their outer corners.
  p.setPen(themeColor(colors::kMuted));
  const QRectF inner = plot.adjusted(6, 4, -6, -4);
  p.drawText(inner, Qt::AlignRight | Qt::AlignTop, classLabel(u"STAR"));
  p.drawText(inner, Qt::AlignLeft | Qt::AlignTop, classLabel(u"PUZZLE"));
  p.drawText(inner, Qt::AlignRight | Qt::AlignBottom, classLabel(u"PLOWHORSE"));
  p.drawText(inner, Qt::AlignLeft | Qt::AlignBottom, classLabel(u"DOG"));

  // The dishes, labelled with their names.
  p.setFont(font());
  for (const MenuEngineeringPoint& point : engineering_.points) {
    const QPointF at(toX(point.sharePercent), toY(point.contributionVnd));
    p.setPen(QPen(themeColor(colors::kSurface), 1.5));
    p.setBrush(classColor(point.menuClass));
    p.drawEllipse(at, 5.5, 5.5);
    const QString name = metrics.elidedText(point.name, Qt::ElideRight, 140);
    const double width = metrics.horizontalAdvance(name);
    // Labels sit right of the dot unless that would leave the plot.
    const double left = at.x() + 8 + width > plot.right() ? at.x() - 8 - width : at.x() + 8;
    p.setPen(themeColor(colors::kText));
    p.drawText(QPointF(left, at.y() + metrics.ascent() / 2 - 1), name);
  }
}

}  // namespace brelmora

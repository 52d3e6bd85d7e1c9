#include "ui/screens/menu/MenuEngineeringChart.h"

#include "domain/Numeric.h"
#include "domain/format/Display.h"
#include "domain/menu/MenuMix.h"
#include "ui/kit/Theme.h"

#include <QHash>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>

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
  return formatNumber(roundHalfUp(value / 100) / 10) + u"k"_s;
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
  // Read out dish by dish while the chart names them; the table beside it holds the rest.
  QStringList described;
  if (engineering_.points.size() > kMaxLabelledDishes) {
    setAccessibleDescription({});
    update();
    return;
  }
  for (const MenuEngineeringPoint& point : engineering_.points) {
    const MenuClassInfo* info = findMenuClass(point.menuClass);
    described.append(point.name + u": "_s +
                     formatNumber(roundHalfUp(point.sharePercent * 10) / 10) +
                     u"% số món, còn lại "_s + formatVnd(point.contributionVnd) +
                     (info != nullptr ? u" — "_s + info->label : QString()));
  }
  setAccessibleDescription(described.join(u"; "_s));
  update();
}

QPointF MenuEngineeringChart::Scale::at(double share, double vnd) const {
  return {plot.left() + share / xMax * plot.width(),
          plot.bottom() - (vnd - yMin) / (yMax - yMin) * plot.height()};
}

MenuEngineeringChart::Scale MenuEngineeringChart::scale() const {
  // Axis ranges include every dish, both thresholds and zero, with a margin around them.
  Scale sc;
  sc.plot = QRectF(rect()).adjusted(58, 16, -16, -44);
  sc.xMax = engineering_.popularityThreshold;
  sc.yMin = std::min(0.0, engineering_.contributionThreshold);
  sc.yMax = std::max(0.0, engineering_.contributionThreshold);
  for (const MenuEngineeringPoint& point : engineering_.points) {
    sc.xMax = std::max(sc.xMax, point.sharePercent);
    sc.yMin = std::min(sc.yMin, point.contributionVnd);
    sc.yMax = std::max(sc.yMax, point.contributionVnd);
  }
  sc.xMax = std::min(100.0, sc.xMax * 1.15 + 1);
  const double ySpan = std::max(1.0, sc.yMax - sc.yMin);
  sc.yMax += ySpan * 0.12;
  sc.yMin -= ySpan * 0.12;
  return sc;
}

QStringList MenuEngineeringChart::axisLabels() const {
  const Scale sc = scale();
  return {formatNumber(roundHalfUp(sc.xMax)) + u'%', shortVnd(sc.yMax), shortVnd(sc.yMin)};
}

bool MenuEngineeringChart::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  // The dish under the pointer, the nearest within a few pixels.
  const QPoint pos = static_cast<QHelpEvent*>(event)->pos();
  const Scale sc = scale();
  const MenuEngineeringPoint* nearest = nullptr;
  double best = 8 * 8;
  for (const MenuEngineeringPoint& point : engineering_.points) {
    const QPointF d = sc.at(point.sharePercent, point.contributionVnd) - QPointF(pos);
    const double distance = QPointF::dotProduct(d, d);
    if (distance <= best) {
      best = distance;
      nearest = &point;
    }
  }
  if (nearest == nullptr) {
    QToolTip::hideText();
    event->ignore();
    return true;
  }
  const MenuClassInfo* info = findMenuClass(nearest->menuClass);
  QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                     nearest->name + u"\n"_s + formatVnd(nearest->contributionVnd) +
                         (info != nullptr ? u" · "_s + info->label : QString()),
                     this);
  return true;
}

void MenuEngineeringChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(QPen(themeColor(colors::kBorder), 1));
  p.setBrush(themeColor(colors::kSurface));
  p.drawRoundedRect(frame, 10, 10);

  const QFontMetricsF metrics(font());
  const Scale sc = scale();
  const QRectF& plot = sc.plot;
  if (plot.width() < 40 || plot.height() < 40) return;
  const auto toX = [&sc](double share) { return sc.at(share, 0).x(); };
  const auto toY = [&sc](double vnd) { return sc.at(0, vnd).y(); };

  // Axes, their titles and end values.
  p.setPen(QPen(themeColor(colors::kMuted), 1));
  p.drawLine(plot.bottomLeft(), plot.bottomRight());
  p.drawLine(plot.bottomLeft(), plot.topLeft());
  QFont small = font();
  small.setPixelSize(11);
  p.setFont(small);
  p.drawText(QRectF(plot.left(), plot.bottom() + 4, plot.width(), 16), Qt::AlignLeft, u"0%"_s);
  const QStringList ends = axisLabels();
  p.drawText(QRectF(plot.left(), plot.bottom() + 4, plot.width(), 16), Qt::AlignRight, ends[0]);
  p.drawText(QRectF(plot.left(), plot.bottom() + 20, plot.width(), 18), Qt::AlignHCenter,
             u"Tỷ trọng bán (% số món)"_s);
  p.drawText(QRectF(0, plot.top() - 2, plot.left() - 6, 16), Qt::AlignRight, ends[1]);
  p.drawText(QRectF(0, plot.bottom() - 14, plot.left() - 6, 16), Qt::AlignRight, ends[2]);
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

  // The dishes, labelled with their names while there is room for them.
  p.setFont(font());
  const bool labelled = engineering_.points.size() <= kMaxLabelledDishes;
  // Dots are drawn as round points, one call per class: cheap even for a thousand dishes.
  QHash<QString, QList<QPointF>> dots;
  for (const MenuEngineeringPoint& point : engineering_.points)
    dots[point.menuClass].append(sc.at(point.sharePercent, point.contributionVnd));
  for (auto it = dots.cbegin(); it != dots.cend(); ++it) {
    p.setPen(QPen(classColor(it.key()), 11, Qt::SolidLine, Qt::RoundCap));
    p.drawPoints(it.value().constData(), int(it.value().size()));
  }
  if (!labelled) return;
  p.setPen(themeColor(colors::kText));
  for (const MenuEngineeringPoint& point : engineering_.points) {
    const QPointF at = sc.at(point.sharePercent, point.contributionVnd);
    const QString name = metrics.elidedText(point.name, Qt::ElideRight, 140);
    const double width = metrics.horizontalAdvance(name);
    // Labels sit right of the dot unless that would leave the plot.
    const double left = at.x() + 8 + width > plot.right() ? at.x() - 8 - width : at.x() + 8;
    p.drawText(QPointF(left, at.y() + metrics.ascent() / 2 - 1), name);
  }
}

}  // namespace brelmora

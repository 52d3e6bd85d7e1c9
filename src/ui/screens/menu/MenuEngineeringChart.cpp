/*
 * Draws the menu-engineering scatter: each dish is a dot at its sales share and per-dish
 * contribution, coloured by class. The two thresholds are reference lines and the class names sit
 * in the plot's corners. setEngineering stores the data, writes a dish-by-dish accessible
 * description when there are few enough dishes, and repaints. scale() derives both axes from the
 * widget rect and the data each time it is called, so paintEvent, axisLabels, pointOf and
 * hoverText all place dishes alike. Above kMaxLabelledDishes, names appear only through hoverText.
 */
#include "ui/screens/menu/MenuEngineeringChart.h"

#include "domain/Numeric.h"
#include "domain/format/Display.h"
#include "domain/menu/MenuMix.h"
#include "ui/kit/Theme.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// Any code besides the three named gets the danger colour, including DOG and unknown codes.
QColor classColor(const QString& code) {
  if (code == u"STAR") return themeColor(colors::kSuccess);
  if (code == u"PLOWHORSE") return themeColor(colors::kInfo);
  if (code == u"PUZZLE") return themeColor(colors::kWarning);
  return themeColor(colors::kDanger);
}

// Empty text for a code no class matches, so that corner stays blank.
QString classLabel(const char16_t* code) {
  const MenuClassInfo* info = findMenuClass(QStringView(code));
  return info != nullptr ? info->label : QString();
}

}  // namespace

MenuEngineeringChart::MenuEngineeringChart(QWidget* parent) : Chart(parent) {
  setAccessibleName(u"Biểu đồ phân nhóm món"_s);
  // With a fixed vertical policy the height stays at the hints' 340 while the width follows the
  // layout.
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
  // Above the limit the description is cleared, so none from an earlier menu is left.
  if (engineering_.points.size() > kMaxLabelledDishes) {
    setAccessibleDescription({});
    update();
    return;
  }
  for (const MenuEngineeringPoint& point : engineering_.points) {
    const MenuClassInfo* info = findMenuClass(point.menuClass);
    // The share is rounded to one decimal: 12.34 becomes 123.4, then 123, then 12.3.
    described.append(point.name + u": "_s +
                     formatNumber(roundHalfUp(point.sharePercent * 10) / 10) +
                     u"% số món, còn lại "_s + formatVnd(point.contributionVnd) +
                     (info != nullptr ? u" — "_s + info->label : QString()));
  }
  setAccessibleDescription(described.join(u"; "_s));
  update();
}

MenuEngineeringChart::Scale MenuEngineeringChart::scale() const {
  // Axis ranges include every dish, both thresholds and zero, with a margin around them.
  Scale sc;
  // The left margin of 58 holds the value labels; the bottom 44 holds the end values and the axis
  // title.
  sc.plot = QRectF(rect()).adjusted(58, 16, -16, -44);
  double xMax = engineering_.popularityThreshold;
  chart::Range values;
  values.include(engineering_.contributionThreshold);
  for (const MenuEngineeringPoint& point : engineering_.points) {
    xMax = std::max(xMax, point.sharePercent);
    values.include(point.contributionVnd);
  }
  // Adds 15% headroom plus one point, capped at 100. A top share of 20 gives 24; a top share of 90
  // gives 104.5, which becomes 100.
  xMax = std::min(100.0, xMax * 1.15 + 1);
  // The value range covers the threshold and every dish and is widened by 0.12 through padded().
  // The minimum maps to the plot's bottom.
  const chart::Range y = values.padded(0.12);
  sc.x = {0, xMax, sc.plot.left(), sc.plot.right()};
  sc.y = {y.min, y.max, sc.plot.bottom(), sc.plot.top()};
  return sc;
}

QStringList MenuEngineeringChart::axisLabels() const {
  const Scale sc = scale();
  // The share end is rounded to a whole percent; the contribution ends use the compact đồng form.
  return {formatNumber(roundHalfUp(sc.x.max)) + u'%', chart::compactVnd(sc.y.max),
          chart::compactVnd(sc.y.min)};
}

QPointF MenuEngineeringChart::pointOf(int index) const {
  // An index out of range gives a null point.
  if (index < 0 || index >= engineering_.points.size()) return {};
  const MenuEngineeringPoint& point = engineering_.points.at(index);
  return scale().at(point.sharePercent, point.contributionVnd);
}

QString MenuEngineeringChart::hoverText(const QPointF& pos) const {
  // The dish under the pointer, the nearest within a few pixels.
  const Scale sc = scale();
  QList<QPointF> dots;
  dots.reserve(engineering_.points.size());
  for (const MenuEngineeringPoint& point : engineering_.points)
    dots.append(sc.at(point.sharePercent, point.contributionVnd));
  // A negative index means no dot is within 8 pixels, and the text is empty.
  const int index = chart::nearestPoint(dots, pos, 8);
  if (index < 0) return {};
  const MenuEngineeringPoint& nearest = engineering_.points.at(index);
  const MenuClassInfo* info = findMenuClass(nearest.menuClass);
  return nearest.name + u"\n"_s + formatVnd(nearest.contributionVnd) +
         (info != nullptr ? u" · "_s + info->label : QString());
}

void MenuEngineeringChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  paintPanel(p);

  const QFontMetricsF metrics(font());
  const Scale sc = scale();
  const QRectF& plot = sc.plot;
  // When the plot is too small, only the panel is drawn.
  if (plot.width() < 40 || plot.height() < 40) return;

  // Axes, their titles and end values.
  chart::paintAxes(p, plot);
  const QRectF under(plot.left(), plot.bottom() + 4, plot.width(), 16);
  chart::paintLabel(p, under, Qt::AlignLeft, u"0%"_s);
  const QStringList ends = axisLabels();
  chart::paintLabel(p, under, Qt::AlignRight, ends[0]);
  chart::paintLabel(p, QRectF(plot.left(), plot.bottom() + 20, plot.width(), 18), Qt::AlignHCenter,
                    u"Tỷ trọng bán (% số món)"_s);
  chart::paintLabel(p, QRectF(0, plot.top() - 2, plot.left() - 6, 16), Qt::AlignRight, ends[1]);
  chart::paintLabel(p, QRectF(0, plot.bottom() - 14, plot.left() - 6, 16), Qt::AlignRight, ends[2]);
  chart::paintVerticalTitle(p, plot, u"Còn lại mỗi món (đồng)"_s);

  // The two thresholds.
  chart::paintReferenceLine(p, plot, Qt::Vertical, sc.x.at(engineering_.popularityThreshold));
  chart::paintReferenceLine(p, plot, Qt::Horizontal, sc.y.at(engineering_.contributionThreshold));

  // The quadrants' names in their outer corners.
  const QRectF inner = plot.adjusted(6, 4, -6, -4);
  // Right means high share and top means high contribution: STAR top right, PUZZLE top left,
  // PLOWHORSE bottom right, DOG bottom left.
  chart::paintLabel(p, inner, Qt::AlignRight | Qt::AlignTop, classLabel(u"STAR"));
  chart::paintLabel(p, inner, Qt::AlignLeft | Qt::AlignTop, classLabel(u"PUZZLE"));
  chart::paintLabel(p, inner, Qt::AlignRight | Qt::AlignBottom, classLabel(u"PLOWHORSE"));
  chart::paintLabel(p, inner, Qt::AlignLeft | Qt::AlignBottom, classLabel(u"DOG"));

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
    // Names are cut to 140 pixels with an ellipsis.
    const QString name = metrics.elidedText(point.name, Qt::ElideRight, 140);
    const double width = metrics.horizontalAdvance(name);
    // Labels sit right of the dot unless that would leave the plot.
    const double left = at.x() + 8 + width > plot.right() ? at.x() - 8 - width : at.x() + 8;
    // Half the ascent centres the text's height on the dot.
    p.drawText(QPointF(left, at.y() + metrics.ascent() / 2 - 1), name);
  }
}

}  // namespace brelmora

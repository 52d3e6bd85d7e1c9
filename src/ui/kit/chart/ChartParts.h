#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// The pieces every chart of the kit draws the same way: value ranges and their map onto pixels,
// axes, axis labels and titles, the zero line and reference lines, short amounts for labels, and
// the point under the pointer.
namespace brelmora::chart {

// A value range that always holds zero.
struct Range {
  double min = 0;
  double max = 0;
  void include(double value);
  // Widened on both sides by `share` of its span (a span of at least 1).
  Range padded(double share) const;
  // The same, except that a bound at zero stays there: an axis of amounts that never go below
  // zero shows no negative label.
  Range paddedAwayFromZero(double share) const;
};

// Maps values linearly onto pixels: `min` lands on `from`, `max` on `to`.
struct Axis {
  double min = 0;
  double max = 1;
  double from = 0;
  double to = 1;
  double at(double value) const;
};

// Left and bottom axis lines of the plot.
void paintAxes(QPainter& painter, const QRectF& plot);
// A small muted label in `box`.
void paintLabel(QPainter& painter, const QRectF& box, int alignment, const QString& text);
// The vertical axis's title, turned to read upwards, left of the plot.
void paintVerticalTitle(QPainter& painter, const QRectF& plot, const QString& title);
// The line where amounts are zero, across the plot at `pixel` (a y for a horizontal line).
void paintZeroLine(QPainter& painter, const QRectF& plot, Qt::Orientation orientation,
                   double pixel);
// A dashed line marking a threshold or the current value.
void paintReferenceLine(QPainter& painter, const QRectF& plot, Qt::Orientation orientation,
                        double pixel);

// Amounts short enough for an axis: "8,8k", "-12,5 tr", "1,2 tỷ" (one decimal, halves up).
QString compactVnd(double value);

// Index of the point nearest to `pos` within `radius` pixels, or -1.
int nearestPoint(const QList<QPointF>& points, const QPointF& pos, double radius);

}  // namespace brelmora::chart

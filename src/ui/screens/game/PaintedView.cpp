/*
 * Hands painting to the stored function, passing the widget's whole rectangle.
 */
#include "ui/screens/game/PaintedView.h"

#include <QPainter>

namespace brelmora {

PaintedView::PaintedView(Paint paint, QSize hint, QWidget* parent)
    : QWidget(parent), paint_(std::move(paint)), hint_(hint) {}

void PaintedView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The integer rectangle is converted to `QRectF` so the painter function can work in
  // floating-point coordinates.
  paint_(painter, QRectF(rect()));
}

}  // namespace brelmora

#include "ui/kit/Logo.h"

#include "ui/kit/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace brelmora {

void paintLogo(QPainter& painter, const QRectF& target) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(target.topLeft());
  painter.scale(target.width() / 64.0, target.height() / 64.0);

  painter.setPen(Qt::NoPen);
  painter.setBrush(themeColor(colors::kPrimary));
  painter.drawRoundedRect(QRectF(0, 0, 64, 64), 16, 16);

  const QColor cream = themeColor(colors::kCream);
  // Cup body: straight rim, sides curving into a rounded base.
  QPainterPath cup;
  cup.moveTo(15, 29);
  cup.lineTo(41, 29);
  cup.lineTo(41, 36);
  cup.cubicTo(41, 43, 36, 47, 30, 47);
  cup.lineTo(26, 47);
  cup.cubicTo(20, 47, 15, 43, 15, 36);
  cup.closeSubpath();
  painter.setBrush(cream);
  painter.drawPath(cup);

  QPen stroke(cream, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(stroke);
  // Handle.
  painter.drawArc(QRectF(37, 31.5, 10, 9), -90 * 16, 180 * 16);
  // Saucer.
  painter.drawLine(QPointF(11, 51.5), QPointF(45, 51.5));

  // Rising trend line with a dot at its end.
  const QColor tan = themeColor(colors::kTan);
  painter.setPen(QPen(tan, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const QPointF trend[] = {{13, 22}, {23, 16}, {31, 19}, {45, 10.5}};
  painter.drawPolyline(trend, 4);
  painter.setPen(Qt::NoPen);
  painter.setBrush(tan);
  painter.drawEllipse(QPointF(49, 8.5), 3.6, 3.6);
  painter.restore();
}

Logo::Logo(int size, QWidget* parent) : QWidget(parent), size_(size) {
  setFixedSize(size, size);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void Logo::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintLogo(painter, QRectF(0, 0, size_, size_));
}

}  // namespace brelmora

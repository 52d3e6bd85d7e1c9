#include "ui/kit/chart/Chart.h"

#include "ui/kit/Theme.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace brelmora {

Chart::Chart(QWidget* parent) : QWidget(parent) {}

bool Chart::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  auto* help = static_cast<QHelpEvent*>(event);
  const QString text = hoverText(QPointF(help->pos()));
  if (text.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
    return true;
  }
  QToolTip::showText(help->globalPos(), text, this);
  return true;
}

void Chart::paintPanel(QPainter& painter) const {
  const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(QPen(themeColor(colors::kBorder), 1));
  painter.setBrush(themeColor(colors::kSurface));
  painter.drawRoundedRect(frame, 10, 10);
  painter.setBrush(Qt::NoBrush);
}

}  // namespace brelmora

#include "ui/shell/Printing.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace brelmora {

void printWidget(QWidget& widget, QPagedPaintDevice& device) {
  const QSize source = widget.size().expandedTo(widget.minimumSizeHint());
  if (source.isEmpty()) return;
  const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
  QPainter painter(&device);
  // Screen pixels are 1/96 inch; keep that scale unless the widget is wider than the page.
  const double natural = device.logicalDpiX() / 96.0;
  const double scale = std::min(natural, page.width() / static_cast<double>(source.width()));
  const int sliceHeight = std::max(1, static_cast<int>(page.height() / scale));
  for (int top = 0; top < source.height(); top += sliceHeight) {
    if (top > 0) device.newPage();
    painter.save();
    painter.scale(scale, scale);
    widget.render(&painter, QPoint(0, 0), QRegion(0, top, source.width(), sliceHeight),
                  QWidget::DrawChildren);
    painter.restore();
  }
}

}  // namespace brelmora

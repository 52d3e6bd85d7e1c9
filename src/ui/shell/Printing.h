#pragma once

class QPagedPaintDevice;
class QWidget;

namespace brelmora {

// Prints a widget scaled to the page width, over as many pages as its height needs.
void printWidget(QWidget& widget, QPagedPaintDevice& device);

}  // namespace brelmora

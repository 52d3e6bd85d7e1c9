#pragma once

#include <QWidget>

#include <functional>

namespace brelmora {

// A widget that is nothing but a drawing: the painter function fills its whole rectangle.
class PaintedView : public QWidget {
  Q_OBJECT

 public:
  using Paint = std::function<void(QPainter&, const QRectF&)>;

  PaintedView(Paint paint, QSize hint, QWidget* parent = nullptr);
  QSize sizeHint() const override { return hint_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Paint paint_;
  QSize hint_;
};

}  // namespace brelmora

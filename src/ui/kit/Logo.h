#pragma once

#include <QWidget>

class QPainter;

namespace brelmora {

// The brand mark: a rounded green square with a cream cup on its saucer and a rising tan trend
// line ending in a dot. Drawn in a 64 × 64 box and scaled to the requested size.
void paintLogo(QPainter& painter, const QRectF& target);

class Logo : public QWidget {
  Q_OBJECT

 public:
  explicit Logo(int size, QWidget* parent = nullptr);
  QSize sizeHint() const override { return {size_, size_}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int size_;
};

}  // namespace brelmora

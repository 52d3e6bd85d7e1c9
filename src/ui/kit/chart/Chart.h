#pragma once

#include <QWidget>

class QPainter;

namespace brelmora {

// Base of the kit's charts: the rounded panel they are drawn on and the value shown when the
// pointer rests on a point or bar. Subclasses paint their data and answer hoverText.
class Chart : public QWidget {
  Q_OBJECT

 public:
  explicit Chart(QWidget* parent = nullptr);

  // What the pointer at `pos` (widget coordinates) shows; empty where there is nothing.
  virtual QString hoverText(const QPointF& pos) const = 0;

 protected:
  bool event(QEvent* event) override;
  // The white rounded panel behind every chart.
  void paintPanel(QPainter& painter) const;
};

}  // namespace brelmora

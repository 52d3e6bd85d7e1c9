#pragma once

#include "domain/menu/MenuDisplay.h"

#include <QStringList>
#include <QWidget>

#include <optional>

namespace brelmora {

// The menu-engineering picture: each dish's share of sales against what it leaves before fixed
// costs, the two thresholds as lines and the four classes named in their corners.
class MenuEngineeringChart : public QWidget {
  Q_OBJECT

 public:
  explicit MenuEngineeringChart(QWidget* parent = nullptr);

  void setEngineering(const MenuEngineering& engineering);
  const MenuEngineering& engineering() const { return engineering_; }
  // The end values written on the axes: the share axis's end, then the top and the bottom of
  // the contribution axis.
  QStringList axisLabels() const;

  // Beyond this many dishes the names would cover each other: the dots are named in tooltips.
  static constexpr int kMaxLabelledDishes = 40;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct Scale {
    QRectF plot;
    double xMax = 1;
    double yMin = 0;
    double yMax = 1;
    QPointF at(double share, double vnd) const;
  };
  Scale scale() const;

  MenuEngineering engineering_;
};

}  // namespace brelmora

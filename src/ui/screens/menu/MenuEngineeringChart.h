#pragma once

#include "domain/menu/MenuDisplay.h"
#include "ui/kit/chart/Chart.h"
#include "ui/kit/chart/ChartParts.h"

#include <QStringList>

#include <optional>

namespace brelmora {

// The menu-engineering picture: each dish's share of sales against what it leaves before fixed
// costs, the two thresholds as lines and the four classes named in their corners.
class MenuEngineeringChart : public Chart {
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

  // The dish under the pointer: its name, what it leaves and its class.
  QString hoverText(const QPointF& pos) const override;
  // Where dish `index` of the engineering points is drawn.
  QPointF pointOf(int index) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Scale {
    QRectF plot;
    chart::Axis x;  // share of sales, from 0
    chart::Axis y;  // contribution in đồng
    QPointF at(double share, double vnd) const { return {x.at(share), y.at(vnd)}; }
  };
  Scale scale() const;

  MenuEngineering engineering_;
};

}  // namespace brelmora

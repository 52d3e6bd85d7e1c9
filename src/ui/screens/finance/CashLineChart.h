#pragma once

#include "domain/finance/StartupCash.h"
#include "ui/kit/chart/Chart.h"
#include "ui/kit/chart/ChartParts.h"

#include <optional>

namespace brelmora {

// Ending cash month by month over the simulated horizon: the zero line marked and the month the
// money runs out pointed at. Without a simulation it draws only its panel (the page hides it).
class CashLineChart : public Chart {
  Q_OBJECT

 public:
  explicit CashLineChart(QWidget* parent = nullptr);

  void setSimulation(const std::optional<CashSimulation>& simulation);
  const std::optional<CashSimulation>& simulation() const { return simulation_; }

  // "Tháng 5: -12.000.000 đ" for the month nearest the pointer across the plot.
  QString hoverText(const QPointF& pos) const override;
  // Where month `month` (1-based) is drawn; for tests and pointers.
  QPointF pointOf(int month) const;
  // The end values written on the cash axis, top then bottom.
  QStringList axisLabels() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Scale {
    QRectF plot;
    chart::Axis x;  // month number
    chart::Axis y;  // đồng
  };
  Scale scale() const;

  std::optional<CashSimulation> simulation_;
};

}  // namespace brelmora

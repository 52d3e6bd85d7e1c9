#pragma once

#include "domain/finance/Scenarios.h"
#include "ui/kit/chart/Chart.h"
#include "ui/kit/chart/ChartParts.h"

namespace brelmora {

// One bar per sensitivity row, from the monthly profit at the lowest step to the profit at the
// highest, around a line at the current profit; rows in the table's order, the widest swing on
// top. A row without a full range shows "—" instead of a bar.
class TornadoChart : public Chart {
  Q_OBJECT

 public:
  explicit TornadoChart(QWidget* parent = nullptr);

  void setTable(const SensitivityTable& table);

  // The factor under the pointer and its profit at both ends.
  QString hoverText(const QPointF& pos) const override;
  // The bar of row `row`, empty for a row without a range; for tests and pointers.
  QRectF barRect(int row) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Bar {
    QString label;
    double lowStep = 0;
    double highStep = 0;
    std::optional<double> lowProfit;  // both set when the row has a range
    std::optional<double> highProfit;
  };
  struct Scale {
    QRectF plot;
    chart::Axis x;  // đồng
  };
  Scale scale() const;
  double rowTop(int row) const;
  void fitHeight();

  QList<Bar> bars_;
  std::optional<double> reference_;
  double labelWidth_ = 160;
};

}  // namespace brelmora

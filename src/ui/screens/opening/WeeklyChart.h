#pragma once

#include "domain/project/Project.h"
#include "ui/kit/chart/Chart.h"

#include <optional>

namespace brelmora {

// The weekly ledger over time: the average ticket in the upper panel, cost of goods, labour and
// waste as percentages of sales in the lower one. A week without the figures for a value leaves
// a gap in its line.
class WeeklyChart : public Chart {
  Q_OBJECT

 public:
  struct Series {
    QString label;
    QRgb colour;
    QList<std::optional<double>> values;  // one per week
  };

  explicit WeeklyChart(QWidget* parent = nullptr);

  void showWeeks(const QList<WeeklyMetric>& weeks);

  // The average ticket, then the three percentages.
  const QList<Series>& series() const { return series_; }
  QString hoverText(const QPointF& pos) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRectF ticketPlot() const;
  QRectF percentPlot() const;
  double xOf(int week) const;

  QStringList weekStarts_;
  QList<Series> series_;
};

}  // namespace brelmora

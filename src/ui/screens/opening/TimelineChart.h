#pragma once

#include "domain/opening/OpeningPlan.h"
#include "ui/kit/chart/Chart.h"

namespace brelmora {

// The milestones on a date axis from the first (T−90) to the last (the grand opening) with today
// marked. Under the axis each milestone has a column with its label, date and a small done/count
// bar joined to its dot, so that close dates (T−7, the soft and the grand opening) stay readable.
// Overdue milestones are drawn in the danger colour.
class TimelineChart : public Chart {
  Q_OBJECT

 public:
  explicit TimelineChart(QWidget* parent = nullptr);

  void showTimeline(const QList<MilestoneEntry>& entries, const QDate& today);

  QString hoverText(const QPointF& pos) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // Where a milestone's dot sits on the axis; null before any dates are shown.
  QPointF dotOf(int index) const;
  // Where today is marked on the axis; negative when today lies outside it.
  double todayX() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Span {
    QDate first;
    QDate last;
  };
  std::optional<Span> span() const;
  double xOf(const QDate& date) const;
  QRectF column(int index) const;

  QList<MilestoneEntry> entries_;
  QDate today_;
};

}  // namespace brelmora

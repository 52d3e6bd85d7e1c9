#pragma once

#include "game/ShiftSchedule.h"

#include <QList>
#include <QWidget>

class QLabel;

namespace brelmora {

class CustomerSpot;

// The counter seen from the bar: the café wall and the first four waiting customers, a "+n" for
// the rest, or a line saying nobody is waiting.
class QueueView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kShown = 4;

  explicit QueueView(QWidget* parent = nullptr);

  void setQueue(const QList<const game::Customer*>& queue, qint64 endsAt);
  void setNow(qint64 gameMs);
  QList<CustomerSpot*> shownSpots() const;
  QLabel* moreLabel() const { return more_; }
  QLabel* emptyLabel() const { return empty_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QList<CustomerSpot*> spots_;
  QLabel* more_;
  QLabel* empty_;
};

}  // namespace brelmora

#pragma once

#include <QWidget>

class QLabel;

namespace brelmora {

class TimerBar;

// One waiting customer at the counter: a speech bubble with the drink, the figure, the patience
// bar and the line that names the customer's place in the queue.
class CustomerSpot : public QWidget {
  Q_OBJECT

 public:
  explicit CustomerSpot(QWidget* parent = nullptr);

  // `place` 0 is the customer being served.
  void setCustomer(int place, int look, const QString& drinkName, qint64 arriveAt,
                   qint64 patienceEnd);
  void setNow(qint64 gameMs);
  int customerLook() const { return look_; }
  QLabel* label() const { return label_; }
  TimerBar* patience() const { return patience_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int place_ = 0;
  int look_ = 0;
  QString drink_;
  QLabel* label_;
  TimerBar* patience_;
};

}  // namespace brelmora

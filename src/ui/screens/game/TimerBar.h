#pragma once

#include <QWidget>

namespace brelmora {

// A bar showing the share of a span of game time still left. The owner moves it on with setNow;
// it stands still while the owner does not (a paused shift).
class TimerBar : public QWidget {
  Q_OBJECT

 public:
  explicit TimerBar(const QString& label, QWidget* parent = nullptr);

  void setSpan(qint64 fromMs, qint64 toMs);
  void setNow(qint64 gameMs);
  double fraction() const { return fraction_; }

  QSize sizeHint() const override { return {160, 10}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString label_;
  qint64 from_ = 0;
  qint64 to_ = 1;
  double fraction_ = 1.0;
  double painted_ = 1.0;  // the fraction last drawn
};

}  // namespace brelmora

/*
 * Turns a game time into the share of a span still left and repaints only when that share moves
 * visibly. painted_ records the last drawn fraction so setNow can skip repaints.
 */
#include "ui/screens/game/TimerBar.h"

#include "ui/screens/game/GameArt.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace brelmora {

TimerBar::TimerBar(const QString& label, QWidget* parent) : QWidget(parent), label_(label) {
  setAccessibleName(label);
  setFixedHeight(10);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TimerBar::setSpan(qint64 fromMs, qint64 toMs) {
  from_ = fromMs;
  // Forcing the end at least 1 ms past the start keeps the division in setNow nonzero. A span of
  // 1000..1000 becomes 1000..1001.
  to_ = std::max(toMs, fromMs + 1);
}

void TimerBar::setNow(qint64 gameMs) {
  // For a span of 0..10000 at 2500 the fraction is 0.75. Times past the end clamp to 0, and times
  // before the start clamp to 1.
  fraction_ = std::clamp(double(to_ - gameMs) / double(to_ - from_), 0.0, 1.0);
  // Repaint only when the fill moves by a visible amount.
  if (std::abs(fraction_ - painted_) * width() < 0.25 && fraction_ != 0.0) return;
  painted_ = fraction_;
  setAccessibleDescription(QString::number(int(std::lround(fraction_ * 100))) + u'%');
  update();
}

void TimerBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Repaints from other causes, such as a resize, also draw the current fraction, so painted_ is
  // synced here as well.
  painted_ = fraction_;
  paintTimerBar(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), fraction_);
}

}  // namespace brelmora

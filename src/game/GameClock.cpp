/*
 * Game time is real time minus the start and every completed pause, frozen at the moment of an
 * active pause.
 */
#include "game/GameClock.h"

#include <algorithm>

namespace brelmora::game {

qint64 GameClock::now(qint64 realMs) const {
  const qint64 at = pausedAt_ ? std::min(*pausedAt_, realMs) : realMs;
  // Example: with start 1000 and a pause from 5000 to 7000, now(9000) gives 6000.
  return std::max<qint64>(0, at - start_ - pausedTotal_);
}

void GameClock::pause(qint64 realMs) {
  if (!pausedAt_) pausedAt_ = realMs;
}

void GameClock::resume(qint64 realMs) {
  if (!pausedAt_) return;
  pausedTotal_ += std::max<qint64>(0, realMs - *pausedAt_);
  pausedAt_.reset();
}

}  // namespace brelmora::game

#pragma once

#include <QtGlobal>

#include <optional>

namespace brelmora::game {

// A pausable millisecond clock over the caller's monotonic time: it starts at 0 and stands still
// while paused. It owns no timer; the caller passes its monotonic "now" to every query.
class GameClock {
 public:
  explicit GameClock(qint64 startRealMs = 0) : start_(startRealMs) {}

  qint64 now(qint64 realMs) const;
  bool paused() const { return pausedAt_.has_value(); }
  void pause(qint64 realMs);
  void resume(qint64 realMs);
  // Monotonic time at which the clock shows the given game time (valid while running).
  qint64 realAt(qint64 gameMs) const { return start_ + pausedTotal_ + gameMs; }

 private:
  qint64 start_;
  qint64 pausedTotal_ = 0;
  std::optional<qint64> pausedAt_;
};

}  // namespace brelmora::game

#pragma once

#include "domain/Clock.h"

namespace brelmora {

// A clock that shows a set instant until it is moved; for tests and a pinned "today".
class FixedClock final : public Clock {
 public:
  explicit FixedClock(const QDateTime& instant);

  QDateTime now() const override;

  // Pins the clock to another instant (in any zone; kept as UTC).
  void set(const QDateTime& instant);

  // Moves the clock forward (or back, when negative) by the given milliseconds.
  void advance(qint64 milliseconds);

 private:
  QDateTime instant_;
};

}  // namespace brelmora

#include "domain/FixedClock.h"

namespace brelmora {

FixedClock::FixedClock(const QDateTime& instant) : instant_(instant.toUTC()) {}

QDateTime FixedClock::now() const {
  return instant_;
}

void FixedClock::set(const QDateTime& instant) {
  instant_ = instant.toUTC();
}

void FixedClock::advance(qint64 milliseconds) {
  instant_ = instant_.addMSecs(milliseconds);
}

}  // namespace brelmora

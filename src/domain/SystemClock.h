#pragma once

#include "domain/Clock.h"

namespace brelmora {

// The computer's real-time clock.
class SystemClock final : public Clock {
 public:
  QDateTime now() const override;
};

}  // namespace brelmora

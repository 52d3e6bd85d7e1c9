#pragma once

#include <QDateTime>

namespace brelmora {

// Source of the current instant; injected so that tests and the command-line tool can pin it.
class Clock {
 public:
  virtual ~Clock() = default;

  // The current instant, in UTC.
  virtual QDateTime now() const = 0;
};

}  // namespace brelmora

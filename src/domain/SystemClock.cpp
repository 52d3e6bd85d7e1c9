#include "domain/SystemClock.h"

namespace brelmora {

QDateTime SystemClock::now() const {
  return QDateTime::currentDateTimeUtc();
}

}  // namespace brelmora

#include "domain/Time.h"

namespace brelmora {

namespace {

// Hanoi keeps UTC+7 all year (no daylight saving), so a fixed offset is exact.
constexpr int kHanoiOffsetSeconds = 7 * 60 * 60;

}  // namespace

QDate hanoiToday(const QDateTime& now) {
  if (!now.isValid()) {
    return {};
  }
  return now.toUTC().addSecs(kHanoiOffsetSeconds).date();
}

QString formatIsoTimestampUtc(const QDateTime& instant) {
  if (!instant.isValid()) {
    return {};
  }
  return instant.toUTC().toString(Qt::ISODateWithMs);
}

}  // namespace brelmora

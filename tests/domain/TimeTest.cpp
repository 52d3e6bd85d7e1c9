/*
 * Checks the time helpers: the calendar date in Hanoi (UTC+7) for any instant, formatting instants
 * as UTC ISO strings with milliseconds, and the two clocks. FixedClock can be set or advanced by
 * hand, and SystemClock reads the real time.
 */
#include "domain/FixedClock.h"
#include "domain/SystemClock.h"
#include "domain/Time.h"

#include "support/QtPrinters.h"
#include "support/ScopedTimeZone.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brelmora {
namespace {

// Any offset written in the string is kept in the resulting QDateTime.
QDateTime instant(const QString& iso) {
  return QDateTime::fromString(iso, Qt::ISODateWithMs);
}

// Hanoi is UTC+7, so its date turns at 17:00 UTC. The cases cover the exact boundary, an input
// written with another offset, a year end and a leap day.
TEST(TimeTest, HanoiTodayTurnsAtFivePmUtcWhateverTheLocalZone) {
  struct Case {
    QString now;
    QDate expected;
  };
  const Case cases[] = {
      {u"2026-10-09T16:59:59.999Z"_s, QDate(2026, 10, 9)},
      {u"2026-10-09T17:00:00Z"_s, QDate(2026, 10, 10)},
      {u"2026-10-09T12:00:00-05:00"_s, QDate(2026, 10, 10)},  // 17:00 UTC
      {u"2026-12-31T17:00:00Z"_s, QDate(2027, 1, 1)},
      {u"2024-02-28T17:30:00Z"_s, QDate(2024, 2, 29)},
  };
  // The same instants as local times of zones far from Hanoi's must give the same dates.
  for (const char* tz : {"UTC0", "<-10>10", "<+14>-14"}) {
    // The zone strings are POSIX TZ forms, where the sign is inverted: "<-10>10" is UTC−10 and
    // "<+14>-14" is UTC+14.
    const ScopedTimeZone zone(tz);
    for (const auto& c : cases) {
      EXPECT_EQ(hanoiToday(instant(c.now)), c.expected) << c.now.toStdString() << " in " << tz;
      EXPECT_EQ(hanoiToday(instant(c.now).toLocalTime()), c.expected)
          << c.now.toStdString() << " as local time in " << tz;
    }
  }
  // An invalid QDateTime yields an invalid date rather than today.
  EXPECT_FALSE(hanoiToday(QDateTime()).isValid());
}

// Any time spec is converted to UTC, and milliseconds are always written as three digits.
TEST(TimeTest, IsoTimestampIsUtcWithMillisecondsAndZ) {
  EXPECT_EQ(formatIsoTimestampUtc(QDateTime(QDate(2026, 10, 9), QTime(7, 40, 48, 688), Qt::UTC)),
            u"2026-10-09T07:40:48.688Z"_s);
  EXPECT_EQ(formatIsoTimestampUtc(
                QDateTime(QDate(2026, 10, 9), QTime(14, 40, 48, 688), Qt::OffsetFromUTC, 7 * 3600)),
            u"2026-10-09T07:40:48.688Z"_s);
  EXPECT_EQ(formatIsoTimestampUtc(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC)),
            u"2026-01-02T03:04:05.000Z"_s);
  {
    // "<+07>-7" is UTC+7, so 00:30 local time on 9 October is 17:30 UTC on the 8th.
    const ScopedTimeZone zone("<+07>-7");
    EXPECT_EQ(formatIsoTimestampUtc(QDateTime(QDate(2026, 10, 9), QTime(0, 30), Qt::LocalTime)),
              u"2026-10-08T17:30:00.000Z"_s);
  }
  // An invalid instant formats as an empty string.
  EXPECT_EQ(formatIsoTimestampUtc(QDateTime()), QString());
}

// The clock stores the instant in UTC and keeps returning it until it is moved. Advancing by 10 h
// in ms takes 07:40 UTC to 17:40 UTC, which is past 17:00, so the Hanoi date becomes the 10th.
TEST(TimeTest, FixedClockHoldsItsInstantInUtcUntilMoved) {
  FixedClock clock(instant(u"2026-10-09T14:40:48.688+07:00"_s));
  EXPECT_EQ(clock.now().timeSpec(), Qt::UTC);
  EXPECT_EQ(formatIsoTimestampUtc(clock.now()), u"2026-10-09T07:40:48.688Z"_s);
  EXPECT_EQ(clock.now(), clock.now());
  clock.advance(10 * 60 * 60 * 1000);
  EXPECT_EQ(formatIsoTimestampUtc(clock.now()), u"2026-10-09T17:40:48.688Z"_s);
  EXPECT_EQ(hanoiToday(clock.now()), QDate(2026, 10, 10));
  clock.set(instant(u"2025-01-01T00:00:00Z"_s));
  EXPECT_EQ(formatIsoTimestampUtc(clock.now()), u"2025-01-01T00:00:00.000Z"_s);
}

// The reading must fall between two UTC reads taken just before and just after it.
TEST(TimeTest, SystemClockReportsTheCurrentInstantInUtc) {
  const QDateTime before = QDateTime::currentDateTimeUtc();
  const QDateTime now = SystemClock().now();
  EXPECT_EQ(now.timeSpec(), Qt::UTC);
  EXPECT_GE(now, before);
  EXPECT_LE(now, QDateTime::currentDateTimeUtc());
}

}  // namespace
}  // namespace brelmora

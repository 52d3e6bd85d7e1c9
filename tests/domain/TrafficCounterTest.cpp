/*
 * Checks the traffic counter, a pure state machine. initialCounterState builds a state, either
 * fresh or from a saved session. applyCounterEvent returns a new state for each event.
 * saveStateFor and counterRecord turn a state into a stored TrafficSession at a given instant.
 * Active time builds up only while running, and tallies and samples are undoable through a history
 * list.
 */
#include "domain/sites/TrafficCounter.h"

#include "SitesTestSupport.h"
#include "support/QtPrinters.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace brelmora;
using namespace brelmora::testing;

namespace {

// Converts an ISO instant to epoch milliseconds, the time unit every counter event uses.
qint64 at(const char* iso) {
  return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toMSecsSinceEpoch();
}

// Builds the event in place. The time defaults to 0 and the key to empty, for events that ignore
// them.
CounterState apply(CounterState state, CounterEventKind kind, qint64 now = 0,
                   const QString& key = {}) {
  return applyCounterEvent(state, {kind, now, key});
}

}  // namespace

// Starting at 10:00, pausing at 10:20, resuming at 10:30 and ending at 10:40 gives 20 + 10 = 30
// active minutes; the paused ten minutes are left out.
TEST(TrafficCounter, OnlyCountedTimeIsRecorded) {
  CounterState s = initialCounterState(namedSite(u"s"_s), {}, u"new"_s);
  s = apply(s, CounterEventKind::Start, at("2026-10-09T10:00:00Z"));
  // Starting alone does not mark the state as unsaved.
  EXPECT_FALSE(s.dirty);
  s = apply(s, CounterEventKind::Pause, at("2026-10-09T10:20:00Z"));
  s = apply(s, CounterEventKind::Resume, at("2026-10-09T10:30:00Z"));
  const qint64 end = at("2026-10-09T10:40:00Z");
  // Saving as finished leaves the counter Paused, so it can still be continued.
  const CounterState finished = saveStateFor(s, end, true);
  EXPECT_EQ(finished.status, CounterStatus::Paused);
  // The weather note is trimmed, and a blank note becomes nullopt rather than an empty string.
  const TrafficSession record = counterRecord(finished, end, true, 0, {u"  Nắng "_s, u"  "_s});
  EXPECT_EQ(record.id, u"new"_s);
  EXPECT_EQ(record.activeMinutes, 30);
  EXPECT_EQ(record.startedAt, u"2026-10-09T10:00:00.000Z"_s);
  EXPECT_EQ(record.endedAt, u"2026-10-09T10:40:00.000Z"_s);
  EXPECT_EQ(record.weatherNote, u"Nắng"_s);
  EXPECT_EQ(record.notes, std::nullopt);
  // A draft keeps the counter running and leaves the session unfinished.
  EXPECT_EQ(saveStateFor(s, end, false).status, CounterStatus::Running);
  EXPECT_EQ(counterRecord(s, end, false, 0, {}).endedAt, std::nullopt);

  // 10 minutes 3 seconds: 10.1 stored, the clock in steps of six seconds.
  const CounterState running =
      apply(initialCounterState(namedSite(u"s"_s), {}, u"n"_s), CounterEventKind::Start, 0);
  // 603000 ms is 10.05 minutes, which is stored rounded to one decimal as 10.1. The clock shows
  // minutes × 60 seconds, so 10.1 gives 606 s, or "10:06". Minutes are never folded into hours:
  // 125.5 gives "125:30".
  EXPECT_EQ(activeMinutesAt(running, 603000), 10.1);
  const std::pair<double, const char*> clocks[] = {
      {10.1, "10:06"}, {0, "00:00"}, {0.1, "00:06"}, {59.9, "59:54"}, {125.5, "125:30"}};
  for (const auto& [minutes, text] : clocks)
    EXPECT_EQ(counterClockText(minutes), QString::fromLatin1(text));
}

// An Idle counter ignores increments, pauses and resumes.
TEST(TrafficCounter, TransitionsApplyOnlyWhereTheyMakeSense) {
  const CounterState idle = initialCounterState(namedSite(u"s"_s), {}, u"n"_s);
  EXPECT_EQ(apply(idle, CounterEventKind::Increment, 0, u"car"_s).counts.car, 0);
  EXPECT_EQ(apply(idle, CounterEventKind::Pause, 5).status, CounterStatus::Idle);
  EXPECT_EQ(apply(idle, CounterEventKind::Resume, 5).status, CounterStatus::Idle);

  CounterState s = apply(idle, CounterEventKind::Start, 0);
  // A second Start while running keeps the first start time.
  EXPECT_EQ(apply(s, CounterEventKind::Start, 9).startedAtMs, 0);
  s = apply(s, CounterEventKind::Increment, 0, u"pedestrian"_s);
  s = apply(s, CounterEventKind::Increment, 0, u"pedestrian"_s);
  s = apply(s, CounterEventKind::Sample, 0, u"student"_s);
  s = apply(s, CounterEventKind::Increment, 0, u"bicycle"_s);  // not a tally: nothing
  // Two increments and one sample make three history entries. The unknown "bicycle" key added
  // none.
  EXPECT_EQ(s.history.size(), 3);
  EXPECT_EQ(counterStatusText(s), u"Đang đếm · chưa lưu"_s);

  s = apply(s, CounterEventKind::Pause, 60000);
  // Increments are ignored while paused.
  EXPECT_EQ(apply(s, CounterEventKind::Increment, 0, u"car"_s).counts.car, 0);  // paused
  // Undo pops the latest history entry, whether it was a sample or a tally.
  s = apply(s, CounterEventKind::Undo);  // works while paused, and undoes the sample
  EXPECT_EQ(s.samples.student, 0);
  EXPECT_EQ(s.counts.pedestrian, 2);
  s = apply(s, CounterEventKind::Undo);
  EXPECT_EQ(s.counts.pedestrian, 1);
  // Saved clears the unsaved flag, so the status text drops its unsaved suffix.
  s = apply(s, CounterEventKind::Saved);
  EXPECT_EQ(counterStatusText(s), u"Tạm dừng"_s);
  // The first Undo removes the last pedestrian. The second finds the history empty and changes
  // nothing.
  s = apply(apply(s, CounterEventKind::Undo), CounterEventKind::Undo);  // empty history: nothing
  EXPECT_EQ(s.counts.pedestrian, 0);
  EXPECT_TRUE(s.history.isEmpty());
}

// A known session id loads as Paused, not dirty, with its counts and samples. accumulatedMs is
// 12.5 min × 60000 = 750000. The third count of {4, 5, 6} is car.
TEST(TrafficCounter, ContinuingASessionAndTheDayTypeInHanoi) {
  Site site = namedSite(u"s"_s);
  TrafficSession saved = trafficSession(u"old"_s, u"WEEKEND"_s, 12.5, {4, 5, 6});
  saved.startedAt = u"2026-10-09T18:00:00.000Z"_s;  // Friday evening UTC, Saturday in Hanoi
  saved.samples.family = 2;
  site.trafficSessions = {saved};

  const CounterState continued = initialCounterState(site, u"old"_s, u"fresh"_s);
  EXPECT_EQ(continued.sessionId, u"old"_s);
  EXPECT_EQ(continued.status, CounterStatus::Paused);
  EXPECT_EQ(continued.accumulatedMs, 750000);
  EXPECT_EQ(continued.counts.car, 6);
  EXPECT_EQ(continued.samples.family, 2);
  EXPECT_FALSE(continued.dirty);
  // An id missing from the site falls back to a fresh session with the new id.
  EXPECT_EQ(initialCounterState(site, u"gone"_s, u"fresh"_s).sessionId, u"fresh"_s);

  // Resumed days later, the session keeps its start and so its day type.
  const CounterState resumed =
      apply(continued, CounterEventKind::Resume, at("2026-10-12T03:00:00Z"));
  // Resuming at 03:00 and recording at 03:06 adds 6 minutes, so 12.5 + 6 = 18.5.
  const TrafficSession record = counterRecord(resumed, at("2026-10-12T03:06:00Z"), false, 0, {});
  EXPECT_EQ(record.activeMinutes, 18.5);
  EXPECT_EQ(record.dayType, u"WEEKEND"_s);
  EXPECT_EQ(record.startedAt, saved.startedAt);

  // The day type follows the Hanoi date, so Saturday and Sunday begin and end at 17:00 UTC.
  const std::pair<const char*, const char*> days[] = {
      {"2026-10-09T16:59:59Z", "WEEKDAY"},  // Friday 23:59:59 in Hanoi
      {"2026-10-09T17:00:00Z", "WEEKEND"},  // Saturday 00:00
      {"2026-10-11T16:59:59Z", "WEEKEND"},  // Sunday 23:59:59
      {"2026-10-11T17:00:00Z", "WEEKDAY"},  // Monday
  };
  for (const auto& [instant, type] : days)
    EXPECT_EQ(dayTypeAt(at(instant)), QString::fromLatin1(type)) << instant;
}

/*
 * Checks that a draft made from a running counter comes back from JSON as a paused counter, with
 * its time frozen at the moment of the copy, and that malformed or oversized bytes give no draft
 * at all. runningCounter supplies the state. validDraft passes that state through counterDraftAt
 * and counterDraftJson. Each test then feeds bytes to parseCounterDraft.
 */
#include "domain/sites/CounterDraft.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

constexpr qint64 kStart = 1765792800000;  // 2025-12-15 10:00 UTC

// A running counter with one finished minute already in accumulatedMs, and an open segment that
// began two minutes after the start.
CounterState runningCounter() {
  CounterState state;
  state.sessionId = u"session-1"_s;
  state.status = CounterStatus::Running;
  state.startedAtMs = kStart;
  state.accumulatedMs = 60000;
  state.segmentStartMs = kStart + 120000;
  state.counts = {12, 40, 3};
  state.samples = {1, 0, 2, 0, 5};
  state.history = {{false, u"car"_s}};
  state.dirty = true;
  return state;
}

QByteArray validDraft() {
  // The save time kStart + 180000 is one minute past segmentStartMs, so the draft adds exactly one
  // running minute: 60000 + 60000 = 120000.
  return counterDraftJson(counterDraftAt(runningCounter(), kStart + 180000, u"p1"_s, u"s1"_s,
                                         kStart - 5000, {u"Mưa nhỏ"_s, u"Gần trường"_s}));
}

TEST(CounterDraftTest, RunningCounterIsKeptPausedWithTheTimeItHadReached) {
  const std::optional<CounterDraft> draft = parseCounterDraft(validDraft());
  ASSERT_TRUE(draft.has_value());
  EXPECT_EQ(draft->projectId, u"p1"_s);
  EXPECT_EQ(draft->siteId, u"s1"_s);
  EXPECT_EQ(draft->openedAtMs, kStart - 5000);
  EXPECT_EQ(draft->savedAtMs, kStart + 180000);
  EXPECT_EQ(draft->weather, u"Mưa nhỏ"_s);
  EXPECT_EQ(draft->notes, u"Gần trường"_s);
  const CounterState& s = draft->state;
  EXPECT_EQ(s.sessionId, u"session-1"_s);
  // A running counter is stored as paused, so reopening the draft does not resume timing.
  EXPECT_EQ(s.status, CounterStatus::Paused);
  EXPECT_EQ(s.startedAtMs, kStart);
  // One finished minute plus the running minute up to the copy; nothing after it.
  EXPECT_EQ(s.accumulatedMs, 120000);
  // The running minute is folded into accumulatedMs, so no open segment is left.
  EXPECT_FALSE(s.segmentStartMs.has_value());
  EXPECT_EQ(s.counts, (TrafficCounts{12, 40, 3}));
  EXPECT_EQ(s.samples, (TrafficSamples{1, 0, 2, 0, 5}));
  // History is not carried into the draft, while counts, samples and the dirty flag are.
  EXPECT_TRUE(s.history.isEmpty());
  EXPECT_TRUE(s.dirty);
}

// Each case breaks one thing of a valid draft; none may be offered.
TEST(CounterDraftTest, AnythingMalformedGivesNoDraft) {
  const QString valid = QString::fromUtf8(validDraft());
  // Rewrites one exact substring of the valid JSON. The inner EXPECT fails if the substring is
  // absent, so a case cannot pass just because the edit never happened.
  const auto with = [&valid](const QString& from, const QString& to) {
    QString out = valid;
    EXPECT_TRUE(out.contains(from)) << from.toStdString();
    return out.replace(from, to).toUtf8();
  };
  // The last case pads the valid draft with spaces, which is still valid JSON, so only the byte
  // limit kMaxCounterDraftBytes can reject it.
  const std::pair<const char*, QByteArray> cases[] = {
      {"empty", QByteArray()},
      {"not JSON", QByteArray("{\"version\":1,")},
      {"an array", QByteArray("[1,2,3]")},
      {"another version", with(u"\"version\":1"_s, u"\"version\":2"_s)},
      {"a missing site", with(u"\"siteId\":\"s1\""_s, u"\"site\":\"s1\""_s)},
      {"a blank session id", with(u"\"sessionId\":\"session-1\""_s, u"\"sessionId\":\" \""_s)},
      {"a number as id", with(u"\"projectId\":\"p1\""_s, u"\"projectId\":7"_s)},
      {"a negative tally", with(u"\"pedestrian\":12"_s, u"\"pedestrian\":-1"_s)},
      {"a fractional tally", with(u"\"pedestrian\":12"_s, u"\"pedestrian\":12.5"_s)},
      {"a text tally", with(u"\"car\":3"_s, u"\"car\":\"3\""_s)},
      {"a huge tally", with(u"\"car\":3"_s, u"\"car\":1e300"_s)},
      {"samples not an object", with(u"\"samples\":{"_s, u"\"samples\":[{"_s)},
      {"no start", with(u"\"startedAt\":1765792800000"_s, u"\"startedAt\":null"_s)},
      {"a start in 1970", with(u"\"startedAt\":1765792800000"_s, u"\"startedAt\":0"_s)},
      {"negative counted time", with(u"\"countedMs\":120000"_s, u"\"countedMs\":-5"_s)},
      {"notes not text", with(u"\"notes\":\"Gần trường\""_s, u"\"notes\":{}"_s)},
      {"a note too long",
       with(u"\"notes\":\"Gần trường\""_s,
            u"\"notes\":\""_s + QString(kMaxCounterDraftText + 1, u'a') + u"\""_s)},
      {"a file too large", validDraft() + QByteArray(kMaxCounterDraftBytes, ' ')},
  };
  for (const auto& [name, bytes] : cases)
    EXPECT_FALSE(parseCounterDraft(bytes).has_value()) << name;
}

}  // namespace

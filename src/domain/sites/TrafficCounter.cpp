/*
 * Runs the traffic tally counter as a pure state machine: each function takes a CounterState and
 * returns a new one without changing its input. applyCounterEvent moves Idle to Running on Start
 * and switches between Running and Paused on Pause and Resume. It routes Increment, Sample and
 * Undo to the private tally and undo helpers. Elapsed time is accumulatedMs plus the open segment
 * from segmentStartMs, which activeMinutesAt adds together. A save runs saveStateFor and then
 * counterRecord to build the TrafficSession, and the Saved event clears dirty.
 */
#include "domain/sites/TrafficCounter.h"

#include "domain/Numeric.h"
#include "domain/Time.h"

#include <QDateTime>

#include <cmath>

namespace brelmora {

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kMsPerMinute = 60000;

int* countSlot(TrafficCounts& counts, QStringView key) {
  if (key == u"pedestrian") return &counts.pedestrian;
  if (key == u"motorbike") return &counts.motorbike;
  if (key == u"car") return &counts.car;
  return nullptr;
}

int* sampleSlot(TrafficSamples& samples, QStringView key) {
  if (key == u"office") return &samples.office;
  if (key == u"student") return &samples.student;
  if (key == u"tourist") return &samples.tourist;
  if (key == u"family") return &samples.family;
  if (key == u"other") return &samples.other;
  return nullptr;
}

// Picks the sample or count field by key. A key in neither table gives nullptr, which makes tally
// ignore the event and makes undo skip the decrement.
int* slotOf(CounterState& state, bool sample, QStringView key) {
  return sample ? sampleSlot(state.samples, key) : countSlot(state.counts, key);
}

// Tallies only while Running. A paused or idle counter, or an unknown key, returns the state
// untouched, with no history entry and dirty unchanged. Each accepted tally records its step so
// that undo can reverse it.
CounterState tally(const CounterState& state, bool sample, const QString& key) {
  if (state.status != CounterStatus::Running) return state;
  CounterState next = state;
  int* slot = slotOf(next, sample, key);
  if (slot == nullptr) return state;
  ++*slot;
  next.history.append({sample, key});
  next.dirty = true;
  return next;
}

// Undo works in any status and pops the newest step. The count never drops below zero, and dirty
// is set even when the slot was already zero or the key is unknown.
CounterState undo(const CounterState& state) {
  if (state.history.isEmpty()) return state;
  CounterState next = state;
  const TallyStep step = next.history.takeLast();
  if (int* slot = slotOf(next, step.sample, step.key); slot != nullptr && *slot > 0) --*slot;
  next.dirty = true;
  return next;
}

std::optional<QString> trimmedOrNull(const QString& text) {
  const QString trimmed = text.trimmed();
  return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

QString isoTimestamp(qint64 ms) {
  return formatIsoTimestampUtc(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC));
}

}  // namespace

const CodeList& tallyKeys() {
  static const CodeList list{
      {u"pedestrian"_s, u"Người đi bộ"_s}, {u"motorbike"_s, u"Xe máy"_s}, {u"car"_s, u"Ô tô"_s}};
  return list;
}

const CodeList& sampleGroups() {
  static const CodeList list{
      {u"office"_s, u"Văn phòng"_s},
      {u"student"_s, u"Học sinh, sinh viên"_s},
      {u"tourist"_s, u"Khách du lịch"_s},
      {u"family"_s, u"Gia đình"_s},
      {u"other"_s, u"Khác"_s},
  };
  return list;
}

CounterState initialCounterState(const Site& site, const QString& continueId,
                                 const QString& newId) {
  CounterState state;
  state.sessionId = newId;
  if (continueId.isEmpty()) return state;
  for (const auto& session : site.trafficSessions) {
    if (session.id != continueId) continue;
    state.sessionId = session.id;
    state.status = CounterStatus::Paused;
    const QDateTime started = QDateTime::fromString(session.startedAt, Qt::ISODateWithMs);
    if (started.isValid()) state.startedAtMs = started.toMSecsSinceEpoch();
    // Stored minutes convert back to whole milliseconds; for example, 12.5 minutes gives 750000
    // ms. The restored counter is Paused with no open segment, so it continues with Resume, not
    // Start.
    state.accumulatedMs = qint64(std::llround(session.activeMinutes * kMsPerMinute));
    state.counts = session.counts;
    state.samples = session.samples;
    return state;
  }
  // An unmatched continueId falls back to a fresh Idle counter under newId.
  return state;
}

CounterState applyCounterEvent(const CounterState& state, const CounterEvent& event) {
  CounterState next = state;
  switch (event.kind) {
    case CounterEventKind::Start:
      if (state.status != CounterStatus::Idle) return state;
      next.status = CounterStatus::Running;
      next.startedAtMs = event.nowMs;
      next.segmentStartMs = event.nowMs;
      return next;
    case CounterEventKind::Pause:
      if (state.status != CounterStatus::Running) return state;
      next.status = CounterStatus::Paused;
      // A Running state without segmentStartMs adds nothing instead of failing.
      next.accumulatedMs += event.nowMs - state.segmentStartMs.value_or(event.nowMs);
      next.segmentStartMs.reset();
      next.dirty = true;
      return next;
    case CounterEventKind::Resume:
      if (state.status != CounterStatus::Paused) return state;
      next.status = CounterStatus::Running;
      next.segmentStartMs = event.nowMs;
      return next;
    case CounterEventKind::Increment:
      return tally(state, false, event.key);
    case CounterEventKind::Sample:
      return tally(state, true, event.key);
    case CounterEventKind::Undo:
      return undo(state);
    case CounterEventKind::Saved:
      next.dirty = false;
      return next;
  }
  return state;
}

double activeMinutesAt(const CounterState& state, qint64 nowMs) {
  qint64 ms = state.accumulatedMs;
  if (state.status == CounterStatus::Running && state.segmentStartMs)
    ms += nowMs - *state.segmentStartMs;
  // Example: 90000 ms accumulated plus a 5000 ms open segment is 95000 ms, which is 1.5833 minutes
  // and is returned as 1.6.
  return roundTo(double(ms) / double(kMsPerMinute), 1);
}

QString counterClockText(double activeMinutes) {
  // The small epsilon stops floating error just below a whole second from dropping that second.
  // Example: 12.5 minutes is 750 seconds, shown as 12:30, and 125 minutes shows as 125:00.
  const auto seconds = qint64(std::floor(activeMinutes * 60 + 1e-9));
  return u"%1:%2"_s.arg(seconds / 60, 2, 10, QChar(u'0')).arg(seconds % 60, 2, 10, QChar(u'0'));
}

QString dayTypeAt(qint64 instantMs) {
  const QDate day = hanoiToday(QDateTime::fromMSecsSinceEpoch(instantMs, Qt::UTC));
  // Qt numbers Saturday 6 and Sunday 7, so this test matches both weekend days.
  return day.dayOfWeek() >= Qt::Saturday ? u"WEEKEND"_s : u"WEEKDAY"_s;
}

QString counterStatusText(const CounterState& state) {
  QString text = state.status == CounterStatus::Idle      ? u"Chưa bắt đầu"_s
                 : state.status == CounterStatus::Running ? u"Đang đếm"_s
                                                          : u"Tạm dừng"_s;
  if (state.dirty) text += u" · chưa lưu"_s;
  return text;
}

CounterState saveStateFor(const CounterState& state, qint64 nowMs, bool finishing) {
  if (finishing && state.status == CounterStatus::Running)
    return applyCounterEvent(state, {CounterEventKind::Pause, nowMs, {}});
  return state;
}

TrafficSession counterRecord(const CounterState& state, qint64 nowMs, bool finishing,
                             qint64 openedAtMs, const CounterNotes& notes) {
  TrafficSession session;
  session.id = state.sessionId;
  // A counter that was never started records now as its start time, and its day type comes from
  // openedAtMs instead.
  session.startedAt = isoTimestamp(state.startedAtMs.value_or(nowMs));
  if (finishing) session.endedAt = isoTimestamp(nowMs);
  session.activeMinutes = activeMinutesAt(state, nowMs);
  session.dayType = dayTypeAt(state.startedAtMs.value_or(openedAtMs));
  session.weatherNote = trimmedOrNull(notes.weather);
  session.notes = trimmedOrNull(notes.notes);
  session.counts = state.counts;
  session.samples = state.samples;
  return session;
}

}  // namespace brelmora

#pragma once

#include "domain/project/Codes.h"
#include "domain/project/Project.h"

#include <QList>
#include <QString>

#include <optional>

// The tally screen's counter: a pausable stopwatch with three counts, five sample groups and an
// undo history. Times are milliseconds since the epoch, always passed in, so tests pin them.
namespace brelmora {

enum class CounterStatus { Idle, Running, Paused };

struct TallyStep {
  bool sample = false;  // a sample group, else a count
  QString key;          // pedestrian, motorbike, car / office, student, tourist, family, other
  bool operator==(const TallyStep&) const = default;
};

struct CounterState {
  QString sessionId;
  CounterStatus status = CounterStatus::Idle;
  std::optional<qint64> startedAtMs;
  qint64 accumulatedMs = 0;
  std::optional<qint64> segmentStartMs;  // only while running
  TrafficCounts counts;
  TrafficSamples samples;
  QList<TallyStep> history;
  bool dirty = false;
};

enum class CounterEventKind { Start, Pause, Resume, Increment, Sample, Undo, Saved };

struct CounterEvent {
  CounterEventKind kind;
  qint64 nowMs = 0;  // Start, Pause, Resume
  QString key;       // Increment, Sample
};

// Tally keys with their labels: pedestrian "Người đi bộ", motorbike "Xe máy", car "Ô tô".
const CodeList& tallyKeys();
// Sample groups: office "Văn phòng" … other "Khác".
const CodeList& sampleGroups();

// A new counter under newId, or the saved session continueId of the site (paused, its time,
// counts and samples, empty history) when the site has it.
CounterState initialCounterState(const Site& site, const QString& continueId, const QString& newId);

// An event that does not apply to the current status returns the state unchanged.
CounterState applyCounterEvent(const CounterState& state, const CounterEvent& event);

// Counted minutes at now, one decimal (halves up).
double activeMinutesAt(const CounterState& state, qint64 nowMs);

// "MM:SS" of whole seconds of the active minutes; minutes may grow past two digits.
QString counterClockText(double activeMinutes);

// WEEKDAY or WEEKEND by the day of the week in Hanoi (UTC+7) at that instant.
QString dayTypeAt(qint64 instantMs);

// "Chưa bắt đầu", "Đang đếm" or "Tạm dừng", with " · chưa lưu" while dirty.
QString counterStatusText(const CounterState& state);

struct CounterNotes {
  QString weather;  // as typed; trimmed, blank → null
  QString notes;
};

// The session record of a save at now. The state must already be paused for a finishing save
// of a running counter (see saveStateFor). openedAtMs gives the day type before a start.
TrafficSession counterRecord(const CounterState& state, qint64 nowMs, bool finishing,
                             qint64 openedAtMs, const CounterNotes& notes);

// The state a save starts from: a finishing save pauses a running counter at now.
CounterState saveStateFor(const CounterState& state, qint64 nowMs, bool finishing);

}  // namespace brelmora

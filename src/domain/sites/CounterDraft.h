#pragma once

#include "domain/sites/TrafficCounter.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The crash copy of a counting session that is not saved yet: written to a small file beside
// the database while the counter has unsaved tallies, offered again when the same site's
// counting screen opens. The file comes from outside the program, so reading it trusts nothing.
namespace brelmora {

struct CounterDraft {
  QString projectId;
  QString siteId;
  qint64 openedAtMs = 0;  // when the screen was opened: the day type before a start
  qint64 savedAtMs = 0;   // when the copy was taken
  QString weather;
  QString notes;
  // Always started, paused, dirty and without undo history: the time a running counter had
  // reached when the copy was taken is kept, the time after it (a crash, a restart) is not.
  CounterState state;
};

// Largest draft file read; a real one is well under a kilobyte plus the two notes.
inline constexpr qsizetype kMaxCounterDraftBytes = 128 * 1024;
// Longest weather or notes text a draft carries (more than a session may store).
inline constexpr qsizetype kMaxCounterDraftText = 10000;

// The draft of this counter at nowMs (a running counter counts up to nowMs).
CounterDraft counterDraftAt(const CounterState& state, qint64 nowMs, const QString& projectId,
                            const QString& siteId, qint64 openedAtMs, const CounterNotes& notes);

QByteArray counterDraftJson(const CounterDraft& draft);

// Null for anything that is not a well-formed draft: wrong types, values out of range, texts
// too long, a file too large.
std::optional<CounterDraft> parseCounterDraft(QByteArrayView bytes);

}  // namespace brelmora

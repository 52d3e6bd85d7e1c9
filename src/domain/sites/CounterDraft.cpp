/*
 * Saves and restores an unsaved counting session as compact JSON. counterDraftAt turns live
 * counter state into a paused copy, counterDraftJson writes it, and parseCounterDraft reads it
 * back, rejecting the whole draft if any field is missing, mistyped or out of range. The writer
 * clamps the counted time and trims the texts to the limits the reader checks, and both sides go
 * through the same key tables for counts and samples.
 */
#include "domain/sites/CounterDraft.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

constexpr int kDraftVersion = 1;
constexpr qsizetype kMaxIdLength = 200;
// Above what a session may store (1 000 000), so a counter that went past it is still kept.
constexpr int kMaxTally = 10000000;
// Instants from 2000 to 2200, and at most a week of counted time: anything else is not ours.
constexpr qint64 kEarliestMs = 946684800000;
constexpr qint64 kLatestMs = 7258118400000;
constexpr qint64 kMaxCountedMs = 7LL * 24 * 60 * 60 * 1000;

// Pairs a JSON key with an int member of Record, so one table drives both writing and reading the
// tallies.
template <typename Record>
struct TallyField {
  const char16_t* key;
  int Record::*member;
};
constexpr TallyField<TrafficCounts> kCountFields[] = {{u"pedestrian", &TrafficCounts::pedestrian},
                                                      {u"motorbike", &TrafficCounts::motorbike},
                                                      {u"car", &TrafficCounts::car}};
constexpr TallyField<TrafficSamples> kSampleFields[] = {{u"office", &TrafficSamples::office},
                                                        {u"student", &TrafficSamples::student},
                                                        {u"tourist", &TrafficSamples::tourist},
                                                        {u"family", &TrafficSamples::family},
                                                        {u"other", &TrafficSamples::other}};

// Accepts only a JSON number that is finite, whole and within [min, max] inclusive; 2.5, the
// string "5" or a missing key give null.
std::optional<qint64> wholeNumber(const QJsonValue& value, qint64 min, qint64 max) {
  if (!value.isDouble()) return std::nullopt;
  const double number = value.toDouble();
  if (!std::isfinite(number) || number != std::floor(number) || number < double(min) ||
      number > double(max)) {
    return std::nullopt;
  }
  return qint64(number);
}

// maxLength counts UTF-16 units; with required set, blank text such as "  " is rejected, while
// empty text passes when not required.
std::optional<QString> text(const QJsonValue& value, qsizetype maxLength, bool required) {
  if (!value.isString()) return std::nullopt;
  QString out = value.toString();
  if (out.size() > maxLength || (required && out.trimmed().isEmpty())) return std::nullopt;
  return out;
}

template <typename Record, std::size_t N>
QJsonObject talliesJson(const Record& record, const TallyField<Record> (&fields)[N]) {
  QJsonObject object;
  for (const TallyField<Record>& field : fields)
    object.insert(QStringView(field.key), record.*field.member);
  return object;
}

template <typename Record, std::size_t N>
bool readTallies(const QJsonValue& value, Record& record, const TallyField<Record> (&fields)[N]) {
  if (!value.isObject()) return false;
  const QJsonObject object = value.toObject();
  for (const TallyField<Record>& field : fields) {
    const auto tally = wholeNumber(object.value(QStringView(field.key)), 0, kMaxTally);
    if (!tally) return false;
    record.*field.member = int(*tally);
  }
  return true;
}

}  // namespace

CounterDraft counterDraftAt(const CounterState& state, qint64 nowMs, const QString& projectId,
                            const QString& siteId, qint64 openedAtMs, const CounterNotes& notes) {
  CounterDraft draft;
  draft.projectId = projectId;
  draft.siteId = siteId;
  draft.openedAtMs = openedAtMs;
  draft.savedAtMs = nowMs;
  // Truncated to the length parseCounterDraft accepts for these texts.
  draft.weather = notes.weather.left(kMaxCounterDraftText);
  draft.notes = notes.notes.left(kMaxCounterDraftText);
  draft.state = saveStateFor(state, nowMs, true);
  // Paused with no segment start, so a restored counter does not count the time between the copy
  // and the restore.
  draft.state.status = CounterStatus::Paused;
  // The file always carries a start time; a counter not yet started takes the screen's opening
  // time.
  if (!draft.state.startedAtMs) draft.state.startedAtMs = openedAtMs;
  // Clamped to the countedMs range the reader accepts, zero to one week.
  draft.state.accumulatedMs = std::clamp<qint64>(draft.state.accumulatedMs, 0, kMaxCountedMs);
  draft.state.segmentStartMs.reset();
  draft.state.history.clear();
  draft.state.dirty = true;
  return draft;
}

QByteArray counterDraftJson(const CounterDraft& draft) {
  // Times go in as doubles, exact for millisecond instants in the accepted range since those stay
  // far below 2^53.
  QJsonObject root{
      {u"version"_s, kDraftVersion},
      {u"projectId"_s, draft.projectId},
      {u"siteId"_s, draft.siteId},
      {u"sessionId"_s, draft.state.sessionId},
      {u"openedAt"_s, double(draft.openedAtMs)},
      {u"savedAt"_s, double(draft.savedAtMs)},
      {u"startedAt"_s, double(draft.state.startedAtMs.value_or(draft.openedAtMs))},
      {u"countedMs"_s, double(draft.state.accumulatedMs)},
      {u"weather"_s, draft.weather},
      {u"notes"_s, draft.notes},
      {u"counts"_s, talliesJson(draft.state.counts, kCountFields)},
      {u"samples"_s, talliesJson(draft.state.samples, kSampleFields)},
  };
  return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::optional<CounterDraft> parseCounterDraft(QByteArrayView bytes) {
  // The size is checked before parsing, so an oversized file is never parsed.
  if (bytes.size() > kMaxCounterDraftBytes) return std::nullopt;
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  const QJsonObject root = document.object();
  // Only the current version, matched exactly, is read.
  if (wholeNumber(root.value(u"version"), kDraftVersion, kDraftVersion) == std::nullopt)
    return std::nullopt;

  CounterDraft draft;
  const auto projectId = text(root.value(u"projectId"), kMaxIdLength, true);
  const auto siteId = text(root.value(u"siteId"), kMaxIdLength, true);
  const auto sessionId = text(root.value(u"sessionId"), kMaxIdLength, true);
  const auto openedAt = wholeNumber(root.value(u"openedAt"), kEarliestMs, kLatestMs);
  const auto savedAt = wholeNumber(root.value(u"savedAt"), kEarliestMs, kLatestMs);
  const auto startedAt = wholeNumber(root.value(u"startedAt"), kEarliestMs, kLatestMs);
  const auto counted = wholeNumber(root.value(u"countedMs"), 0, kMaxCountedMs);
  const auto weather = text(root.value(u"weather"), kMaxCounterDraftText, false);
  const auto notes = text(root.value(u"notes"), kMaxCounterDraftText, false);
  // All scalar fields are checked before any is stored, so a bad draft gives null rather than a
  // partial one.
  if (!projectId || !siteId || !sessionId || !openedAt || !savedAt || !startedAt || !counted ||
      !weather || !notes) {
    return std::nullopt;
  }
  if (!readTallies(root.value(u"counts"), draft.state.counts, kCountFields) ||
      !readTallies(root.value(u"samples"), draft.state.samples, kSampleFields)) {
    return std::nullopt;
  }
  draft.projectId = *projectId;
  draft.siteId = *siteId;
  draft.openedAtMs = *openedAt;
  draft.savedAtMs = *savedAt;
  draft.weather = *weather;
  draft.notes = *notes;
  draft.state.sessionId = *sessionId;
  // The restored state is paused and dirty like a fresh draft; segment start and history keep
  // their defaults.
  draft.state.status = CounterStatus::Paused;
  draft.state.startedAtMs = *startedAt;
  draft.state.accumulatedMs = *counted;
  draft.state.dirty = true;
  return draft;
}

}  // namespace brelmora

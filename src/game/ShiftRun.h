#pragma once

#include "game/GameClock.h"
#include "game/ShiftSchedule.h"
#include "game/ShiftSummary.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace brelmora::game {

enum class PressResult { Ok, Wrong, Spoiled, Complete, NoCustomer };

QString pressResultName(PressResult result);

struct ShiftState {
  QString shiftId;
  qint64 endsAt = 0;
  QList<Customer> customers;
  QStringList cup;  // station codes pressed since the cup was last emptied
  bool spoiled = false;
  int spoiledCups = 0;
  qint64 wastedVnd = 0;
  int wrongSteps = 0;
};

// One run of a shift. It owns no timer: every call takes the caller's monotonic time in
// milliseconds, and nextEventDelay() says when the caller should call wake() next.
class ShiftRun {
 public:
  // The shift is kept by reference: the catalogue's entries, or one that outlives the run.
  ShiftRun(const ShiftDef& shift, std::uint32_t seed, qint64 startRealMs);

  // Runs the game's own events (arrivals, departures, the end) up to the given time, in order.
  void wake(qint64 realMs);
  // Keeps running without input until the shift ends; does nothing while paused.
  void runToEnd();

  // Player actions. Each first runs the events up to now; none acts once the shift has ended,
  // and only resume() acts while paused. They return whether they acted.
  std::optional<PressResult> press(QStringView station, qint64 realMs);
  bool pour(qint64 realMs);
  bool serve(qint64 realMs);
  bool pause(qint64 realMs);
  bool resume(qint64 realMs);
  bool endEarly(qint64 realMs);

  // Monotonic milliseconds until the next event from realMs; nothing while paused or ended.
  std::optional<qint64> nextEventDelay(qint64 realMs) const;
  // Game time of the next event after the state's own time; nothing while paused or ended.
  std::optional<qint64> nextEventAt() const;

  const ShiftDef& shift() const { return *shift_; }
  const ShiftState& state() const { return state_; }
  qint64 clockNow(qint64 realMs) const { return clock_.now(realMs); }
  bool paused() const { return clock_.paused(); }
  bool ended() const { return summary_.has_value(); }
  std::optional<qint64> endedAt() const { return endedAt_; }
  const std::optional<ShiftSummary>& summary() const { return summary_; }
  const QString& message() const { return message_; }

  // Waiting customers by arrival, ties by id; the cup is built for the first.
  QList<const Customer*> queue() const;
  const Customer* front() const;
  // The front customer's recipe, the cup not spoiled and equal to it step for step.
  bool cupReady() const;

 private:
  void advanceTo(qint64 t);
  void runEvents(qint64 t);
  void checkEnd(qint64 t);
  void finish(qint64 at, qint64 advanceTo);
  bool canAct(qint64 realMs);

  const ShiftDef* shift_;
  GameClock clock_;
  ShiftState state_;
  qint64 stateTime_ = 0;  // game time the state was last advanced to
  QString message_;
  std::optional<ShiftSummary> summary_;
  std::optional<qint64> endedAt_;
};

}  // namespace brelmora::game

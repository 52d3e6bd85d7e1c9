/*
 * Runs one timed shift on the game time that GameClock gives for each real time. advanceTo moves
 * customers from Coming to Waiting to Left, runEvents steps through arrivals, departures and the
 * end one at a time, and checkEnd finishes the run once time reaches endsAt or every customer is
 * served or gone. Player actions pass through canAct, which catches up on events first, and then
 * change the cup and counters in state_. The summary is computed when the run ends, and its
 * presence is what ended() reports.
 */
#include "game/ShiftRun.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace brelmora::game {

QString pressResultName(PressResult result) {
  switch (result) {
    case PressResult::Ok:
      return u"OK"_s;
    case PressResult::Wrong:
      return u"WRONG"_s;
    case PressResult::Spoiled:
      return u"SPOILED"_s;
    case PressResult::Complete:
      return u"COMPLETE"_s;
    case PressResult::NoCustomer:
      return u"NO_CUSTOMER"_s;
  }
  // Reached only for a value outside the enum, which gives an empty name.
  return {};
}

ShiftRun::ShiftRun(const ShiftDef& shift, std::uint32_t seed, qint64 startRealMs)
    : shift_(&shift), clock_(startRealMs) {
  state_.shiftId = shift.id;
  state_.endsAt = shift.durationMs;
  state_.customers = scheduleShift(shift, seed);
  message_ = u"Khách đầu tiên đang chờ. Bấm trạm theo đúng công thức rồi “Đưa khách”."_s;
  // Customers arriving at 0 start out waiting, and an empty schedule ends the shift at once.
  advanceTo(0);
  checkEnd(0);
}

void ShiftRun::advanceTo(qint64 t) {
  // stateTime_ never goes backwards, but statuses are still checked against t itself.
  stateTime_ = std::max(stateTime_, t);
  int newlyLeft = 0;
  for (Customer& c : state_.customers) {
    if (c.status == CustomerStatus::Coming && t >= c.arriveAt) c.status = CustomerStatus::Waiting;
    // A waiting customer leaves at their leaveAt or at the shift's end, whichever comes first, so
    // patience reaching past endsAt does not keep them.
    if (c.status == CustomerStatus::Waiting && t >= std::min(c.leaveAt, state_.endsAt)) {
      c.status = CustomerStatus::Left;
      ++newlyLeft;
    }
  }
  // One message covers any number of departures in the same step.
  if (newlyLeft > 0) message_ = u"Một khách đã bỏ về vì chờ quá lâu."_s;
}

std::optional<qint64> ShiftRun::nextEventAt() const {
  if (ended() || paused()) return std::nullopt;
  // endsAt is always a candidate, so it is returned when no arrival or departure is pending.
  qint64 next = state_.endsAt;
  for (const Customer& c : state_.customers) {
    if (c.status == CustomerStatus::Coming && c.arriveAt > stateTime_) {
      next = std::min(next, c.arriveAt);
    } else if (c.status == CustomerStatus::Waiting && c.leaveAt > stateTime_) {
      next = std::min(next, c.leaveAt);
    }
  }
  return next;
}

std::optional<qint64> ShiftRun::nextEventDelay(qint64 realMs) const {
  const std::optional<qint64> next = nextEventAt();
  if (!next) return std::nullopt;
  // Clamped at 0 so that a late caller is told to wake at once.
  return std::max<qint64>(0, *next - clock_.now(realMs));
}

void ShiftRun::runEvents(qint64 t) {
  // Events one at a time, so a shift that empties before t ends there and not later.
  for (std::optional<qint64> next = nextEventAt(); next && *next <= t; next = nextEventAt()) {
    advanceTo(*next);
    checkEnd(*next);
  }
  // After the due events, the state is brought to t itself unless one of those events ended the
  // shift.
  if (!ended()) {
    advanceTo(t);
    checkEnd(t);
  }
}

void ShiftRun::wake(qint64 realMs) {
  if (ended() || paused()) return;
  runEvents(clock_.now(realMs));
}

void ShiftRun::runToEnd() {
  while (!ended() && !paused()) {
    const std::optional<qint64> next = nextEventAt();
    if (!next) break;
    advanceTo(*next);
    checkEnd(*next);
  }
}

void ShiftRun::checkEnd(qint64 t) {
  if (ended() || paused()) return;
  const bool allDone =
      std::all_of(state_.customers.cbegin(), state_.customers.cend(), [](const Customer& c) {
        return c.status == CustomerStatus::Served || c.status == CustomerStatus::Left;
      });
  // An early finish ends at t but advances the state to endsAt: with everyone done at 40000 in a
  // 60000 shift, endedAt is 40000 and stateTime_ becomes 60000.
  if (t >= state_.endsAt || allDone) finish(t, std::max(t, state_.endsAt));
}

void ShiftRun::finish(qint64 at, qint64 advanceTo) {
  this->advanceTo(advanceTo);
  endedAt_ = at;
  // Once summary_ is set, ended() is true, so no later action or event is applied.
  summary_ = summarize(state_.customers, state_.spoiledCups, state_.wrongSteps, state_.wastedVnd);
}

bool ShiftRun::canAct(qint64 realMs) {
  if (ended() || paused()) return false;
  // Catching up to now may end the shift, and then the action is refused.
  runEvents(clock_.now(realMs));
  return !ended();
}

QList<const Customer*> ShiftRun::queue() const {
  QList<const Customer*> waiting;
  for (const Customer& c : state_.customers)
    if (c.status == CustomerStatus::Waiting) waiting << &c;
  // Ties on arrival are broken by id; the pointers point into state_.customers and stay valid only
  // until that list changes.
  std::stable_sort(waiting.begin(), waiting.end(), [](const Customer* a, const Customer* b) {
    return a->arriveAt != b->arriveAt ? a->arriveAt < b->arriveAt : a->id < b->id;
  });
  return waiting;
}

const Customer* ShiftRun::front() const {
  const QList<const Customer*> waiting = queue();
  return waiting.isEmpty() ? nullptr : waiting.first();
}

bool ShiftRun::cupReady() const {
  const Customer* customer = front();
  if (!customer || state_.spoiled) return false;
  const Drink* drink = findDrink(customer->drinkId);
  // Ready only on an exact match, so extra or missing steps fail.
  return drink && state_.cup == drink->steps;
}

std::optional<PressResult> ShiftRun::press(QStringView code, qint64 realMs) {
  const Station* station = findStation(code);
  if (!station || !canAct(realMs)) return std::nullopt;
  const Customer* customer = front();
  const Drink* drink = customer ? findDrink(customer->drinkId) : nullptr;
  // Also reached when the front customer's drink id is not in the catalogue.
  if (!drink) {
    message_ = u"Chưa có khách gọi món."_s;
    return PressResult::NoCustomer;
  }
  if (state_.spoiled) {
    message_ = u"Ly đã hỏng. Bấm “Đổ bỏ” để làm ly mới."_s;
    return PressResult::Spoiled;
  }
  // A cup kept from a customer who left may be longer than the new recipe: never read past it.
  if (state_.cup.size() >= drink->steps.size()) {
    message_ = u"Ly đã đủ. Bấm “Đưa khách”."_s;
    return PressResult::Complete;
  }
  state_.cup << station->code;
  // The new code is compared with the recipe step at its position; a wrong code spoils the cup but
  // stays in it, so its cost counts when the cup is poured.
  if (drink->steps[state_.cup.size() - 1] == station->code) {
    message_ = u"Đã thêm "_s + lowerLabel(station->label) + u"."_s;
    return PressResult::Ok;
  }
  state_.spoiled = true;
  ++state_.wrongSteps;
  message_ =
      u"Sai thứ tự: “"_s + station->label + u"” chưa phải bước tiếp theo. Ly này phải đổ đi."_s;
  return PressResult::Wrong;
}

bool ShiftRun::pour(qint64 realMs) {
  // Pouring an empty cup is refused without running any events.
  if (state_.cup.isEmpty() || !canAct(realMs)) return false;
  ++state_.spoiledCups;
  // The cost of every pressed step, correct ones included, goes to waste.
  state_.wastedVnd += stepsCostVnd(state_.cup);
  state_.cup.clear();
  state_.spoiled = false;
  message_ = u"Đã đổ bỏ ly. Nguyên liệu trong ly tính vào hao hụt."_s;
  return true;
}

bool ShiftRun::serve(qint64 realMs) {
  if (!canAct(realMs)) return false;
  if (!cupReady()) {
    message_ = u"Ly chưa xong hoặc chưa đúng công thức."_s;
    // A cup that is not ready still counts as an action, which only sets the message.
    return true;
  }
  const Customer* served = front();
  // Recovers a mutable customer from the const pointer through its index in the list.
  Customer& customer = state_.customers[served - state_.customers.constData()];
  customer.status = CustomerStatus::Served;
  // servedAt is the game time that canAct reached, not the raw real time.
  customer.servedAt = stateTime_;
  state_.cup.clear();
  const Drink* drink = findDrink(customer.drinkId);
  message_ = u"Đã giao "_s + (drink ? drink->name : customer.drinkId) + u". Khách hài lòng!"_s;
  // Serving the last outstanding customer ends the shift here.
  checkEnd(stateTime_);
  return true;
}

bool ShiftRun::pause(qint64 realMs) {
  if (!canAct(realMs)) return false;
  clock_.pause(realMs);
  return true;
}

bool ShiftRun::resume(qint64 realMs) {
  if (ended() || !paused()) return false;
  clock_.resume(realMs);
  // resume does not go through canAct, which refuses while paused, so it catches up on events
  // itself.
  runEvents(clock_.now(realMs));
  return true;
}

bool ShiftRun::endEarly(qint64 realMs) {
  if (!canAct(realMs)) return false;
  // The clock is frozen and the summary taken as things stand: unlike finish, nothing is advanced
  // to endsAt, so customers still coming or waiting keep their status and count as left.
  clock_.pause(realMs);
  const qint64 now = clock_.now(realMs);
  endedAt_ = now;
  summary_ = summarize(state_.customers, state_.spoiledCups, state_.wrongSteps, state_.wastedVnd);
  return true;
}

}  // namespace brelmora::game

/*
 * Names the customer statuses and draws a shift's customer list from a seed, so the same shift and
 * seed always give the same arrivals, drinks, looks and departures.
 */
#include "game/ShiftSchedule.h"

#include "domain/Numeric.h"
#include "game/Mulberry32.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace brelmora::game {

QString statusName(CustomerStatus status) {
  switch (status) {
    case CustomerStatus::Coming:
      return u"COMING"_s;
    case CustomerStatus::Waiting:
      return u"WAITING"_s;
    case CustomerStatus::Served:
      return u"SERVED"_s;
    case CustomerStatus::Left:
      return u"LEFT"_s;
  }
  return {};
}

QList<Customer> scheduleShift(const ShiftDef& shift, std::uint32_t seed) {
  QList<Customer> list;
  // No customers or an empty menu gives an empty list.
  if (shift.customers <= 0 || shift.menu.isEmpty()) return list;
  Mulberry32 random(seed);
  // Arrivals are spread over the first three quarters of the shift: 6 customers in 90000 ms give a
  // spacing of 11250 ms.
  const double spacing = double(shift.durationMs) * 0.75 / shift.customers;
  const auto pick = [&random](qsizetype count) {
    // The min keeps the index below count even at the top of next()'s range.
    return std::min(count - 1, qsizetype(std::floor(random.next() * double(count))));
  };
  list.reserve(shift.customers);
  for (int k = 0; k < shift.customers; ++k) {
    Customer c;
    c.id = k + 1;
    // The first customer is there from the start; the rest come about one spacing apart.
    if (k > 0)
      c.arriveAt = qint64(roundHalfUp(k * spacing + (random.next() - 0.5) * spacing * 0.6));
    // The order of draws (jitter, drink, look) fixes which random number feeds which field, so
    // reordering them changes every schedule for a given seed.
    c.drinkId = shift.menu[pick(shift.menu.size())];
    c.look = int(pick(6));
    // Every customer gets the same patience, counted from their arrival.
    c.leaveAt = c.arriveAt + shift.patienceMs;
    list << c;
  }
  return list;
}

}  // namespace brelmora::game

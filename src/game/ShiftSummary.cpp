/*
 * Turns the final customer list and the run's counters into a ShiftSummary. Only served customers
 * are priced, and stars come from the share served and the number of cups poured.
 */
#include "game/ShiftSummary.h"

#include "domain/Numeric.h"
#include "game/GameCatalog.h"
#include "game/ShiftSchedule.h"

namespace brelmora::game {

int starsFor(int servedPercent, int spoiledCups) {
  if (servedPercent >= 90 && spoiledCups == 0) return 3;
  // For example, 80 % served with 2 cups poured gives 2, and 95 % with one cup poured also gives
  // 2, since 3 needs none.
  if (servedPercent >= 75 && spoiledCups <= 2) return 2;
  if (servedPercent >= 50) return 1;
  return 0;
}

ShiftSummary summarize(const QList<Customer>& customers, int spoiledCups, int wrongSteps,
                       qint64 wastedVnd) {
  ShiftSummary s;
  s.total = int(customers.size());
  for (const Customer& c : customers) {
    if (c.status != CustomerStatus::Served) continue;
    ++s.served;
    // A served customer whose drink is unknown counts as served but adds no revenue or cost.
    if (const Drink* drink = findDrink(c.drinkId)) {
      s.revenueVnd += drink->priceVnd;
      s.ingredientsVnd += stepsCostVnd(drink->steps);
    }
  }
  s.left = s.total - s.served;
  s.spoiledCups = spoiledCups;
  s.wrongSteps = wrongSteps;
  s.wastedVnd = wastedVnd;
  // Revenue 60000, ingredients 24000 and waste 6000 give a gross of 30000; the result can be
  // negative.
  s.grossFromIngredientsVnd = s.revenueVnd - s.ingredientsVnd - wastedVnd;
  // 5 of 6 served is 83.33, which becomes 83; an empty list gives 0 rather than dividing by zero.
  s.servedPercent = s.total > 0 ? int(roundHalfUp(double(s.served) / s.total * 100.0)) : 0;
  s.stars = starsFor(s.servedPercent, spoiledCups);
  return s;
}

}  // namespace brelmora::game

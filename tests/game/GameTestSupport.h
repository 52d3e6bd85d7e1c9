#pragma once

#include "game/GameCatalog.h"
#include "game/ShiftRun.h"

#include <gtest/gtest.h>

namespace brelmora::game::testing {

// The morning shift drawn from seed 1: customers at 0, 11,435, 21,022, 33,249, 44,924, 54,546
// wanting BAC_XIU, ESPRESSO, BAC_XIU, ESPRESSO, DEN_DA, DEN_DA.
inline ShiftRun morningSeed1(qint64 startRealMs = 0) {
  return ShiftRun(*findShift(u"SANG"), 1, startRealMs);
}

// Presses the front customer's whole recipe at the given time.
inline void buildFrontCup(ShiftRun& run, qint64 realMs) {
  ASSERT_NE(run.front(), nullptr);
  for (const QString& step : findDrink(run.front()->drinkId)->steps)
    ASSERT_EQ(run.press(step, realMs), PressResult::Ok);
}

}  // namespace brelmora::game::testing

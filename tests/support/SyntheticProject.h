#pragma once

#include "domain/Json.h"

// A valid, fully populated project document of adjustable size, for round-trip tests and
// benchmarks. Every optional field holds a value; texts mix Vietnamese and ASCII.
namespace brelmora::testing {

struct SyntheticSize {
  int sites = 200;
  int sessionsPerSite = 20;
  int competitorsPerSite = 10;
  int ingredients = 2000;
  int recipes = 1000;
  int linesPerRecipe = 8;
  int menuItems = 1000;
  int equipment = 500;
  int floorPlans = 20;
  int objectsPerPlan = 200;
  int customTasks = 200;
  int weeklyMetrics = 100;
};

// A real shop's size: 3 sites with 4 sessions and 5 competitors each, 60 ingredients, 30 recipes
// and menu items, 40 equipment items, 2 floor plans.
inline SyntheticSize typicalShopSize() {
  return {.sites = 3,
          .sessionsPerSite = 4,
          .competitorsPerSite = 5,
          .ingredients = 60,
          .recipes = 30,
          .linesPerRecipe = 6,
          .menuItems = 30,
          .equipment = 40,
          .floorPlans = 2,
          .objectsPerPlan = 40,
          .customTasks = 20,
          .weeklyMetrics = 12};
}

// The full size (about 8 MB of JSON text) is the default; tests scale it down.
Json syntheticProject(const SyntheticSize& size = {});

}  // namespace brelmora::testing

#pragma once

#include "ui/screens/game/GameEnvironment.h"

namespace brelmora {

class ScreenRegistry;

// The barista game at its route. What `environment` leaves empty comes from the system: the
// steady clock, the wall clock for seeds, the host's preference store.
void registerGameScreens(ScreenRegistry& registry, GameEnvironment environment = {});

}  // namespace brelmora

#pragma once

#include "game/GameSave.h"

#include <QtGlobal>

#include <functional>

namespace brelmora {

class Preferences;

// What the game page reads from outside: time, the system's motion facts and where it keeps its
// stored value. Tests pin all of it; registerGameScreens fills in what is left empty.
struct GameEnvironment {
  std::function<qint64()> monotonicMs;  // never goes back; drives the game clock
  std::function<qint64()> wallClockMs;  // seeds a new shift run
  std::function<game::SystemMotion()> systemMotion;
  Preferences* preferences = nullptr;  // null: the page keeps its values in memory only
};

}  // namespace brelmora

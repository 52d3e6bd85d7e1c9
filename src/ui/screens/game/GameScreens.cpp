/*
 * Fills in any clock or motion source that the caller left empty, then registers a factory for the
 * game route. The factory builds a new `GameScreen` from a copy of that environment each time,
 * taking the host's preference store when none was given.
 */
#include "ui/screens/game/GameScreens.h"

#include "ui/HostServices.h"
#include "ui/screens/game/GameScreen.h"
#include "ui/shell/Screen.h"

#include <QDateTime>
#include <QElapsedTimer>

namespace brelmora {

void registerGameScreens(ScreenRegistry& registry, GameEnvironment environment) {
  if (!environment.monotonicMs) {
    environment.monotonicMs = [] {
      // The function-local static starts on the first call, so every screen measures time from
      // that same moment.
      static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
      }();
      return clock.elapsed();
    };
  }
  if (!environment.wallClockMs)
    environment.wallClockMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
  // The system's battery and reduced-motion facts are not read yet: AUTO stays animated.
  if (!environment.systemMotion) environment.systemMotion = [] { return game::SystemMotion{}; };
  registry.add(paths::str(routes::kGame), [environment](ScreenContext& context, const RouteMatch&) {
    GameEnvironment env = environment;
    // The host is known only through the context, so the store is resolved for each screen rather
    // than at registration.
    if (!env.preferences && context.host) env.preferences = &context.host->preferences();
    return new GameScreen(context, env);
  });
}

}  // namespace brelmora

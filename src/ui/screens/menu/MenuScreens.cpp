#include "ui/screens/menu/MenuScreens.h"

#include "ui/screens/menu/MenuScreen.h"
#include "ui/shell/Routes.h"
#include "ui/shell/Screen.h"

namespace brelmora {

void registerMenuScreens(ScreenRegistry& registry) {
  registry.add(paths::str(routes::kMenu),
               [](ScreenContext& context, const RouteMatch&) { return new MenuScreen(context); });
}

}  // namespace brelmora

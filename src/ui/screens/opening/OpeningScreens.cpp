#include "ui/screens/opening/OpeningScreens.h"

#include "ui/screens/opening/CommandCenterScreen.h"
#include "ui/screens/opening/OpeningScreen.h"
#include "ui/shell/Routes.h"
#include "ui/shell/Screen.h"

namespace brelmora {

void registerOpeningScreens(ScreenRegistry& registry) {
  registry.add(paths::str(routes::kOpening), [](ScreenContext& context, const RouteMatch&) {
    return new OpeningScreen(context);
  });
  registry.add(paths::str(routes::kStudioOpening), [](ScreenContext& context, const RouteMatch&) {
    return new CommandCenterScreen(context);
  });
}

}  // namespace brelmora

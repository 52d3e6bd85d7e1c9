#include "ui/screens/lab/ScenarioLabScreens.h"

#include "ui/screens/lab/ScenarioLabScreen.h"
#include "ui/shell/Routes.h"
#include "ui/shell/Screen.h"

namespace brelmora {

void registerScenarioLabScreens(ScreenRegistry& registry) {
  registry.add(paths::str(routes::kStudioFinance), [](ScreenContext& context, const RouteMatch&) {
    return new ScenarioLabScreen(context);
  });
}

}  // namespace brelmora

#include "ui/screens/shell/ShellScreens.h"

#include "ui/screens/shell/ToolsHubScreen.h"
#include "ui/screens/shell/WindowsScreen.h"
#include "ui/shell/Screen.h"

namespace brelmora {

void registerShellScreens(ScreenRegistry& registry) {
  registry.add(paths::str(routes::kTools), [](ScreenContext& context, const RouteMatch&) {
    return new ToolsHubScreen(context);
  });
  registry.add(paths::str(routes::kWindows), [](ScreenContext& context, const RouteMatch&) {
    return new WindowsScreen(context);
  });
}

}  // namespace brelmora

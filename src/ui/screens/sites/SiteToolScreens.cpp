#include "ui/screens/sites/SiteToolScreens.h"

#include "ui/screens/sites/SiteCompareScreen.h"
#include "ui/screens/sites/TrafficCountScreen.h"
#include "ui/shell/Routes.h"
#include "ui/shell/Screen.h"

namespace brelmora {

void registerSiteToolScreens(ScreenRegistry& registry) {
  registry.add(paths::str(routes::kSiteTraffic),
               [](ScreenContext& context, const RouteMatch& match) {
                 return new TrafficCountScreen(context, match);
               });
  registry.add(paths::str(routes::kSiteCompare), [](ScreenContext& context, const RouteMatch&) {
    return new SiteCompareScreen(context);
  });
}

}  // namespace brelmora

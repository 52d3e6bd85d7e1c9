#include "ui/screens/sites/SiteScreens.h"

#include "ui/screens/sites/SiteDetailScreen.h"
#include "ui/screens/sites/SiteListScreen.h"
#include "ui/shell/Routes.h"
#include "ui/shell/Screen.h"

namespace brelmora {

void registerSiteScreens(ScreenRegistry& registry) {
  registry.add(paths::str(routes::kSites), [](ScreenContext& context, const RouteMatch&) {
    return new SiteListScreen(context);
  });
  registry.add(paths::str(routes::kSiteDetail),
               [](ScreenContext& context, const RouteMatch& match) {
                 return new SiteDetailScreen(context, match.param(QStringLiteral("siteId")));
               });
}

}  // namespace brelmora

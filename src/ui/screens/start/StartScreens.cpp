/*
 * Registers the three start routes with the screen registry: the start page wrapped in a Screen,
 * and the two journey forms. Each factory makes a new screen from the context and ignores the
 * route match.
 */
#include "ui/screens/start/StartScreens.h"

#include "ui/screens/start/HasShopJourneyScreen.h"
#include "ui/screens/start/NoShopJourneyScreen.h"
#include "ui/screens/start/StartPage.h"
#include "ui/shell/Routes.h"
#include "ui/shell/Screen.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// Wraps the plain start page in a Screen, with a trailing stretch that keeps the content at the
// top.
class StartScreen : public Screen {
 public:
  explicit StartScreen(ScreenContext& context) : Screen(context) {
    setObjectName(u"start"_s);
    page()->addWidget(createStartPage(navigator(), this));
    page()->addStretch(1);
  }
};

}  // namespace

void registerStartScreens(ScreenRegistry& registry) {
  registry.add(paths::str(routes::kStart),
               [](ScreenContext& context, const RouteMatch&) { return new StartScreen(context); });
  registry.add(paths::str(routes::kStartNoShop), [](ScreenContext& context, const RouteMatch&) {
    return new NoShopJourneyScreen(context);
  });
  registry.add(paths::str(routes::kStartHasShop), [](ScreenContext& context, const RouteMatch&) {
    return new HasShopJourneyScreen(context);
  });
}

}  // namespace brelmora

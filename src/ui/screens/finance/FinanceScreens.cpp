#include "ui/screens/finance/FinanceScreens.h"

#include "ui/screens/finance/FinanceScreen.h"
#include "ui/shell/Routes.h"
#include "ui/shell/Screen.h"

namespace brelmora {

void registerFinanceScreens(ScreenRegistry& registry) {
  registry.add(paths::str(routes::kFinance), [](ScreenContext& context, const RouteMatch&) {
    return new FinanceScreen(context);
  });
}

}  // namespace brelmora

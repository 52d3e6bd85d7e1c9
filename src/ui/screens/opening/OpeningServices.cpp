#include "ui/screens/opening/OpeningServices.h"

#include "ui/HostServices.h"
#include "ui/shell/ScreenContext.h"

namespace brelmora {

OpeningServices openingServices(ScreenContext& context) {
  return {context.projects, context.navigator, context.clock,
          context.host != nullptr ? &context.host->fileDialogs() : nullptr};
}

}  // namespace brelmora

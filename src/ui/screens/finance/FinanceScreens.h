#pragma once

namespace brelmora {

class ScreenRegistry;

// The finance page.
void registerFinanceScreens(ScreenRegistry& registry);

}  // namespace brelmora

#pragma once

namespace brelmora {

class ScreenRegistry;

// The menu page.
void registerMenuScreens(ScreenRegistry& registry);

}  // namespace brelmora

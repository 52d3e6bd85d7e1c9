#pragma once

namespace brelmora {

class ScreenRegistry;

// The scenario lab of the studio.
void registerScenarioLabScreens(ScreenRegistry& registry);

}  // namespace brelmora

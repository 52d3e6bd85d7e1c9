#pragma once

namespace brelmora {

class ScreenRegistry;

// "/opening" and the command center "/studio/khai-truong".
void registerOpeningScreens(ScreenRegistry& registry);

}  // namespace brelmora

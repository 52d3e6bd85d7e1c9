#pragma once

namespace brelmora {

class ScreenRegistry;

// "/start" and the two journey forms.
void registerStartScreens(ScreenRegistry& registry);

}  // namespace brelmora

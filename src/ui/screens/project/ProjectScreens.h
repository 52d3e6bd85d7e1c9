#pragma once

namespace brelmora {

class ScreenRegistry;

// The project page: "/project" and its tabs "/project/{tab}".
void registerProjectScreens(ScreenRegistry& registry);

}  // namespace brelmora

#pragma once

namespace brelmora {

class ScreenRegistry;

// Registers the screens the shell itself owns: the tools hub and the desktop-edition page.
void registerShellScreens(ScreenRegistry& registry);

}  // namespace brelmora

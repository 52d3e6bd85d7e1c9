#pragma once

namespace brelmora {

class ScreenRegistry;

// The counting screen "/site/:siteId/dem-luu-luong" and the comparison "/site/so-sanh".
void registerSiteToolScreens(ScreenRegistry& registry);

}  // namespace brelmora

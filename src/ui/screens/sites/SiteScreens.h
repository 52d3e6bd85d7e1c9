#pragma once

namespace brelmora {

class ScreenRegistry;

// The site list and a site's detail page.
void registerSiteScreens(ScreenRegistry& registry);

}  // namespace brelmora

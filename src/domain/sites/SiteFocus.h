#pragma once

#include "domain/project/Project.h"

namespace brelmora {

// The site named by activeSiteId, or nullptr.
const Site* activeSite(const Project& project);

// The active site, or else the only site when there is exactly one; otherwise nullptr.
const Site* siteInFocus(const Project& project);

}  // namespace brelmora

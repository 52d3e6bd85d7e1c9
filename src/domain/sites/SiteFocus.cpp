/*
 * Picks the site treated as current: the active one by id, or else the sole site when the active
 * id resolves to nothing.
 */
#include "domain/sites/SiteFocus.h"

namespace brelmora {

const Site* activeSite(const Project& project) {
  if (!project.activeSiteId) return nullptr;
  for (const Site& site : project.sites) {
    if (site.id == *project.activeSiteId) return &site;
  }
  return nullptr;
}

const Site* siteInFocus(const Project& project) {
  if (const Site* site = activeSite(project)) return site;
  // With no sites, or with several and no matching active id, no site is in focus.
  return project.sites.size() == 1 ? &project.sites.front() : nullptr;
}

}  // namespace brelmora

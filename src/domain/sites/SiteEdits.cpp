/*
 * Builds each edit of the sites section as a function from one project to the next. Each returned
 * closure captures its arguments by value, copies the project it receives and changes only the
 * copy, so an edit can be applied to whatever project state exists later. Site-level edits mostly
 * go through updateSite, which finds the site by id at application time and changes nothing when
 * it is gone. Lists are searched linearly, and the first match by id or key wins.
 */
#include "domain/sites/SiteEdits.h"

#include "domain/project/schema/Walk.h"
#include "domain/sites/Competitors.h"

namespace brelmora {

using namespace Qt::StringLiterals;

namespace {

// Returns a pointer into the given project's sites, valid only while that list is not changed.
Site* findSite(Project& project, const QString& siteId) {
  for (auto& site : project.sites) {
    if (site.id == siteId) return &site;
  }
  return nullptr;
}

template <class T>
qsizetype indexOfId(const QList<T>& list, const QString& id) {
  for (qsizetype i = 0; i < list.size(); ++i) {
    if (list[i].id == id) return i;
  }
  return -1;
}

// KeyedMap is used as an ordered list of key/value pairs; the first pair with the key wins.
template <class V>
qsizetype indexOfKey(const KeyedMap<V>& map, const QString& key) {
  for (qsizetype i = 0; i < map.size(); ++i) {
    if (map[i].first == key) return i;
  }
  return -1;
}

}  // namespace

ProjectEdit addSite(const QString& siteId, const QString& name) {
  // The site is built once, when the edit is created, so each application appends the same id; the
  // id is not checked against existing sites.
  Site site;
  site.id = siteId;
  site.name = schema::trimText(name);
  return [site](const Project& project) {
    Project next = project;
    next.sites.append(site);
    // Only fills an empty active slot; an existing active site keeps its role.
    if (!next.activeSiteId) next.activeSiteId = site.id;
    return next;
  };
}

ProjectEdit updateSite(const QString& siteId, std::function<void(Site&)> change) {
  return [siteId, change = std::move(change)](const Project& project) {
    Project next = project;
    // The change runs on the copy's site, so the project passed in is left as it was.
    if (Site* site = findSite(next, siteId)) change(*site);
    return next;
  };
}

ProjectEdit removeSite(const QString& siteId) {
  return [siteId](const Project& project) {
    Project next = project;
    const auto index = indexOfId(next.sites, siteId);
    if (index < 0) return next;
    next.sites.removeAt(index);
    // Example: sites A, B, C with B active; removing B makes A active. Removing a site that is not
    // active leaves the active id alone.
    if (next.activeSiteId == siteId) {
      next.activeSiteId =
          next.sites.isEmpty() ? std::nullopt : std::optional<QString>(next.sites.first().id);
    }
    return next;
  };
}

ProjectEdit setActiveSite(const QString& siteId) {
  return [siteId](const Project& project) {
    Project next = project;
    // An unknown id leaves the active site as it was.
    if (indexOfId(next.sites, siteId) >= 0) next.activeSiteId = siteId;
    return next;
  };
}

ProjectEdit saveTrafficSession(const QString& siteId, const TrafficSession& session) {
  return updateSite(siteId, [session](Site& site) {
    // An existing session is replaced in place and keeps its position in the list.
    const auto index = indexOfId(site.trafficSessions, session.id);
    if (index >= 0)
      site.trafficSessions[index] = session;
    else
      site.trafficSessions.append(session);
  });
}

ProjectEdit removeTrafficSession(const QString& siteId, const QString& sessionId) {
  return updateSite(siteId, [sessionId](Site& site) {
    const auto index = indexOfId(site.trafficSessions, sessionId);
    if (index >= 0) site.trafficSessions.removeAt(index);
  });
}

ProjectEdit addCompetitors(const QString& siteId, const QList<Competitor>& competitors) {
  return updateSite(siteId, [competitors](Site& site) {
    // Existing competitors come first in the list handed to mergeCompetitors.
    site.competitors = mergeCompetitors(site.competitors + competitors);
  });
}

ProjectEdit removeCompetitor(const QString& siteId, const QString& competitorId) {
  return updateSite(siteId, [competitorId](Site& site) {
    const auto index = indexOfId(site.competitors, competitorId);
    if (index >= 0) site.competitors.removeAt(index);
  });
}

ProjectEdit setSiteProvenance(const QString& siteId, const QString& field,
                              const std::optional<QString>& provenance) {
  return updateSite(siteId, [field, provenance](Site& site) {
    auto& map = site.fieldProvenance;
    const auto index = indexOfKey(map, field);
    // Three cases: null removes the key if present, a known key gets the new tag in place, and an
    // unknown key is appended.
    if (!provenance) {
      if (index >= 0) map.removeAt(index);
    } else if (index >= 0) {
      map[index].second = *provenance;
    } else {
      map.append({field, *provenance});
    }
  });
}

ProjectEdit setInspectionStatus(const QString& siteId, const QString& category,
                                const QString& status) {
  return updateSite(siteId, [category, status](Site& site) {
    const auto index = indexOfKey(site.inspection, category);
    // A status change keeps the entry's place and note; a new entry starts with no note.
    if (index >= 0)
      site.inspection[index].second.status = status;
    else
      site.inspection.append({category, InspectionItem{status, std::nullopt}});
  });
}

ProjectEdit setInspectionNote(const QString& siteId, const QString& category,
                              const std::optional<QString>& note) {
  return updateSite(siteId, [category, note](Site& site) {
    const auto index = indexOfKey(site.inspection, category);
    // A note for a category with no entry is dropped, not recorded.
    if (index >= 0) site.inspection[index].second.note = note;
  });
}

ProjectEdit clearInspection(const QString& siteId, const QString& category) {
  return updateSite(siteId, [category](Site& site) {
    const auto index = indexOfKey(site.inspection, category);
    if (index >= 0) site.inspection.removeAt(index);
  });
}

}  // namespace brelmora

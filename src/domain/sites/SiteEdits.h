#pragma once

#include "domain/project/Project.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// Every edit of the sites section, each one project edit for the provider's updateProject. An
// edit naming a site (or session, competitor) that is no longer there changes nothing.
namespace brelmora {

using ProjectEdit = std::function<Project(const Project&)>;

// A new site with this id (drawn by the caller, so it can open the site afterwards) and the
// trimmed name; it becomes active when no site is.
ProjectEdit addSite(const QString& siteId, const QString& name);
// Whatever the function changes in the site (a shallow merge of its fields).
ProjectEdit updateSite(const QString& siteId, std::function<void(Site&)> change);
// The active role passes to the first remaining site, or null when none remains.
ProjectEdit removeSite(const QString& siteId);
ProjectEdit setActiveSite(const QString& siteId);

// Replaces the session with the same id, else appends it.
ProjectEdit saveTrafficSession(const QString& siteId, const TrafficSession& session);
ProjectEdit removeTrafficSession(const QString& siteId, const QString& sessionId);

// The site's competitors become mergeCompetitors(existing followed by these).
ProjectEdit addCompetitors(const QString& siteId, const QList<Competitor>& competitors);
ProjectEdit removeCompetitor(const QString& siteId, const QString& competitorId);

// One figure's source (a key of siteProvenanceFields()); null removes the key.
ProjectEdit setSiteProvenance(const QString& siteId, const QString& field,
                              const std::optional<QString>& provenance);

// Inspection entries keep their place when changed; a cleared one is removed, and recording it
// again appends it.
ProjectEdit setInspectionStatus(const QString& siteId, const QString& category,
                                const QString& status);  // keeps an existing note
ProjectEdit setInspectionNote(const QString& siteId, const QString& category,
                              const std::optional<QString>& note);  // only on a recorded entry
ProjectEdit clearInspection(const QString& siteId, const QString& category);

}  // namespace brelmora

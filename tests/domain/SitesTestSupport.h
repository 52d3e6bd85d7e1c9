/*
 * Small builders that give the sites tests a Site, a TrafficSession or a Competitor with only the
 * fields a test cares about filled in.
 */
#pragma once

#include "domain/project/Project.h"

#include <QString>

namespace brelmora::testing {

using namespace Qt::StringLiterals;

// An empty name falls back to the id, so every site built here has a non-empty name.
inline Site namedSite(const QString& id, const QString& name = {}) {
  Site site;
  site.id = id;
  site.name = name.isEmpty() ? id : name;
  return site;
}

// The start and end times are fixed thirty minutes apart, whatever `minutes` says; activeMinutes
// is stored separately and is not derived from them.
inline TrafficSession trafficSession(const QString& id, const QString& dayType, double minutes,
                                     TrafficCounts counts = {}) {
  TrafficSession session;
  session.id = id;
  session.startedAt = u"2026-10-09T07:40:48.688Z"_s;
  session.endedAt = u"2026-10-09T08:10:48.688Z"_s;
  session.activeMinutes = minutes;
  session.dayType = dayType;
  session.counts = counts;
  return session;
}

// The type is always TRADITIONAL, and the coordinates stay unset unless passed.
inline Competitor competitor(const QString& id, const QString& name,
                             std::optional<double> lat = std::nullopt,
                             std::optional<double> lon = std::nullopt) {
  Competitor c;
  c.id = id;
  c.name = name;
  c.type = u"TRADITIONAL"_s;
  c.latitude = lat;
  c.longitude = lon;
  return c;
}

}  // namespace brelmora::testing

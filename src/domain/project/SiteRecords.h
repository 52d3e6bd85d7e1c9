/*
 * Value records for a candidate site: its location, rent and size figures, a provenance code per
 * field, counted traffic sessions, competitors, an inspection checklist and lease terms. Each
 * record declares an equality operator. Site ids must be unique, and a set activeSiteId must match
 * one of them; checkCrossSection in ProjectJson.cpp reports DUPLICATE_ID and MISSING_REFERENCE for
 * these.
 */
#pragma once

#include "domain/project/KeyedMap.h"

#include <QList>
#include <QString>

#include <optional>

namespace brelmora {

struct InspectionItem {
  QString status;
  std::optional<QString> note;
};
bool operator==(const InspectionItem&, const InspectionItem&);

struct LeaseTerms {
  std::optional<int> termMonths;
  std::optional<double> escalationPercentPerYear;
  std::optional<double> depositMonths;
  // Defaults to false, while renovationAllowed stays null until it is known, so only the latter
  // can tell "unknown" apart from "no".
  bool ownershipVerified = false;
  std::optional<bool> renovationAllowed;
  std::optional<QString> notes;
};
bool operator==(const LeaseTerms&, const LeaseTerms&);

struct Competitor {
  QString id;
  QString name;
  QString type;
  std::optional<double> distanceM;
  std::optional<QString> priceNote;
  std::optional<QString> notes;
  std::optional<QString> externalId;
  std::optional<double> latitude;
  std::optional<double> longitude;
  // Defaults to "OBSERVED" when the document gives no provenance.
  QString provenance = QStringLiteral("OBSERVED");
};
bool operator==(const Competitor&, const Competitor&);

struct TrafficCounts {
  // All counts start at 0, so a new session has a complete zero tally.
  int pedestrian = 0;
  int motorbike = 0;
  int car = 0;
};
bool operator==(const TrafficCounts&, const TrafficCounts&);

struct TrafficSamples {
  int office = 0;
  int student = 0;
  int tourist = 0;
  int family = 0;
  int other = 0;
};
bool operator==(const TrafficSamples&, const TrafficSamples&);

struct TrafficSession {
  QString id;
  QString startedAt;
  std::optional<QString> endedAt;
  // A double, so partial minutes can be recorded.
  double activeMinutes = 0;
  QString dayType;
  std::optional<QString> weatherNote;
  TrafficCounts counts;
  TrafficSamples samples;
  std::optional<QString> notes;
};
bool operator==(const TrafficSession&, const TrafficSession&);

struct Site {
  QString id;
  QString name;
  std::optional<QString> address;
  std::optional<QString> area;
  std::optional<double> latitude;
  std::optional<double> longitude;
  std::optional<qint64> rentVnd;
  std::optional<qint64> depositVnd;
  std::optional<double> floorAreaM2;
  std::optional<double> usableAreaM2;
  std::optional<double> frontageM;
  // Floors, seats and parking are whole counts held as qint64.
  std::optional<qint64> floors;
  std::optional<qint64> estimatedSeats;
  std::optional<qint64> parkingCapacity;
  std::optional<QString> utilityNotes;
  std::optional<QString> leaseNotes;
  std::optional<QString> nearbySegments;
  std::optional<QString> competitionNotes;
  std::optional<QString> parkingNotes;
  KeyedMap<QString> fieldProvenance;  // field key -> provenance code
  QList<TrafficSession> trafficSessions;
  QList<Competitor> competitors;
  // Lookups go through findKey, which scans linearly and returns the first matching key.
  KeyedMap<InspectionItem> inspection;  // inspection category -> item, in insertion order
  LeaseTerms lease;
};
bool operator==(const Site&, const Site&);

}  // namespace brelmora

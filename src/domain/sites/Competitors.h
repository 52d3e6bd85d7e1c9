#pragma once

#include "domain/project/Project.h"

#include <QList>
#include <QString>

namespace brelmora {

// A shop name reduced for comparison: accents and marks removed, "đ" read as "d", lower case,
// every run of other characters than a–z and 0–9 one space, trimmed ("Cà Phê Mộc" → "ca phe moc").
QString foldCompetitorName(const QString& name);

// Metres between two points (degrees), equirectangular approximation on a 6 371 000 m sphere.
double equirectangularDistanceM(double lat1, double lon1, double lat2, double lon2);

// The list without later duplicates of the same shop: the same non-empty external id, or the
// same folded name when either lacks coordinates or they are at most 50 m apart.
QList<Competitor> mergeCompetitors(const QList<Competitor>& competitors);

}  // namespace brelmora

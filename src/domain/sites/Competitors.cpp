/*
 * Removes repeated entries for the same competing shop. mergeCompetitors walks the list once,
 * folds each name and compares it with every shop kept so far through sameShop, which tries the
 * external id, then the folded name and, when both have coordinates, the distance.
 */
#include "domain/sites/Competitors.h"

#include <cmath>
#include <numbers>

namespace brelmora {

namespace {

constexpr double kEarthRadiusM = 6371000.0;
constexpr double kSameShopWithinM = 50.0;

bool hasCoordinates(const Competitor& competitor) {
  return competitor.latitude && competitor.longitude;
}

bool sameShop(const Competitor& kept, const QString& keptName, const Competitor& other,
              const QString& otherName) {
  if (kept.externalId && other.externalId && !kept.externalId->isEmpty() &&
      *kept.externalId == *other.externalId)
    return true;
  // Different names mean different shops however close; the same name with a missing coordinate
  // counts as the same shop.
  if (keptName != otherName) return false;
  if (!hasCoordinates(kept) || !hasCoordinates(other)) return true;
  return equirectangularDistanceM(*kept.latitude, *kept.longitude, *other.latitude,
                                  *other.longitude) <= kSameShopWithinM;
}

}  // namespace

QString foldCompetitorName(const QString& name) {
  const QString decomposed = name.normalized(QString::NormalizationForm_D);
  QString folded;
  folded.reserve(decomposed.size());
  bool pendingSpace = false;
  for (QChar c : decomposed) {
    const char16_t u = c.unicode();
    // NFD splits accented letters into a base letter and combining marks in this range, which are
    // dropped; đ does not decompose, so it is mapped by hand.
    if (u >= 0x0300 && u <= 0x036F) continue;
    char16_t lower = (u == u'đ' || u == u'Đ') ? u'd' : QChar(u).toLower().unicode();
    const bool keep = (lower >= u'a' && lower <= u'z') || (lower >= u'0' && lower <= u'9');
    if (!keep) {
      pendingSpace = true;
      continue;
    }
    // A space is written only before a kept character and never first, so runs collapse and both
    // ends stay trimmed: '  Phở-24!' gives 'pho 24'.
    if (pendingSpace && !folded.isEmpty()) folded.append(u' ');
    pendingSpace = false;
    folded.append(QChar(lower));
  }
  return folded;
}

double equirectangularDistanceM(double lat1, double lon1, double lat2, double lon2) {
  constexpr double kRadians = std::numbers::pi / 180.0;
  const double phi1 = lat1 * kRadians;
  const double phi2 = lat2 * kRadians;
  const double dy = phi2 - phi1;
  // The longitude difference shrinks by the cosine of the mean latitude; 0.00045° of latitude is
  // about 50 m.
  const double dx = (lon2 - lon1) * kRadians * std::cos((phi1 + phi2) / 2);
  return std::sqrt(dx * dx + dy * dy) * kEarthRadiusM;
}

QList<Competitor> mergeCompetitors(const QList<Competitor>& competitors) {
  QList<Competitor> kept;
  QStringList keptNames;
  for (const auto& competitor : competitors) {
    const QString name = foldCompetitorName(competitor.name);
    bool duplicate = false;
    // The first entry of each shop wins, and folded names are stored beside kept so each name is
    // folded once.
    for (qsizetype i = 0; i < kept.size() && !duplicate; ++i)
      duplicate = sameShop(kept[i], keptNames[i], competitor, name);
    if (duplicate) continue;
    kept.append(competitor);
    keptNames.append(name);
  }
  return kept;
}

}  // namespace brelmora

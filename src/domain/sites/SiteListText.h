#pragma once

#include "domain/project/Project.h"
#include "domain/sites/SiteMetrics.h"

#include <QList>
#include <QString>

// Texts of the site cards: the site list's cards and the project page's read-only ones.
namespace brelmora {

// "45 Trần Duy Hưng, Cầu Giấy" (only the parts present), or "Chưa có địa chỉ".
QString siteAddressLine(const Site& site);

// The usable area when known, else the floor area, as "60 m²"; "Chưa biết" when neither is.
QString siteAreaText(const Site& site);

// "{n} đơn/ngày" when the break-even is reachable, else "Chưa tính được".
QString siteBreakEvenShort(const SiteBreakEven& breakEven);

// "7/12".
QString siteEvidenceCount(const SiteEvidence& evidence);

// One card of the site list, as shown: its metrics are those without setup spend, so neither
// the payback nor its risk is part of it.
struct SiteCardText {
  QString id;
  QString name;
  bool active = false;
  QString address;
  QString rent;
  QString area;
  QString breakEven;
  QString evidence;
  int risks = 0;
  bool operator==(const SiteCardText&) const = default;
};

SiteCardText siteCardText(const Site& site, const FinanceInputs* inputs, bool active);

struct SiteFact {
  QString label;
  QString value;
  bool operator==(const SiteFact&) const = default;
};

// The project page's facts: rent, deposit, floors, frontage and seats, each followed by
// " · {source}" when the site records the figure's source.
QList<SiteFact> siteProjectFacts(const Site& site);

}  // namespace brelmora

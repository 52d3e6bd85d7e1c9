#pragma once

#include "domain/project/OpeningDesignRecords.h"
#include "domain/project/SectionRecords.h"
#include "domain/project/SiteRecords.h"

namespace brelmora {

inline constexpr int kProjectSchemaVersion = 1;

// The project document, always normalised: every field present, defaults filled in.
struct Project {
  int schemaVersion = kProjectSchemaVersion;
  QString id;
  QString name;
  QString city;
  QString journey;
  QString lifecycleState;
  QString createdAt;
  QString updatedAt;
  Founder founder;
  QList<Site> sites;
  std::optional<QString> activeSiteId;
  KeyedMap<ChecklistEntry> checklist;  // gate item id -> entry
  Learning learning;
  Finance finance;
  QList<Ingredient> ingredients;
  QList<Recipe> recipes;
  QList<MenuItem> menuItems;
  QList<Equipment> equipment;
  QList<Supplier> suppliers;
  Staffing staffing;
  Opening opening;
  Design design;
};
bool operator==(const Project&, const Project&);

}  // namespace brelmora

/*
 * Declares the root Project record, whose fields tie together every record in the two declaration
 * headers, so one readRecord call walks a whole document. schemaVersion passes
 * kProjectSchemaVersion as both bounds of requiredInt, so a document at any other version fails
 * that field while the remaining fields are still read. Absent sub-records such as founder or
 * design keep their member initialisers, since none of them set RecordOf::required.
 */
#pragma once

#include "domain/project/schema/Declarations.h"
#include "domain/project/schema/PlaceDeclarations.h"

namespace brelmora::schema {

template <>
struct Schema<Project> {
  static constexpr auto fields = std::make_tuple(
      field("schemaVersion", &Project::schemaVersion,
            requiredInt<int>(kProjectSchemaVersion, kProjectSchemaVersion)),
      field("id", &Project::id, kId), field("name", &Project::name, trimmedText(1, 200)),
      field("city", &Project::city, requiredCode(&cities)),
      field("journey", &Project::journey, requiredCode(&journeys)),
      field("lifecycleState", &Project::lifecycleState, requiredCode(&lifecycleStages)),
      field("createdAt", &Project::createdAt, kTimestamp),
      field("updatedAt", &Project::updatedAt, kTimestamp),
      field("founder", &Project::founder, RecordOf<Founder>{}),
      field("sites", &Project::sites, ListOf<RecordOf<Site>>{}),
      field("activeSiteId", &Project::activeSiteId, kReference),
      field("checklist", &Project::checklist, MapOf<AnyKey, RecordOf<ChecklistEntry>>{}),
      field("learning", &Project::learning, RecordOf<Learning>{}),
      field("finance", &Project::finance, RecordOf<Finance>{}),
      field("ingredients", &Project::ingredients, ListOf<RecordOf<Ingredient>>{}),
      field("recipes", &Project::recipes, ListOf<RecordOf<Recipe>>{}),
      field("menuItems", &Project::menuItems, ListOf<RecordOf<MenuItem>>{}),
      field("equipment", &Project::equipment, ListOf<RecordOf<Equipment>>{}),
      field("suppliers", &Project::suppliers, ListOf<RecordOf<Supplier>>{}),
      field("staffing", &Project::staffing, RecordOf<Staffing>{}),
      field("opening", &Project::opening, RecordOf<Opening>{}),
      field("design", &Project::design, RecordOf<Design>{}));
};

}  // namespace brelmora::schema

/*
 * Turns JSON into a validated Project and back. parseProject first checks that the document is an
 * object with a whole schemaVersion of at least 1 and rejects newer versions. Older documents go
 * through MIGRATIONS on a copy, and the result is validated. normalizeProject skips the version
 * steps and validates directly. Validation reads every field into a Ctx that collects issues. Only
 * when no field issue was found do the cross-section checks run, looking for repeated ids and
 * dangling active references. Both entry points throw if the Ctx holds any issue.
 */
#include "domain/project/ProjectJson.h"

#include "domain/project/ProjectErrors.h"
#include "domain/project/schema/ProjectDeclaration.h"

#include <QSet>

#include <cmath>

using namespace Qt::StringLiterals;

namespace brelmora {

// Empty, so at the current version 1 the migration loop in parseProject never runs and a version-1
// document goes straight to validation.
const std::map<qint64, MigrationStep> MIGRATIONS{};

namespace schema {

namespace {

// Reports every repeat of a key after its first occurrence, at the repeat's own index.
template <class T, class KeyOf>
void reportRepeats(const QList<T>& items, KeyOf keyOf, std::string_view listName,
                   std::string_view keyName, const QString& code, const QString& message,
                   Ctx& ctx) {
  // Example: ids a, b, a, a give issues at indexes 2 and 3 only; the first a is never reported.
  QSet<QString> seen;
  seen.reserve(items.size());
  for (qsizetype i = 0; i < items.size(); ++i) {
    const QString& key = keyOf(items[i]);
    if (seen.contains(key)) {
      // The path scopes are opened only for a repeat, so the issue lands at list/index/key under
      // the caller's current path, such as design/floorPlans/0/objects/2/id.
      PathScope list(ctx, listName);
      PathScope index(ctx, i);
      PathScope field(ctx, keyName);
      ctx.fail(code, message);
    } else {
      seen.insert(key);
    }
  }
}

// Returns a reference, so keys are compared without copying; it works for any record that has an
// id member.
const auto kIdOf = [](const auto& item) -> const QString& { return item.id; };

template <class T>
void reportDuplicateIds(const QList<T>& items, std::string_view listName, Ctx& ctx) {
  // The list name serves both as the path element and in the message, so a repeat among
  // ingredients reads "Duplicate ingredients id".
  const QString name = QString::fromLatin1(listName.data(), qsizetype(listName.size()));
  reportRepeats(items, kIdOf, listName, "id", u"DUPLICATE_ID"_s, u"Duplicate "_s + name + u" id"_s,
                ctx);
}

template <class T>
bool hasId(const QList<T>& items, const QString& id) {
  for (const T& item : items) {
    if (item.id == id) return true;
  }
  return false;
}

// Called inside the "design" scope, so the paths it reports start with design/.
void checkDesign(const Design& design, Ctx& ctx) {
  reportRepeats(design.floorPlans, kIdOf, "floorPlans", "id", u"DUPLICATE_ID"_s,
                u"Duplicate floor plan id"_s, ctx);
  // Object ids are checked per plan, inside that plan's floorPlans/i scope; the same id used in
  // two different plans is allowed.
  for (qsizetype i = 0; i < design.floorPlans.size(); ++i) {
    PathScope plans(ctx, "floorPlans");
    PathScope plan(ctx, i);
    reportRepeats(design.floorPlans[i].objects, kIdOf, "objects", "id", u"DUPLICATE_ID"_s,
                  u"Duplicate plan object id"_s, ctx);
  }
  // A null activeFloorPlanId is fine; a set one must match a plan id exactly.
  if (design.activeFloorPlanId && !hasId(design.floorPlans, *design.activeFloorPlanId)) {
    PathScope field(ctx, "activeFloorPlanId");
    ctx.fail(u"MISSING_REFERENCE"_s, u"Active floor plan does not exist"_s);
  }
}

// The finance section's own rules, reported with the other rules.
void checkFinance(const Finance& finance, Ctx& ctx) {
  PathScope section(ctx, "finance");
  // Startup costs have no id, so here the category is the key: two rows of one category give
  // DUPLICATE_CATEGORY at startupCosts/i/category.
  reportRepeats(
      finance.startupCosts, [](const StartupCost& row) -> const QString& { return row.category; },
      "startupCosts", "category", u"DUPLICATE_CATEGORY"_s, u"Duplicate startup category"_s, ctx);
  reportRepeats(finance.fixedCosts, kIdOf, "fixedCosts", "id", u"DUPLICATE_ID"_s,
                u"Duplicate fixed cost id"_s, ctx);
}

// The checks run in a fixed order, so issues appear in this order: lists, sites, active site,
// design, finance.
void checkCrossSection(const Project& p, Ctx& ctx) {
  reportDuplicateIds(p.ingredients, "ingredients", ctx);
  reportDuplicateIds(p.recipes, "recipes", ctx);
  reportDuplicateIds(p.menuItems, "menuItems", ctx);
  reportDuplicateIds(p.equipment, "equipment", ctx);
  reportDuplicateIds(p.suppliers, "suppliers", ctx);
  reportRepeats(p.sites, kIdOf, "sites", "id", u"DUPLICATE_ID"_s, u"Duplicate site id"_s, ctx);
  if (p.activeSiteId && !hasId(p.sites, *p.activeSiteId)) {
    PathScope field(ctx, "activeSiteId");
    ctx.fail(u"MISSING_REFERENCE"_s, u"Active site does not exist"_s);
  }
  {
    PathScope design(ctx, "design");
    checkDesign(p.design, ctx);
  }
  checkFinance(p.finance, ctx);
}

Project validate(const Json& document, Ctx& ctx) {
  Project project;
  // readRecord fills the project field by field and records an issue in ctx for every field that
  // does not read.
  readRecord(document, project, ctx);
  // Rules across sections hold only for a document whose every field is valid.
  if (ctx.issueCount() == 0) checkCrossSection(project, ctx);
  return project;
}

}  // namespace

}  // namespace schema

namespace {

// The schema version as a whole number >= 1, or nothing.
std::optional<double> readSchemaVersion(const Json& document) {
  const auto found = document.find("schemaVersion");
  // A non-number such as the text "1" counts as no version, just like a missing key.
  if (found == document.end() || !found->is_number()) return std::nullopt;
  const double version = found->get<double>();
  // Infinity, 1.5, 0 and negative numbers are all rejected here, so the caller only sees whole
  // numbers of at least 1.
  if (!std::isfinite(version) || std::floor(version) != version || version < 1) {
    return std::nullopt;
  }
  return version;
}

}  // namespace

Project parseProject(const Json& document) {
  if (!document.is_object()) throw ProjectValidationError(u"Project data must be an object"_s);
  const std::optional<double> version = readSchemaVersion(document);
  if (!version) throw ProjectValidationError(u"Project data has no valid schemaVersion"_s);
  // The comparison is done in double, so even an oversized version such as 1e30 is reported as
  // newer rather than overflowing.
  if (*version > kProjectSchemaVersion) {
    throw UnsupportedSchemaVersionError(*version, kProjectSchemaVersion);
  }

  // Older documents are migrated on a copy, one version at a time.
  std::optional<Json> migrated;
  // At this point the version is at most kProjectSchemaVersion, so the cast to qint64 is exact.
  for (auto v = qint64(*version); v < kProjectSchemaVersion; ++v) {
    const auto step = MIGRATIONS.find(v);
    if (step == MIGRATIONS.end()) {
      throw ProjectValidationError(u"No migration path from schema version "_s +
                                   QString::number(v));
    }
    // The first step reads the caller's document and each later step reads the previous result, so
    // the input is never changed.
    migrated = step->second(migrated ? *migrated : document);
    // A step whose result is not an object is treated as a missing path, so validation never sees
    // a non-object.
    if (!migrated->is_object()) {
      throw ProjectValidationError(u"No migration path from schema version "_s +
                                   QString::number(v));
    }
    (*migrated)["schemaVersion"] = v + 1;
  }

  schema::Ctx ctx;
  Project project = schema::validate(migrated ? *migrated : document, ctx);
  if (ctx.issueCount() > 0) {
    // takeIssues hands over all the collected issues, every field failure and cross-section
    // failure in one list.
    throw ProjectValidationError(u"Project data failed validation"_s, ctx.takeIssues());
  }
  return project;
}

// No version check and no migration happen here; a non-object gives a single INVALID_TYPE issue at
// the root path.
Project normalizeProject(const Json& document) {
  schema::Ctx ctx;
  if (!document.is_object()) {
    ctx.fail(u"INVALID_TYPE"_s, u"Expected an object"_s);
    throw ProjectNormalizationError(ctx.takeIssues());
  }
  Project project = schema::validate(document, ctx);
  if (ctx.issueCount() > 0) throw ProjectNormalizationError(ctx.takeIssues());
  return project;
}

Json projectToJson(const Project& project) {
  // Builds a JSON value tree; serializeProject below writes text directly through a TextSink
  // instead.
  return schema::recordToJson(project);
}

std::string serializeProject(const Project& project) {
  schema::TextSink sink;
  schema::writeRecord(project, sink);
  return std::move(sink.out);
}

}  // namespace brelmora

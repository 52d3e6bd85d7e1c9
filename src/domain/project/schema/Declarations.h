/*
 * Specialises Schema for the records under the project's founder, checklist, learning, finance,
 * menu, equipment, supplier and staffing parts, each as a tuple of field descriptors built with
 * field(). The generic walkers in Records.h read, write, convert and compare a record by walking
 * that tuple. The JSON name given to each field is the key used in stored documents, and the
 * tuple's order is the order in which fields are read and written. field() checks at compile time
 * that each codec's Value type equals the member's type, so a rule that does not match its member
 * will not build.
 */
#pragma once

#include "domain/project/Project.h"
#include "domain/project/schema/Records.h"

// Field declarations of the founder, checklist, learning, finance, menu, equipment, supplier and
// staffing records, in document order. These declarations are the one place that says which
// fields exist, their rules and whether they are required; defaults are the records' member
// initialisers.
namespace brelmora::schema {

template <>
struct Schema<Founder> {
  // The JSON key is "concept" while the member is concept_, because concept is a keyword in C++20
  // and cannot name a member; the key, not the member name, is what documents carry.
  static constexpr auto fields = std::make_tuple(
      field("areaPreference", &Founder::areaPreference, kOptionalText),
      field("budgetRange", &Founder::budgetRange, nullableCode(&budgetRanges)),
      field("capitalVnd", &Founder::capitalVnd, kMoney),
      field("preferredModel", &Founder::preferredModel, nullableCode(&preferredModels)),
      field("targetCustomer", &Founder::targetCustomer, kOptionalText),
      field("concept", &Founder::concept_, kOptionalText),
      field("currentGoal", &Founder::currentGoal, kOptionalText),
      field("targetOpeningDate", &Founder::targetOpeningDate, kOptionalDate));
};

template <>
struct Schema<ChecklistEntry> {
  // status is checked against checklistStatuses through requiredCode. provenance reuses the shared
  // kProvenance rule wrapped in nullable, where Competitor wraps the same rule in defaulted.
  static constexpr auto fields =
      std::make_tuple(field("status", &ChecklistEntry::status, requiredCode(&checklistStatuses)),
                      field("provenance", &ChecklistEntry::provenance, nullable(kProvenance)),
                      field("note", &ChecklistEntry::note, kOptionalText),
                      field("updatedAt", &ChecklistEntry::updatedAt, kTimestamp));
};

template <>
struct Schema<Learning> {
  // Each lesson id in the list is read with the kId rule. The list has no item limit, because
  // maxItems stays at -1.
  static constexpr auto fields = std::make_tuple(
      field("completedLessonIds", &Learning::completedLessonIds, ListOf<Plain<TextRule>>{kId}));
};

template <>
struct Schema<FixedCost> {
  // Fixed costs sit in a list inside Finance, so each entry is told apart by its own id.
  // StartupCost has no id and is known by its category code. The label goes through trimmedText
  // with bounds 1 and 120.
  static constexpr auto fields =
      std::make_tuple(field("id", &FixedCost::id, kId),
                      field("category", &FixedCost::category, requiredCode(&fixedCostCategories)),
                      field("label", &FixedCost::label, trimmedText(1, 120)),
                      field("amountVnd", &FixedCost::amountVnd, kMoney));
};

template <>
struct Schema<StartupCost> {
  static constexpr auto fields = std::make_tuple(
      field("category", &StartupCost::category, requiredCode(&startupCostCategories)),
      field("expectedVnd", &StartupCost::expectedVnd, kMoney),
      field("actualVnd", &StartupCost::actualVnd, kMoney),
      field("note", &StartupCost::note, kOptionalText));
};

template <>
struct Schema<ScenarioChanges> {
  // One rule is shared by all six percentage changes, so changing its bounds (-100 and 500)
  // changes every field below together.
  static constexpr auto kChange = nullableNumber(-100, 500);
  static constexpr auto fields = std::make_tuple(
      field("ordersPerDayPercent", &ScenarioChanges::ordersPerDayPercent, kChange),
      field("averageTicketPercent", &ScenarioChanges::averageTicketPercent, kChange),
      field("variableCostPercent", &ScenarioChanges::variableCostPercent, kChange),
      field("payrollPercent", &ScenarioChanges::payrollPercent, kChange),
      field("rentPercent", &ScenarioChanges::rentPercent, kChange),
      field("fixedCostPercent", &ScenarioChanges::fixedCostPercent, kChange));
};

template <>
struct Schema<Finance> {
  // The trailing 12 on rampUpPercents is ListOf::maxItems: a list of 13 values fails with TOO_MANY
  // and leaves the stored list as it was. customScenario is a NullableRecord, so absent or null
  // input leaves it empty. variableCostSource uses defaultedCode, unlike the requiredCode
  // categories of the cost entries.
  static constexpr auto fields = std::make_tuple(
      field("ordersPerDay", &Finance::ordersPerDay, nullableNumber(0, 100000)),
      field("operatingDaysPerMonth", &Finance::operatingDaysPerMonth, nullableInt<int>(1, 31)),
      field("averageTicketVnd", &Finance::averageTicketVnd, kMoney),
      field("promotionPercent", &Finance::promotionPercent, percent()),
      field("salesTaxPercent", &Finance::salesTaxPercent, percent()),
      field("deliverySharePercent", &Finance::deliverySharePercent, percent()),
      field("deliveryCommissionPercent", &Finance::deliveryCommissionPercent, percent()),
      field("paymentFeePercent", &Finance::paymentFeePercent, percent()),
      field("cogsPerOrderVnd", &Finance::cogsPerOrderVnd, kMoney),
      field("packagingPerOrderVnd", &Finance::packagingPerOrderVnd, kMoney),
      field("variableCostSource", &Finance::variableCostSource,
            defaultedCode(&variableCostSources)),
      field("fixedCosts", &Finance::fixedCosts, ListOf<RecordOf<FixedCost>>{}),
      field("startupCosts", &Finance::startupCosts, ListOf<RecordOf<StartupCost>>{}),
      field("rampUpPercents", &Finance::rampUpPercents,
            ListOf<Plain<NumRule>>{required(NumRule{0, false, 200, false}), 12}),
      field("customScenario", &Finance::customScenario, NullableRecord<ScenarioChanges>{}));
};

template <>
struct Schema<Ingredient> {
  // packageSize shares the positive rule bounded by kInfinity with RecipeLine::quantity. category
  // uses defaultedCode where packageUnit uses requiredCode. Both supplier links are read with
  // kReference.
  static constexpr auto fields = std::make_tuple(
      field("id", &Ingredient::id, kId), field("name", &Ingredient::name, trimmedText(1, 120)),
      field("category", &Ingredient::category, defaultedCode(&ingredientCategories)),
      field("packageSize", &Ingredient::packageSize, required(positiveNumber(kInfinity))),
      field("packageUnit", &Ingredient::packageUnit, requiredCode(&units)),
      field("purchasePriceVnd", &Ingredient::purchasePriceVnd, kMoney),
      field("primarySupplierId", &Ingredient::primarySupplierId, kReference),
      field("backupSupplierId", &Ingredient::backupSupplierId, kReference),
      field("priceUpdatedAt", &Ingredient::priceUpdatedAt, kOptionalTimestamp));
};

template <>
struct Schema<RecipeLine> {
  // A line has no id of its own and points at an ingredient through ingredientId, read with the
  // same kId rule as record ids. unit draws on the same units list as Ingredient::packageUnit, and
  // wastePercent uses NumRule bounds 0 and 100.
  static constexpr auto fields = std::make_tuple(
      field("ingredientId", &RecipeLine::ingredientId, kId),
      field("quantity", &RecipeLine::quantity, required(positiveNumber(kInfinity))),
      field("unit", &RecipeLine::unit, requiredCode(&units)),
      field("wastePercent", &RecipeLine::wastePercent, defaulted(NumRule{0, false, 100, true})));
};

template <>
struct Schema<Recipe> {
  // lines is a list of RecipeLine records with no item limit. prepMinutes is bounded 0 to 120 and
  // may be null.
  static constexpr auto fields = std::make_tuple(
      field("id", &Recipe::id, kId), field("name", &Recipe::name, trimmedText(1, 120)),
      field("category", &Recipe::category, defaultedCode(&recipeCategories)),
      field("lines", &Recipe::lines, ListOf<RecordOf<RecipeLine>>{}),
      field("packagingCostVnd", &Recipe::packagingCostVnd, kMoney),
      field("prepMinutes", &Recipe::prepMinutes, nullableNumber(0, 120)),
      field("prepNotes", &Recipe::prepNotes, kOptionalText));
};

template <>
struct Schema<MenuItem> {
  // A menu item refers to its recipe through recipeId, read with kId. active uses
  // defaulted(BoolRule{}), the same form as the water and drain flags of Equipment.
  static constexpr auto fields =
      std::make_tuple(field("id", &MenuItem::id, kId), field("recipeId", &MenuItem::recipeId, kId),
                      field("sellingPriceVnd", &MenuItem::sellingPriceVnd, kMoney),
                      field("mixPercent", &MenuItem::mixPercent, percent()),
                      field("active", &MenuItem::active, defaulted(BoolRule{})));
};

template <>
struct Schema<Equipment> {
  // Width and depth share a bound of 2000 while height has 1000. quantity goes through
  // defaultedInt between 1 and 1000, and powerWatts is a nullable int up to 100000.
  static constexpr auto fields = std::make_tuple(
      field("id", &Equipment::id, kId), field("name", &Equipment::name, trimmedText(1, 160)),
      field("category", &Equipment::category, defaultedCode(&equipmentCategories)),
      field("priority", &Equipment::priority, defaultedCode(&equipmentPriorities)),
      field("quantity", &Equipment::quantity, defaultedInt<int>(1, 1000)),
      field("unitCostVnd", &Equipment::unitCostVnd, kMoney),
      field("supplierId", &Equipment::supplierId, kReference),
      field("powerWatts", &Equipment::powerWatts, nullableInt<int>(0, 100000)),
      field("needsWater", &Equipment::needsWater, defaulted(BoolRule{})),
      field("needsDrain", &Equipment::needsDrain, defaulted(BoolRule{})),
      field("widthCm", &Equipment::widthCm, nullable(positiveNumber(2000))),
      field("depthCm", &Equipment::depthCm, nullable(positiveNumber(2000))),
      field("heightCm", &Equipment::heightCm, nullable(positiveNumber(1000))),
      field("warrantyMonths", &Equipment::warrantyMonths, kCount),
      field("maintenanceNotes", &Equipment::maintenanceNotes, kOptionalText),
      field("notes", &Equipment::notes, kOptionalText));
};

template <>
struct Schema<Supplier> {
  // leadTimeDays is a nullable int between 0 and 365. Every other field apart from id and name is
  // optional text.
  static constexpr auto fields = std::make_tuple(
      field("id", &Supplier::id, kId), field("name", &Supplier::name, trimmedText(1, 160)),
      field("products", &Supplier::products, kOptionalText),
      field("contact", &Supplier::contact, kOptionalText),
      field("leadTimeDays", &Supplier::leadTimeDays, nullableInt<int>(0, 365)),
      field("paymentTerms", &Supplier::paymentTerms, kOptionalText),
      field("notes", &Supplier::notes, kOptionalText));
};

template <>
struct Schema<Position> {
  // headcount uses requiredInt with a lower bound of 0, so a position with no staff counted is
  // within range. role is checked against staffRoles and payBasis against payBases.
  static constexpr auto fields = std::make_tuple(
      field("id", &Position::id, kId), field("role", &Position::role, requiredCode(&staffRoles)),
      field("title", &Position::title, trimmedText(1, 120)),
      field("headcount", &Position::headcount, requiredInt<int>(0, 500)),
      field("payBasis", &Position::payBasis, requiredCode(&payBases)),
      field("payRateVnd", &Position::payRateVnd, kMoney),
      field("hoursPerMonth", &Position::hoursPerMonth, nullableNumber(0, 400)),
      field("notes", &Position::notes, kOptionalText));
};

template <>
struct Schema<Staffing> {
  // One map codec is shared by hiring and training: any non-empty key (AnyKey) maps to a bool. An
  // empty key fails with INVALID_KEY and is skipped, while the other entries are still read.
  static constexpr auto kFlags = MapOf<AnyKey, Plain<BoolRule>>{{}, required(BoolRule{})};
  static constexpr auto fields = std::make_tuple(
      field("positions", &Staffing::positions, ListOf<RecordOf<Position>>{}),
      field("employerContributionPercent", &Staffing::employerContributionPercent, percent()),
      field("hiring", &Staffing::hiring, kFlags), field("training", &Staffing::training, kFlags));
};

}  // namespace brelmora::schema

/*
 * Builds the report's JSON for menu costs. mixToJson writes the weighted mix, recipeCostToJson
 * writes one recipe's cost, and menuAnalysisToJson gathers both with the analysis items. Costed
 * lines and line errors hold only a line position, so each ingredient id is read back from the
 * recipe. The cost and the recipe passed together must therefore belong together.
 */
#include "domain/menu/MenuJson.h"

#include "domain/ReportValues.h"
#include "domain/project/schema/Declarations.h"

namespace brelmora {

namespace {

using report::number;
using report::optionalNumber;
using report::text;

Json mixToJson(const MenuMix& mix) {
  Json items = Json::array();
  for (const MenuMixItem& item : mix.items) {
    // An item without a class, which happens when the mix is unknown, writes null for "class".
    items.push_back({{"id", text(item.id)},
                     {"priceVnd", number(item.priceVnd)},
                     {"directCostVnd", number(item.directCostVnd)},
                     {"mixPercent", optionalNumber(item.mixPercent)},
                     {"contributionVnd", number(item.contributionVnd)},
                     {"class", item.menuClass ? text(*item.menuClass) : Json(nullptr)}});
  }
  return {{"mixKnown", mix.mixKnown},
          {"weightedPriceVnd", number(mix.weightedPriceVnd)},
          {"weightedDirectCostVnd", number(mix.weightedDirectCostVnd)},
          {"weightedContributionVnd", number(mix.weightedContributionVnd)},
          {"costPercent", optionalNumber(mix.costPercent)},
          {"items", std::move(items)}};
}

}  // namespace

Json recipeCostToJson(const RecipeCost& cost, const Recipe& recipe) {
  // A position outside the recipe's lines yields a null JSON value instead of reading past the
  // list.
  const auto ingredientId = [&recipe](int index) {
    return index >= 0 && index < recipe.lines.size() ? text(recipe.lines[index].ingredientId)
                                                     : Json();
  };
  // A failed cost writes only its line errors. Its amounts are left out because they are not set
  // when the cost is not ok.
  if (!cost.ok) {
    Json errors = Json::array();
    for (const LineError& error : cost.lineErrors) {
      errors.push_back({{"index", error.index},
                        {"ingredientId", ingredientId(error.index)},
                        {"code", text(error.code)}});
    }
    return {{"ok", false}, {"lineErrors", std::move(errors)}};
  }
  Json lines = Json::array();
  for (const CostedLine& line : cost.lines) {
    lines.push_back({{"ingredientId", ingredientId(line.index)},
                     {"purchasedBaseQuantity", number(line.purchasedBaseQuantity)},
                     {"costVnd", number(line.costVnd)}});
  }
  return {{"ok", true},
          {"lines", std::move(lines)},
          {"ingredientCostVnd", number(cost.ingredientCostVnd)},
          {"packagingCostVnd", number(cost.packagingCostVnd)},
          {"totalDirectCostVnd", number(cost.totalDirectCostVnd)},
          {"sellingPriceVnd", optionalNumber(cost.sellingPriceVnd)},
          {"costPercent", optionalNumber(cost.costPercent)},
          {"grossContributionVnd", optionalNumber(cost.grossContributionVnd)}};
}

Json menuAnalysisToJson(const Project& project, const MenuAnalysis& analysis) {
  Json recipeCosts = Json::object();
  // recipeCosts runs parallel to the project's recipes.
  for (qsizetype i = 0; i < analysis.recipeCosts.size() && i < project.recipes.size(); ++i) {
    const auto& [id, cost] = analysis.recipeCosts[i];
    // A duplicated id keeps its first entry, like the lookups.
    const std::string key = schema::utf8Text(id);
    if (!recipeCosts.contains(key)) recipeCosts[key] = recipeCostToJson(cost, project.recipes[i]);
  }
  Json items = Json::array();
  for (const MenuAnalysisItem& entry : analysis.items) {
    // The cost is written only when the recipe is also present, since recipeCostToJson needs it to
    // name the lines' ingredients.
    items.push_back(
        {{"item", schema::recordToJson(*entry.item)},
         {"recipe", entry.recipe ? schema::recordToJson(*entry.recipe) : Json(nullptr)},
         {"cost", entry.cost && entry.recipe ? recipeCostToJson(*entry.cost, *entry.recipe)
                                             : Json(nullptr)}});
  }
  // metrics is null when the analysis has none, which menuCostingRule also reads as the costing
  // item not done.
  return {{"recipeCosts", std::move(recipeCosts)},
          {"items", std::move(items)},
          {"metrics", analysis.metrics ? mixToJson(*analysis.metrics) : Json(nullptr)},
          {"ingredientShare", optionalNumber(analysis.ingredientShare)},
          {"packagingShare", optionalNumber(analysis.packagingShare)}};
}

}  // namespace brelmora

#include "domain/menu/MenuJson.h"

#include "domain/project/schema/Declarations.h"

namespace brelmora {

namespace {

// Whole numbers as integers, as the document writes them; non-finite values as null.
Json number(double value) {
  return schema::numberJson(value);
}

Json optionalNumber(const std::optional<double>& value) {
  return value ? number(*value) : Json(nullptr);
}

Json text(const QString& value) {
  return schema::textJson(value);
}

Json mixToJson(const MenuMix& mix) {
  Json items = Json::array();
  for (const MenuMixItem& item : mix.items) {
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

Json recipeCostToJson(const RecipeCost& cost) {
  if (!cost.ok) {
    Json errors = Json::array();
    for (const LineError& error : cost.lineErrors) {
      errors.push_back({{"index", error.index},
                        {"ingredientId", text(error.ingredientId)},
                        {"code", text(error.code)}});
    }
    return {{"ok", false}, {"lineErrors", std::move(errors)}};
  }
  Json lines = Json::array();
  for (const CostedLine& line : cost.lines) {
    lines.push_back({{"ingredientId", text(line.ingredientId)},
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

Json menuAnalysisToJson(const MenuAnalysis& analysis) {
  Json recipeCosts = Json::object();
  for (const auto& [id, cost] : analysis.recipeCosts) {
    // A duplicated id keeps its first entry, like the lookups.
    const std::string key = schema::utf8Text(id);
    if (!recipeCosts.contains(key)) recipeCosts[key] = recipeCostToJson(cost);
  }
  Json items = Json::array();
  for (const MenuAnalysisItem& entry : analysis.items) {
    items.push_back({{"item", schema::recordToJson(entry.item)},
                     {"recipe", entry.recipe ? schema::recordToJson(*entry.recipe) : Json(nullptr)},
                     {"cost", entry.cost ? recipeCostToJson(*entry.cost) : Json(nullptr)}});
  }
  return {{"recipeCosts", std::move(recipeCosts)},
          {"items", std::move(items)},
          {"metrics", analysis.metrics ? mixToJson(*analysis.metrics) : Json(nullptr)},
          {"ingredientShare", optionalNumber(analysis.ingredientShare)},
          {"packagingShare", optionalNumber(analysis.packagingShare)}};
}

}  // namespace brelmora

/*
 * Costs every recipe once without a price, then re-prices that cost for each menu item. From the
 * items that can be sold it derives the menu mix and the mix-weighted ingredient and packaging
 * shares of the price. recipeCosts, recipeCostIndex and firstItemByRecipe share recipe positions,
 * so one index search finds both a recipe's cost and its first menu item.
 */
#include "domain/menu/MenuAnalysis.h"

namespace brelmora {

const RecipeCost* MenuAnalysis::recipeCost(QStringView recipeId) const {
  const qsizetype at = recipeCostIndex.find(recipeId);
  return at < 0 ? nullptr : &recipeCosts[at].second;
}

const MenuAnalysisItem* MenuAnalysis::firstItemOf(QStringView recipeId) const {
  const qsizetype at = recipeCostIndex.find(recipeId);
  // A recipe that no item names holds -1, which gives nullptr just like an unknown id.
  if (at < 0 || firstItemByRecipe[at] < 0) return nullptr;
  return &items[firstItemByRecipe[at]];
}

const RecipeCost* MenuAnalysis::shownCost(QStringView recipeId) const {
  // The first item's cost includes its selling price. A recipe with no item falls back to the cost
  // without a price.
  if (const MenuAnalysisItem* item = firstItemOf(recipeId); item && item->cost) {
    return &*item->cost;
  }
  return recipeCost(recipeId);
}

MenuAnalysis analyzeMenu(const Project& project) {
  MenuAnalysis analysis;
  const IngredientIndex ingredients = indexIngredients(project.ingredients);

  analysis.recipeCosts.reserve(project.recipes.size());
  analysis.recipeCostIndex.reserve(project.recipes.size());
  for (const Recipe& recipe : project.recipes) {
    analysis.recipeCosts.append({recipe.id, costRecipe(recipe, std::nullopt, ingredients)});
  }
  // recipeCosts runs parallel to the recipes, so one index finds both. Its keys are the ids
  // held by recipeCosts, which the analysis owns.
  for (qsizetype i = 0; i < analysis.recipeCosts.size(); ++i) {
    analysis.recipeCostIndex.insert(analysis.recipeCosts[i].first, i);
  }
  // Positions line up with recipeCosts because both follow project.recipes order.
  analysis.firstItemByRecipe.fill(-1, project.recipes.size());

  QList<MenuMixInput> sellable;
  QList<const RecipeCost*> sellableCosts;
  sellable.reserve(project.menuItems.size());
  sellableCosts.reserve(project.menuItems.size());
  analysis.items.reserve(project.menuItems.size());
  for (const MenuItem& item : project.menuItems) {
    MenuAnalysisItem entry{&item, nullptr, std::nullopt};
    if (const qsizetype found = analysis.recipeCostIndex.find(item.recipeId); found >= 0) {
      // found is a position in recipeCosts, which was filled in project.recipes order, so it also
      // indexes the recipe.
      entry.recipe = &project.recipes[found];
      // The lines were costed above; only the price-dependent figures change.
      entry.cost = withSellingPrice(analysis.recipeCosts[found].second, item.sellingPriceVnd);
      // Only the first item naming a recipe is recorded. For example, items 2 and 5 both using
      // recipe 0 leave firstItemByRecipe[0] = 2.
      if (analysis.firstItemByRecipe[found] < 0) {
        analysis.firstItemByRecipe[found] = analysis.items.size();
      }
    }
    // An item naming an unknown recipe is still kept, with no recipe and no cost, so items stays
    // one per menu item.
    analysis.items.append(std::move(entry));
  }

  for (const MenuAnalysisItem& entry : analysis.items) {
    const MenuItem& item = *entry.item;
    // Sellable means active, priced above zero and costed as ok. Other items stay in items but do
    // not count toward the mix or the shares.
    if (!item.active || !item.sellingPriceVnd || *item.sellingPriceVnd <= 0 || !entry.cost ||
        !entry.cost->ok) {
      continue;
    }
    sellable.append(
        {item.id, double(*item.sellingPriceVnd), entry.cost->totalDirectCostVnd, item.mixPercent});
    sellableCosts.append(&*entry.cost);
  }
  // With nothing sellable, metrics and both shares stay null.
  if (sellable.isEmpty()) return analysis;

  analysis.metrics = analyzeMenuMix(sellable);
  QList<std::optional<double>> mixes;
  mixes.reserve(sellable.size());
  for (const MenuMixInput& input : sellable)
    mixes.append(input.mixPercent);
  // Each share is a weighted cost over the weighted price, so any common scale of the weights
  // cancels. Example: weights 0.5 and 0.5, ingredient costs 10,000 and 20,000, prices 40,000 and
  // 60,000 give 15,000 ÷ 50,000 = 0.3.
  const MixWeights weights = mixWeights(mixes);
  double ingredient = 0;
  double packaging = 0;
  double price = 0;
  for (qsizetype i = 0; i < sellable.size(); ++i) {
    const double w = weights.weights[i];
    ingredient += w * sellableCosts[i]->ingredientCostVnd;
    packaging += w * sellableCosts[i]->packagingCostVnd;
    price += w * sellable[i].priceVnd;
  }
  // A weighted price of zero leaves the shares null instead of dividing by it.
  if (price > 0) {
    analysis.ingredientShare = ingredient / price;
    analysis.packagingShare = packaging / price;
  }
  return analysis;
}

}  // namespace brelmora

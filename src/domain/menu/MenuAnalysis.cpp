#include "domain/menu/MenuAnalysis.h"

namespace brelmora {

const RecipeCost* MenuAnalysis::recipeCost(QStringView recipeId) const {
  const auto it = recipeCostIndex.constFind(recipeId.toString());
  return it == recipeCostIndex.cend() ? nullptr : &recipeCosts[*it].second;
}

const MenuAnalysisItem* MenuAnalysis::firstItemOf(QStringView recipeId) const {
  const auto it = recipeCostIndex.constFind(recipeId.toString());
  if (it == recipeCostIndex.cend() || firstItemByRecipe[*it] < 0) return nullptr;
  return &items[firstItemByRecipe[*it]];
}

const RecipeCost* MenuAnalysis::shownCost(QStringView recipeId) const {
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
  // recipeCosts runs parallel to the recipes, so one index finds both. Walking backwards lets
  // the first of duplicated ids win.
  for (qsizetype i = project.recipes.size() - 1; i >= 0; --i) {
    analysis.recipeCostIndex.insert(project.recipes[i].id, i);
  }
  analysis.firstItemByRecipe.fill(-1, project.recipes.size());

  QList<MenuMixInput> sellable;
  QList<const RecipeCost*> sellableCosts;
  sellable.reserve(project.menuItems.size());
  sellableCosts.reserve(project.menuItems.size());
  analysis.items.reserve(project.menuItems.size());
  for (const MenuItem& item : project.menuItems) {
    MenuAnalysisItem entry{item, std::nullopt, std::nullopt};
    if (const auto found = analysis.recipeCostIndex.constFind(item.recipeId);
        found != analysis.recipeCostIndex.cend()) {
      entry.recipe = project.recipes[*found];
      // The lines were costed above; only the price-dependent figures change.
      entry.cost = withSellingPrice(analysis.recipeCosts[*found].second, item.sellingPriceVnd);
      if (analysis.firstItemByRecipe[*found] < 0) {
        analysis.firstItemByRecipe[*found] = analysis.items.size();
      }
    }
    analysis.items.append(std::move(entry));
  }

  for (const MenuAnalysisItem& entry : analysis.items) {
    const MenuItem& item = entry.item;
    if (!item.active || !item.sellingPriceVnd || *item.sellingPriceVnd <= 0 || !entry.cost ||
        !entry.cost->ok) {
      continue;
    }
    sellable.append(
        {item.id, double(*item.sellingPriceVnd), entry.cost->totalDirectCostVnd, item.mixPercent});
    sellableCosts.append(&*entry.cost);
  }
  if (sellable.isEmpty()) return analysis;

  analysis.metrics = analyzeMenuMix(sellable);
  QList<std::optional<double>> mixes;
  mixes.reserve(sellable.size());
  for (const MenuMixInput& input : sellable)
    mixes.append(input.mixPercent);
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
  if (price > 0) {
    analysis.ingredientShare = ingredient / price;
    analysis.packagingShare = packaging / price;
  }
  return analysis;
}

}  // namespace brelmora

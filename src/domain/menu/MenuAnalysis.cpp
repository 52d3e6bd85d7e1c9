#include "domain/menu/MenuAnalysis.h"

namespace brelmora {

const RecipeCost* MenuAnalysis::recipeCost(QStringView recipeId) const {
  const auto it = recipeCostIndex.constFind(recipeId.toString());
  return it == recipeCostIndex.cend() ? nullptr : &recipeCosts[*it].second;
}

const MenuAnalysisItem* MenuAnalysis::firstItemOf(QStringView recipeId) const {
  const auto it = firstItemIndex.constFind(recipeId.toString());
  return it == firstItemIndex.cend() ? nullptr : &items[*it];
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
  QHash<QString, const Recipe*> recipes;
  recipes.reserve(project.recipes.size());
  for (const Recipe& recipe : project.recipes) {
    const qsizetype position = analysis.recipeCosts.size();
    analysis.recipeCosts.append({recipe.id, costRecipe(recipe, std::nullopt, ingredients)});
    if (!recipes.contains(recipe.id)) {
      recipes.insert(recipe.id, &recipe);
      analysis.recipeCostIndex.insert(recipe.id, position);
    }
  }

  QList<MenuMixInput> sellable;
  QList<const RecipeCost*> sellableCosts;
  analysis.items.reserve(project.menuItems.size());
  for (const MenuItem& item : project.menuItems) {
    MenuAnalysisItem entry{item, std::nullopt, std::nullopt};
    if (const Recipe* recipe = recipes.value(item.recipeId, nullptr)) {
      entry.recipe = *recipe;
      // The lines were costed above; only the price-dependent figures change.
      const RecipeCost& base =
          analysis.recipeCosts[analysis.recipeCostIndex.value(recipe->id)].second;
      entry.cost = withSellingPrice(base, item.sellingPriceVnd);
      if (!analysis.firstItemIndex.contains(item.recipeId)) {
        analysis.firstItemIndex.insert(item.recipeId, analysis.items.size());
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

#include "ui/screens/menu/MenuViews.h"

#include "domain/menu/MenuDisplay.h"
#include "domain/menu/Units.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace brelmora {

QList<RecipeView> recipeViews(const Project& project, const MenuAnalysis& analysis,
                              const IngredientIndex& ingredients, qsizetype count) {
  QList<RecipeView> views;
  const qsizetype shown = std::min(count, project.recipes.size());
  views.reserve(shown);
  for (qsizetype i = 0; i < shown; ++i) {
    const Recipe& recipe = project.recipes[i];
    RecipeView view{recipe, std::nullopt, std::nullopt, lineIngredientNames(recipe, ingredients)};
    if (const MenuAnalysisItem* first = analysis.firstItemOf(recipe.id)) view.item = *first->item;
    if (const RecipeCost* cost = analysis.shownCost(recipe.id)) view.cost = *cost;
    views.append(std::move(view));
  }
  return views;
}

QList<IngredientChoice> ingredientChoices(const QList<Ingredient>& ingredients) {
  QList<IngredientChoice> choices;
  choices.reserve(ingredients.size());
  for (const Ingredient& ingredient : ingredients) {
    const UnitInfo* unit = findUnit(ingredient.packageUnit);
    choices.append({ingredient.id, ingredient.name, unit != nullptr ? unit->family : QString()});
  }
  return choices;
}

QList<IngredientChoice> sortedByName(QList<IngredientChoice> choices) {
  QCollator collator{QLocale(QLocale::Vietnamese, QLocale::Vietnam)};
  std::stable_sort(choices.begin(), choices.end(),
                   [&collator](const IngredientChoice& a, const IngredientChoice& b) {
                     return collator.compare(a.name, b.name) < 0;
                   });
  return choices;
}

QList<IngredientView> ingredientViews(const Project& project) {
  const QHash<QString, int> counts = recipeCountsByIngredient(project.recipes);
  QList<IngredientView> views;
  views.reserve(project.ingredients.size());
  for (const Ingredient& ingredient : project.ingredients)
    views.append({ingredient, counts.value(ingredient.id)});
  return views;
}

}  // namespace brelmora

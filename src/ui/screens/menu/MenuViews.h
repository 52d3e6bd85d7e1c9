#pragma once

#include "domain/menu/MenuAnalysis.h"
#include "domain/project/Project.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace brelmora {

// Everything one recipe card shows, so that a card is touched only when this changes.
struct RecipeView {
  Recipe recipe;
  std::optional<MenuItem> item;    // the recipe's first menu item
  std::optional<RecipeCost> cost;  // the cost shown for the recipe
  QList<std::optional<QString>> lineNames;
  bool operator==(const RecipeView&) const = default;
};

// One ingredient as the add-line form offers it.
struct IngredientChoice {
  QString id;
  QString name;
  QString family;  // of its package unit; empty for an unknown unit
  bool operator==(const IngredientChoice&) const = default;
};
using IngredientChoices = std::shared_ptr<const QList<IngredientChoice>>;

// One ingredient card.
struct IngredientView {
  Ingredient ingredient;
  int recipeCount = 0;
  bool operator==(const IngredientView&) const = default;
};

// The views of the first `count` recipes.
QList<RecipeView> recipeViews(const Project& project, const MenuAnalysis& analysis,
                              const IngredientIndex& ingredients, qsizetype count);
// The library in list order, and the same sorted by name (Vietnamese collation) as the form
// offers it; sorting is left to when the library really changed.
QList<IngredientChoice> ingredientChoices(const QList<Ingredient>& ingredients);
QList<IngredientChoice> sortedByName(QList<IngredientChoice> choices);
QList<IngredientView> ingredientViews(const Project& project);

}  // namespace brelmora

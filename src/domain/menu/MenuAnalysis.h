#pragma once

#include "domain/menu/MenuMix.h"
#include "domain/menu/RecipeCosting.h"
#include "domain/project/KeyedMap.h"
#include "domain/project/Project.h"

#include <QHash>

#include <optional>

namespace brelmora {

// Points into the project analysed, which must outlive the analysis unchanged: the analysis
// runs after every edit, and copying every item and recipe into it was most of its cost.
struct MenuAnalysisItem {
  const MenuItem* item = nullptr;  // never null
  const Recipe* recipe = nullptr;  // null when the item names no recipe
  std::optional<RecipeCost> cost;  // costed against the item's price; null without a recipe
};

// Every recipe and menu item costed at once, and what the finance model reads from them.
struct MenuAnalysis {
  KeyedMap<RecipeCost> recipeCosts;       // recipe id -> cost without a selling price, recipe order
  QList<MenuAnalysisItem> items;          // one per menu item, in list order
  std::optional<MenuMix> metrics;         // null without a sellable item
  std::optional<double> ingredientShare;  // of the selling price, not rounded
  std::optional<double> packagingShare;

  // The entry of recipeCosts for a recipe id, or nullptr.
  const RecipeCost* recipeCost(QStringView recipeId) const;
  // The first analysis item whose recipe has this id, or nullptr.
  const MenuAnalysisItem* firstItemOf(QStringView recipeId) const;
  // The cost the menu page shows for a recipe: that of its first menu item, else its
  // recipeCosts entry; nullptr for an unknown recipe.
  const RecipeCost* shownCost(QStringView recipeId) const;

  // Lookups built by analyzeMenu; the first of duplicated ids wins.
  IdIndex recipeCostIndex;             // recipe id -> position; borrows the ids of recipeCosts
  QList<qsizetype> firstItemByRecipe;  // by recipe position; -1 when no item names it
};

// Linear in the lines, ingredients, recipes and menu items. Never throws. The analysis borrows
// the project's items and recipes (see MenuAnalysisItem).
MenuAnalysis analyzeMenu(const Project& project);

}  // namespace brelmora

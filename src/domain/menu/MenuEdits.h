#pragma once

#include "domain/Clock.h"
#include "domain/project/Project.h"

#include <QString>

#include <functional>
#include <optional>

// Edits of the ingredient library, recipes and menu items. Each function reads the clock and
// draws new ids when it is called and returns a pure edit, so a queued edit stamps the time the
// user acted and gives the same result however often it runs.
namespace brelmora {

using ProjectEdit = std::function<Project(const Project&)>;

// A field a change may set: absent leaves it, a value (possibly null) replaces it.
template <class T>
using Change = std::optional<T>;

struct NewIngredient {
  QString name;  // trimmed by the edit
  QString category = QStringLiteral("OTHER");
  double packageSize = 0;
  QString packageUnit;
  std::optional<qint64> purchasePriceVnd;
};

struct IngredientChanges {
  Change<QString> name;
  Change<QString> category;
  Change<double> packageSize;
  Change<QString> packageUnit;
  Change<std::optional<qint64>> purchasePriceVnd;
  Change<std::optional<QString>> primarySupplierId;
  Change<std::optional<QString>> backupSupplierId;
};

struct RecipeChanges {
  Change<QString> name;
  Change<QString> category;
  Change<QList<RecipeLine>> lines;
  Change<std::optional<qint64>> packagingCostVnd;
  Change<std::optional<double>> prepMinutes;
  Change<std::optional<QString>> prepNotes;
};

struct MenuItemChanges {
  Change<std::optional<qint64>> sellingPriceVnd;
  Change<std::optional<double>> mixPercent;
  Change<bool> active;
};

// Appends the ingredient with a new id, no suppliers, and the price stamped now when a price is
// given.
ProjectEdit addIngredient(const NewIngredient& ingredient, const Clock& clock);

// Merges the changes; the price stamp moves to now only when the price really changes.
ProjectEdit updateIngredient(const QString& id, const IngredientChanges& changes,
                             const Clock& clock);

// Removal of an ingredient, refused while a recipe uses it.
struct IngredientRemoval {
  bool refused = false;
  QList<QString> usedBy;  // names of the recipes using it, in list order
  // "Không xóa được “{name}” vì đang dùng trong {n} công thức: {names}." when refused.
  QString warning;
  // Removes the ingredient; it checks again when it runs and leaves a project whose recipes use
  // the ingredient by then unchanged. Empty when refused.
  ProjectEdit edit;
};
IngredientRemoval removeIngredient(const Project& current, const QString& id);

// Appends a recipe (category OTHER, no lines) and a menu item for it (on the menu, mix unknown).
ProjectEdit addDish(const QString& name, std::optional<qint64> sellingPriceVnd);

ProjectEdit updateRecipe(const QString& id, const RecipeChanges& changes);
ProjectEdit updateRecipe(const QString& id, std::function<Recipe(const Recipe&)> change);

// Removes the recipe and every menu item that points to it.
ProjectEdit removeDish(const QString& recipeId);

// Merges the changes into every menu item of the recipe, or appends one for it when none exists.
ProjectEdit upsertMenuItem(const QString& recipeId, const MenuItemChanges& changes);

}  // namespace brelmora

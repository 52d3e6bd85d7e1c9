/*
 * Builds project edits for ingredients, recipes and menu items. Each builder captures its inputs,
 * and any timestamp or ids it drew, by value. It returns a function that copies the project it
 * receives, changes the copy and returns it, leaving the input untouched. Change fields are merged
 * through apply, which writes a field only when its change is present.
 */
#include "domain/menu/MenuEdits.h"

#include "domain/Id.h"
#include "domain/Time.h"
#include "domain/menu/RecipeCosting.h"
#include "domain/project/schema/Walk.h"

namespace brelmora {

using namespace Qt::StringLiterals;

namespace {

template <class T>
void apply(T& field, const Change<T>& change) {
  // Because a present change holding an empty optional still assigns, a Change<std::optional<T>>
  // can clear a field.
  if (change) field = *change;
}

void mergeInto(MenuItem& item, const MenuItemChanges& changes) {
  apply(item.sellingPriceVnd, changes.sellingPriceVnd);
  apply(item.mixPercent, changes.mixPercent);
  apply(item.active, changes.active);
}

}  // namespace

ProjectEdit addIngredient(const NewIngredient& draft, const Clock& clock) {
  Ingredient ingredient;
  // The id is drawn here, not inside the edit, so every run of this edit appends an ingredient
  // with the same id.
  ingredient.id = newId();
  ingredient.name = schema::trimText(draft.name);
  ingredient.category = draft.category;
  ingredient.packageSize = draft.packageSize;
  ingredient.packageUnit = draft.packageUnit;
  ingredient.purchasePriceVnd = draft.purchasePriceVnd;
  // Without a price, priceUpdatedAt keeps its default.
  if (draft.purchasePriceVnd) ingredient.priceUpdatedAt = formatIsoTimestampUtc(clock.now());
  return [ingredient](const Project& project) {
    Project next = project;
    next.ingredients.append(ingredient);
    return next;
  };
}

ProjectEdit updateIngredient(const QString& id, const IngredientChanges& changes,
                             const Clock& clock) {
  // The time is read once when the edit is built, even if the price turns out not to change.
  const QString now = formatIsoTimestampUtc(clock.now());
  return [id, changes, now](const Project& project) {
    Project next = project;
    for (Ingredient& ingredient : next.ingredients) {
      // Every ingredient with this id is changed, not only the first. An unknown id leaves the
      // project as it was.
      if (ingredient.id != id) continue;
      // The name is the only field trimmed; other fields are copied as given.
      if (changes.name) ingredient.name = schema::trimText(*changes.name);
      apply(ingredient.category, changes.category);
      apply(ingredient.packageSize, changes.packageSize);
      apply(ingredient.packageUnit, changes.packageUnit);
      apply(ingredient.primarySupplierId, changes.primarySupplierId);
      apply(ingredient.backupSupplierId, changes.backupSupplierId);
      // The stamp moves only when the value differs, including a change to or from null. Setting
      // the same price keeps the old stamp.
      if (changes.purchasePriceVnd && *changes.purchasePriceVnd != ingredient.purchasePriceVnd) {
        ingredient.purchasePriceVnd = *changes.purchasePriceVnd;
        ingredient.priceUpdatedAt = now;
      }
    }
    return next;
  };
}

IngredientRemoval removeIngredient(const Project& current, const QString& id) {
  IngredientRemoval removal;
  // This check reads the project current when removal is asked for, so the refusal and its warning
  // describe that state.
  const auto users = recipesUsingIngredient(id, current.recipes);
  if (!users.isEmpty()) {
    QString name;
    // If no ingredient has this id, the warning shows an empty name.
    for (const Ingredient& ingredient : current.ingredients) {
      if (ingredient.id == id) {
        name = ingredient.name;
        break;
      }
    }
    for (const Recipe* recipe : users)
      removal.usedBy.append(recipe->name);
    removal.refused = true;
    removal.warning = u"Không xóa được “%1” vì đang dùng trong %2 công thức: %3."_s.arg(
        name, QString::number(users.size()), removal.usedBy.join(u", "_s));
    return removal;
  }
  removal.edit = [id](const Project& project) {
    // The edit may run on a later project than current. If a recipe uses the ingredient by then,
    // that project is returned unchanged.
    if (!recipesUsingIngredient(id, project.recipes).isEmpty()) return project;
    Project next = project;
    // Every ingredient with this id is removed.
    next.ingredients.removeIf([&](const Ingredient& ingredient) { return ingredient.id == id; });
    return next;
  };
  return removal;
}

ProjectEdit addDish(const QString& name, std::optional<qint64> sellingPriceVnd) {
  Recipe recipe;
  recipe.id = newId();
  recipe.name = schema::trimText(name);
  MenuItem item;
  item.id = newId();
  // Both ids are drawn once, so every run appends the same recipe and item pair, linked by the
  // recipe id.
  item.recipeId = recipe.id;
  item.sellingPriceVnd = sellingPriceVnd;
  return [recipe, item](const Project& project) {
    Project next = project;
    next.recipes.append(recipe);
    next.menuItems.append(item);
    return next;
  };
}

ProjectEdit updateRecipe(const QString& id, const RecipeChanges& changes) {
  return updateRecipe(id, [changes](const Recipe& recipe) {
    Recipe next = recipe;
    if (changes.name) next.name = schema::trimText(*changes.name);
    apply(next.category, changes.category);
    // A present lines change replaces the whole list of lines.
    apply(next.lines, changes.lines);
    apply(next.packagingCostVnd, changes.packagingCostVnd);
    apply(next.prepMinutes, changes.prepMinutes);
    apply(next.prepNotes, changes.prepNotes);
    return next;
  });
}

ProjectEdit updateRecipe(const QString& id, std::function<Recipe(const Recipe&)> change) {
  return [id, change = std::move(change)](const Project& project) {
    Project next = project;
    for (Recipe& recipe : next.recipes) {
      // Every recipe with the id is replaced, and the change function runs once for each match.
      if (recipe.id == id) recipe = change(recipe);
    }
    return next;
  };
}

ProjectEdit removeDish(const QString& recipeId) {
  return [recipeId](const Project& project) {
    Project next = project;
    next.recipes.removeIf([&](const Recipe& recipe) { return recipe.id == recipeId; });
    // Items are matched by recipe id, so no menu item is left pointing at the removed recipe.
    next.menuItems.removeIf([&](const MenuItem& item) { return item.recipeId == recipeId; });
    return next;
  };
}

ProjectEdit upsertMenuItem(const QString& recipeId, const MenuItemChanges& changes) {
  // The id is drawn when the edit is built, so running it again on the same project appends an
  // item with the same id.
  const QString newItemId = newId();
  return [recipeId, changes, newItemId](const Project& project) {
    Project next = project;
    bool found = false;
    for (MenuItem& item : next.menuItems) {
      // Every item of the recipe is merged. For example, a recipe with two items gets the new
      // price on both.
      if (item.recipeId != recipeId) continue;
      mergeInto(item, changes);
      found = true;
    }
    if (!found) {
      MenuItem item;
      item.id = newItemId;
      item.recipeId = recipeId;
      // A new item starts from MenuItem's defaults and then takes only the present changes.
      mergeInto(item, changes);
      next.menuItems.append(item);
    }
    return next;
  };
}

}  // namespace brelmora

/*
 * Checks the menu edit builders, each of which yields a callable that maps a Project to an edited
 * copy. Every result is passed through valid(), which writes the project to JSON and parses it
 * back, so each edit must also leave a document the store accepts. The fixture has two ingredients
 * and two recipes that both use milk. It also has three menu items, and m1 and m3 share the
 * bac-xiu recipe. A FixedClock set to kNow makes price stamps predictable, and kEarlier is milk's
 * existing stamp, so a kept stamp can be told apart from a refreshed one.
 */
#include "MenuTestSupport.h"
#include "ProjectTestSupport.h"
#include "domain/FixedClock.h"
#include "domain/menu/MenuEdits.h"

#include <gtest/gtest.h>

namespace brelmora {
namespace {

using namespace Qt::StringLiterals;
using testing::ingredient;
using testing::line;
using testing::menuItem;
using testing::recipe;

// Milk already carries this stamp, and edits that leave its price as it was are expected to keep
// it.
const QString kEarlier = u"2026-10-01T08:00:00.000Z"_s;
// This is the same instant the fixture's clock returns, so an expected stamp of kNow means the
// edit wrote a new one.
const QString kNow = u"2026-11-02T03:04:05.678Z"_s;

class MenuEditsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The minimal document gives every other field a valid value, and the assignments below then
    // replace its ingredients, recipes and menu items.
    project = parseProject(testing::minimalDocument());
    Ingredient milk = ingredient(u"milk"_s, 1, u"l"_s, 32000, u"Sữa đặc"_s);
    milk.priceUpdatedAt = kEarlier;
    project.ingredients = {milk, ingredient(u"ice"_s, 1, u"kg"_s, 5000, u"Đá"_s)};
    project.recipes = {recipe(u"bac-xiu"_s, {line(u"milk"_s, 40, u"ml"_s)}, {}, u"Bạc xỉu"_s),
                       recipe(u"cfs"_s, {line(u"ice"_s, 100, u"g"_s), line(u"milk"_s, 30, u"ml"_s)},
                              {}, u"Cà phê sữa"_s)};
    // Two items point at bac-xiu, which lets removeDish and upsertMenuItem show that they act on
    // every item of a recipe and not only on the first one.
    project.menuItems = {menuItem(u"m1"_s, u"bac-xiu"_s, 35000), menuItem(u"m2"_s, u"cfs"_s, 30000),
                         menuItem(u"m3"_s, u"bac-xiu"_s, 40000)};
  }

  // The edited document must still be one that the store accepts.
  static Project valid(const Project& edited) { return parseProject(projectToJson(edited)); }

  Project project;
  // The clock parses with milliseconds, so a stamp written from it can equal the kNow text
  // exactly.
  FixedClock clock{QDateTime::fromString(kNow, Qt::ISODateWithMs)};
};

TEST_F(MenuEditsTest, AddIngredientStampsThePriceOnlyWhenGiven) {
  // The name is given with surrounding spaces and is expected back trimmed.
  const Project priced =
      valid(addIngredient({u"  Sữa tươi "_s, u"DAIRY"_s, 1, u"l"_s, 32000}, clock)(project));
  ASSERT_EQ(priced.ingredients.size(), 3);
  const Ingredient& added = priced.ingredients.last();
  // The edit draws the id itself, so only its length of 36 is pinned down.
  EXPECT_EQ(added.id.size(), 36);
  EXPECT_EQ(added.name, u"Sữa tươi"_s);
  EXPECT_EQ(added.category, u"DAIRY"_s);
  EXPECT_EQ(added.purchasePriceVnd, 32000);
  EXPECT_EQ(added.priceUpdatedAt, kNow);
  EXPECT_FALSE(added.primarySupplierId.has_value());

  // With no price given, no stamp is written, even though a clock is available.
  const Project unpriced =
      valid(addIngredient({u"Ly"_s, u"PACKAGING"_s, 50, u"pcs"_s, std::nullopt}, clock)(project));
  EXPECT_FALSE(unpriced.ingredients.last().priceUpdatedAt.has_value());
}

TEST_F(MenuEditsTest, UpdateIngredientStampsOnlyARealPriceChange) {
  // An empty Change ({}) leaves that field alone, while a newPrice holding an empty optional
  // clears the price.
  struct Case {
    const char* name;
    Change<QString> newName;
    Change<std::optional<qint64>> newPrice;
    std::optional<qint64> price;
    std::optional<QString> stamp;
  };
  // In "same price", 32000 replaces 32000 and the stamp stays kEarlier. In "price cleared", 32000
  // becomes no value, which counts as a change and stamps kNow.
  const Case cases[] = {
      {"same price", {}, std::optional<qint64>(32000), 32000, kEarlier},
      {"other fields", u"Sữa đặc Ông Thọ"_s, {}, 32000, kEarlier},
      {"new price", {}, std::optional<qint64>(34000), 34000, kNow},
      {"price cleared", {}, std::optional<qint64>(), std::nullopt, kNow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IngredientChanges changes;
    changes.name = c.newName;
    changes.purchasePriceVnd = c.newPrice;
    const Project edited = valid(updateIngredient(u"milk"_s, changes, clock)(project));
    const Ingredient& milk = edited.ingredients[0];
    EXPECT_EQ(milk.purchasePriceVnd, c.price);
    EXPECT_EQ(milk.priceUpdatedAt, c.stamp);
    // When the name is untouched, the edited name must still be milk's original display name.
    EXPECT_EQ(milk.name, c.newName.value_or(u"Sữa đặc"_s));
    // Ice is not the target, so it must come through equal to the fixture's copy.
    EXPECT_EQ(edited.ingredients[1], project.ingredients[1]);
  }
}

TEST_F(MenuEditsTest, RemovingAnIngredientInUseIsRefusedWithTheRecipeNames) {
  // removeIngredient reads the project up front to decide whether to refuse, and it returns a
  // record rather than a bare edit.
  const IngredientRemoval refused = removeIngredient(project, u"milk"_s);
  EXPECT_TRUE(refused.refused);
  // A refused removal carries no edit, so the callable tests false.
  EXPECT_FALSE(bool(refused.edit));
  // The recipes are listed by display name, in recipe order.
  EXPECT_EQ(refused.usedBy, (QList<QString>{u"Bạc xỉu"_s, u"Cà phê sữa"_s}));
  EXPECT_EQ(refused.warning,
            u"Không xóa được “Sữa đặc” vì đang dùng trong 2 công thức: Bạc xỉu, Cà phê sữa."_s);

  // Cà phê sữa's first line is the ice, so after this no recipe refers to ice.
  project.recipes[1].lines.removeFirst();  // no recipe uses the ice any more
  const IngredientRemoval allowed = removeIngredient(project, u"ice"_s);
  ASSERT_FALSE(allowed.refused);
  EXPECT_TRUE(allowed.warning.isEmpty());
  const Project edited = valid(allowed.edit(project));
  ASSERT_EQ(edited.ingredients.size(), 1);
  EXPECT_EQ(edited.ingredients[0].id, u"milk"_s);

  // A queued removal meets a project where a recipe took the ingredient up meanwhile.
  Project meanwhile = project;
  meanwhile.recipes[0].lines.append(line(u"ice"_s, 50, u"g"_s));
  // The queued edit checks usage again when it runs, and because bac-xiu now uses ice, it hands
  // back the project unchanged.
  EXPECT_EQ(allowed.edit(meanwhile), meanwhile);
}

TEST_F(MenuEditsTest, AddDishAppendsARecipeAndItsMenuItem) {
  // A new dish gets a trimmed name, the OTHER category, no lines and no packaging or prep values.
  // It also gets one active menu item with the given price.
  const ProjectEdit edit = addDish(u" Cacao đá "_s, 39000);
  const Project edited = valid(edit(project));
  ASSERT_EQ(edited.recipes.size(), 3);
  const Recipe& dish = edited.recipes.last();
  EXPECT_EQ(dish.name, u"Cacao đá"_s);
  EXPECT_EQ(dish.category, u"OTHER"_s);
  EXPECT_TRUE(dish.lines.isEmpty());
  EXPECT_FALSE(dish.packagingCostVnd || dish.prepMinutes || dish.prepNotes);
  ASSERT_EQ(edited.menuItems.size(), 4);
  const MenuItem& item = edited.menuItems.last();
  EXPECT_EQ(item.recipeId, dish.id);
  // The recipe and its menu item get separate ids.
  EXPECT_NE(item.id, dish.id);
  EXPECT_EQ(item.sellingPriceVnd, 39000);
  EXPECT_FALSE(item.mixPercent.has_value());
  EXPECT_TRUE(item.active);
  // Ids are drawn once, so running the queued edit again gives the same document.
  EXPECT_EQ(edit(project), edited);
}

// updateRecipe accepts either a set of field changes or a function from Recipe to Recipe.
TEST_F(MenuEditsTest, UpdateRecipeMergesChangedFieldsOrAFunction) {
  RecipeChanges changes;
  changes.category = u"MILK_DRINK"_s;
  changes.packagingCostVnd = std::optional<qint64>(3000);
  changes.prepMinutes = std::optional<double>(2.5);
  Project edited = valid(updateRecipe(u"bac-xiu"_s, changes)(project));
  EXPECT_EQ(edited.recipes[0].category, u"MILK_DRINK"_s);
  EXPECT_EQ(edited.recipes[0].packagingCostVnd, 3000);
  EXPECT_EQ(edited.recipes[0].prepMinutes, 2.5);
  EXPECT_EQ(edited.recipes[0].lines, project.recipes[0].lines);
  EXPECT_EQ(edited.recipes[1], project.recipes[1]);

  changes = {};
  // Here the Change holds an empty optional, which clears the field. That differs from leaving the
  // Change unset.
  changes.packagingCostVnd = std::optional<qint64>();
  // The call is chained on the previous result, so the clear acts on the 3000 set above.
  edited = valid(updateRecipe(u"bac-xiu"_s, changes)(edited));
  EXPECT_FALSE(edited.recipes[0].packagingCostVnd.has_value());

  edited = valid(updateRecipe(u"cfs"_s, [](const Recipe& r) {
    Recipe next = r;
    next.lines.removeAt(0);
    return next;
  })(project));
  EXPECT_EQ(edited.recipes[1].lines, QList<RecipeLine>{line(u"milk"_s, 30, u"ml"_s)});
}

TEST_F(MenuEditsTest, RemoveDishTakesEveryMenuItemOfTheRecipe) {
  // Removing bac-xiu takes out both m1 and m3 and leaves m2. The ingredients are untouched.
  const Project edited = valid(removeDish(u"bac-xiu"_s)(project));
  ASSERT_EQ(edited.recipes.size(), 1);
  EXPECT_EQ(edited.recipes[0].id, u"cfs"_s);
  ASSERT_EQ(edited.menuItems.size(), 1);
  EXPECT_EQ(edited.menuItems[0].id, u"m2"_s);
  EXPECT_EQ(edited.ingredients, project.ingredients);
}

TEST_F(MenuEditsTest, UpsertMenuItemMergesIntoEachOrAppendsOne) {
  MenuItemChanges changes;
  changes.mixPercent = std::optional<double>(25);
  changes.active = false;
  // Changes merge into every item of the recipe, while the fields not named, such as each item's
  // price, stay as they were.
  const Project merged = valid(upsertMenuItem(u"bac-xiu"_s, changes)(project));
  ASSERT_EQ(merged.menuItems.size(), 3);
  for (int i : {0, 2}) {
    EXPECT_EQ(merged.menuItems[i].mixPercent, 25.0);
    EXPECT_FALSE(merged.menuItems[i].active);
  }
  EXPECT_EQ(merged.menuItems[0].sellingPriceVnd, 35000);
  EXPECT_EQ(merged.menuItems[2].sellingPriceVnd, 40000);
  EXPECT_EQ(merged.menuItems[1], project.menuItems[1]);

  // Dropping m2 leaves cfs with no menu item, so the upsert must append a new one with a drawn id,
  // no selling price and the given fields.
  project.menuItems.removeAt(1);
  const Project appended = valid(upsertMenuItem(u"cfs"_s, changes)(project));
  ASSERT_EQ(appended.menuItems.size(), 3);
  const MenuItem& item = appended.menuItems.last();
  EXPECT_EQ(item.recipeId, u"cfs"_s);
  EXPECT_EQ(item.id.size(), 36);
  EXPECT_FALSE(item.sellingPriceVnd.has_value());
  EXPECT_EQ(item.mixPercent, 25.0);
  EXPECT_FALSE(item.active);
}

}  // namespace
}  // namespace brelmora

#include "MenuTestSupport.h"
#include "domain/menu/RecipeCosting.h"
#include "domain/menu/Units.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace brelmora {
namespace {

using namespace Qt::StringLiterals;
using testing::ingredient;
using testing::line;
using testing::recipe;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(UnitsTest, ConvertToTheFamilysBaseUnitRoundedToNineDecimals) {
  struct Case {
    double quantity;
    QString unit;
    QString family;
    QString baseUnit;
    double expected;
  };
  const Case cases[] = {
      {1.5, u"kg"_s, u"MASS"_s, u"g"_s, 1500},
      // 1.005 × 1000 is 1004.9999999999999 in binary; the rounding restores 1005.
      {1.005, u"kg"_s, u"MASS"_s, u"g"_s, 1005},
      {1.0000000004, u"g"_s, u"MASS"_s, u"g"_s, 1},
      {0.0000000025, u"g"_s, u"MASS"_s, u"g"_s, 3e-9},  // halves up
      {0.25, u"l"_s, u"VOLUME"_s, u"ml"_s, 250},
      {3, u"pcs"_s, u"COUNT"_s, u"pcs"_s, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit.toStdString());
    const auto base = toBaseQuantity(c.quantity, c.unit);
    ASSERT_TRUE(base.has_value());
    EXPECT_EQ(base->family, c.family);
    EXPECT_EQ(base->baseUnit, c.baseUnit);
    EXPECT_EQ(base->quantity, c.expected);
  }
  EXPECT_FALSE(toBaseQuantity(1, u"cup"_s).has_value());
  EXPECT_FALSE(toBaseQuantity(1, u"KG"_s).has_value());
  EXPECT_EQ(unitsOfFamily(u"VOLUME"), (QList<QString>{u"ml"_s, u"l"_s}));
  EXPECT_EQ(findUnit(u"l")->label, u"lít"_s);
}

TEST(PricePerBaseUnitTest, PricesOrRefusesThePackage) {
  struct Case {
    const char* name;
    double size;
    QString unit;
    std::optional<qint64> price;
    QString error;  // empty when ok
    double vndPerBaseUnit;
    QString baseUnit;
  };
  const Case cases[] = {
      {"milk litre", 1, u"l"_s, 32000, {}, 32, u"ml"_s},
      {"coffee kilo", 1, u"kg"_s, 400000, {}, 400, u"g"_s},
      {"cups", 50, u"pcs"_s, 0, {}, 0, u"pcs"_s},
      {"no price", 1, u"kg"_s, std::nullopt, u"MISSING_PRICE"_s, 0, {}},
      {"negative price", 1, u"kg"_s, -5, u"MISSING_PRICE"_s, 0, {}},
      // The price is checked before the package.
      {"no price, bad package", 0, u"cup"_s, std::nullopt, u"MISSING_PRICE"_s, 0, {}},
      {"zero size", 0, u"kg"_s, 1000, u"INVALID_PACKAGE"_s, 0, {}},
      {"negative size", -2, u"kg"_s, 1000, u"INVALID_PACKAGE"_s, 0, {}},
      {"NaN size", kNaN, u"kg"_s, 1000, u"INVALID_PACKAGE"_s, 0, {}},
      {"infinite size", kInf, u"kg"_s, 1000, u"INVALID_PACKAGE"_s, 0, {}},
      {"unknown unit", 1, u"cup"_s, 1000, u"INVALID_PACKAGE"_s, 0, {}},
      // Rounds to 0 g: an infinite price per gram would poison every recipe.
      {"size below a nanogram", 1e-12, u"g"_s, 1000, u"INVALID_PACKAGE"_s, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BaseUnitPrice price = pricePerBaseUnit(ingredient(u"x"_s, c.size, c.unit, c.price));
    EXPECT_EQ(price.ok, c.error.isEmpty());
    EXPECT_EQ(price.error, c.error);
    if (price.ok) {
      EXPECT_EQ(price.baseUnit, c.baseUnit);
      EXPECT_DOUBLE_EQ(price.vndPerBaseUnit, c.vndPerBaseUnit);
    }
  }
}

class CostRecipeTest : public ::testing::Test {
 protected:
  QList<Ingredient> library = {
      ingredient(u"milk"_s, 1, u"l"_s, 32000),
      ingredient(u"coffee"_s, 1, u"kg"_s, 400000),
      ingredient(u"unpriced"_s, 1, u"kg"_s, std::nullopt),
      ingredient(u"broken"_s, 0, u"kg"_s, 5000),
      ingredient(u"sugar"_s, 10, u"g"_s, 4),  // 0.4 đ/g
      ingredient(u"base"_s, 1, u"pcs"_s, 12000),
  };
  IngredientIndex index = indexIngredients(library);

  RecipeCost cost(QList<RecipeLine> lines, std::optional<qint64> price = std::nullopt,
                  std::optional<qint64> packaging = std::nullopt) {
    return costRecipe(recipe(u"r"_s, std::move(lines), packaging), price, index);
  }
};

TEST_F(CostRecipeTest, MilkWithWasteAndCoffeeByTheGram) {
  const RecipeCost milk = cost({line(u"milk"_s, 150, u"ml"_s, 10)});
  ASSERT_TRUE(milk.ok);
  ASSERT_EQ(milk.lines.size(), 1);
  EXPECT_EQ(milk.lines[0].index, 0);
  EXPECT_EQ(milk.lines[0].purchasedBaseQuantity, 166.667);
  EXPECT_EQ(milk.lines[0].costVnd, 5333);
  EXPECT_EQ(milk.ingredientCostVnd, 5333);

  const RecipeCost coffee = cost({line(u"coffee"_s, 18, u"g"_s)});
  ASSERT_TRUE(coffee.ok);
  EXPECT_EQ(coffee.ingredientCostVnd, 7200);
  EXPECT_EQ(coffee.lines[0].purchasedBaseQuantity, 18);
}

TEST_F(CostRecipeTest, EachLineStopsAtItsFirstFailingCheck) {
  struct Case {
    const char* name;
    RecipeLine line;
    QString code;
  };
  const Case cases[] = {
      {"deleted ingredient", line(u"gone"_s, 18, u"cup"_s, 100), u"MISSING_INGREDIENT"_s},
      {"unknown line unit", line(u"unpriced"_s, -1, u"cup"_s), u"INCOMPATIBLE_UNITS"_s},
      {"other family", line(u"coffee"_s, 18, u"ml"_s), u"INCOMPATIBLE_UNITS"_s},
      {"other family before quantity", line(u"coffee"_s, 0, u"ml"_s, 100), u"INCOMPATIBLE_UNITS"_s},
      // Units are compared only when the price is known.
      {"other family, no price", line(u"unpriced"_s, 18, u"ml"_s), u"MISSING_PRICE"_s},
      {"other family, bad package", line(u"broken"_s, 18, u"ml"_s), u"INVALID_PACKAGE"_s},
      {"zero quantity", line(u"coffee"_s, 0, u"g"_s, 100), u"INVALID_QUANTITY"_s},
      {"negative quantity", line(u"coffee"_s, -3, u"g"_s), u"INVALID_QUANTITY"_s},
      {"NaN quantity", line(u"coffee"_s, kNaN, u"g"_s), u"INVALID_QUANTITY"_s},
      {"infinite quantity", line(u"coffee"_s, kInf, u"g"_s), u"INVALID_QUANTITY"_s},
      {"quantity before price", line(u"unpriced"_s, 0, u"g"_s), u"INVALID_QUANTITY"_s},
      {"waste 100", line(u"coffee"_s, 18, u"g"_s, 100), u"INVALID_WASTE"_s},
      {"negative waste", line(u"coffee"_s, 18, u"g"_s, -1), u"INVALID_WASTE"_s},
      {"NaN waste", line(u"coffee"_s, 18, u"g"_s, kNaN), u"INVALID_WASTE"_s},
      {"waste before price", line(u"unpriced"_s, 18, u"g"_s, 100), u"INVALID_WASTE"_s},
      {"no price", line(u"unpriced"_s, 18, u"g"_s), u"MISSING_PRICE"_s},
      {"bad package", line(u"broken"_s, 18, u"g"_s), u"INVALID_PACKAGE"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A good line before the failing one: the result still fails as a whole.
    const RecipeCost result = cost({line(u"milk"_s, 100, u"ml"_s), c.line}, 45000);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.lines.isEmpty());
    EXPECT_FALSE(result.costPercent.has_value());
    ASSERT_EQ(result.lineErrors.size(), 1);
    EXPECT_EQ(result.lineErrors[0].index, 1);
    EXPECT_EQ(result.lineErrors[0].code, c.code);
    EXPECT_FALSE(lineErrorText(c.code).isEmpty());
  }
}

TEST_F(CostRecipeTest, ReportsEveryFailingLine) {
  const RecipeCost result = cost(
      {line(u"gone"_s, 1, u"g"_s), line(u"milk"_s, 1, u"ml"_s), line(u"unpriced"_s, 1, u"g"_s)});
  ASSERT_EQ(result.lineErrors.size(), 2);
  EXPECT_EQ(result.lineErrors[0].index, 0);
  EXPECT_EQ(result.lineErrors[0].code, u"MISSING_INGREDIENT"_s);
  EXPECT_EQ(result.lineErrors[1].index, 2);
  EXPECT_EQ(result.lineErrors[1].code, u"MISSING_PRICE"_s);
}

TEST_F(CostRecipeTest, SumsExactLineCostsBeforeRounding) {
  const RecipeCost result = cost({line(u"sugar"_s, 1, u"g"_s), line(u"sugar"_s, 1, u"g"_s)});
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.lines[0].costVnd, 0);
  EXPECT_EQ(result.lines[1].costVnd, 0);
  EXPECT_EQ(result.ingredientCostVnd, 1);
}

TEST_F(CostRecipeTest, WasteJustBelowHundredMultipliesTheCost) {
  const RecipeCost result = cost({line(u"coffee"_s, 18, u"g"_s, 99.9)});
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.ingredientCostVnd, 7200000);
  EXPECT_EQ(result.lines[0].purchasedBaseQuantity, 18000);
}

TEST_F(CostRecipeTest, PriceDependentFigures) {
  struct Case {
    const char* name;
    std::optional<qint64> price;
    std::optional<double> costPercent;
    std::optional<double> contribution;
  };
  const Case cases[] = {
      {"priced", 45000, 33.3, 30000},
      {"price 0", 0, std::nullopt, -15000},
      {"no price", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RecipeCost result = cost({line(u"base"_s, 1, u"pcs"_s)}, c.price, 3000);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.ingredientCostVnd, 12000);
    EXPECT_EQ(result.packagingCostVnd, 3000);
    EXPECT_EQ(result.totalDirectCostVnd, 15000);
    EXPECT_EQ(result.sellingPriceVnd,
              c.price ? std::optional<double>(double(*c.price)) : std::nullopt);
    EXPECT_EQ(result.costPercent, c.costPercent);
    EXPECT_EQ(result.grossContributionVnd, c.contribution);
  }
}

TEST_F(CostRecipeTest, RecipeWithoutLinesCostsItsPackagingOnly) {
  const RecipeCost empty = cost({}, 20000);
  ASSERT_TRUE(empty.ok);
  EXPECT_EQ(empty.ingredientCostVnd, 0);
  EXPECT_EQ(empty.totalDirectCostVnd, 0);
  EXPECT_EQ(empty.costPercent, 0.0);
  EXPECT_EQ(cost({}, std::nullopt, 2500).totalDirectCostVnd, 2500);
}

TEST(RecipesUsingIngredientTest, ListsEachUsingRecipeOnceInListOrder) {
  const QList<Recipe> recipes = {
      recipe(u"a"_s, {line(u"milk"_s, 1, u"ml"_s), line(u"milk"_s, 2, u"ml"_s)}),
      recipe(u"b"_s, {line(u"coffee"_s, 1, u"g"_s)}),
      recipe(u"c"_s, {line(u"coffee"_s, 1, u"g"_s), line(u"milk"_s, 1, u"ml"_s)}),
  };
  const auto users = recipesUsingIngredient(u"milk", recipes);
  ASSERT_EQ(users.size(), 2);
  EXPECT_EQ(users[0]->id, u"a"_s);
  EXPECT_EQ(users[1]->id, u"c"_s);
  EXPECT_TRUE(recipesUsingIngredient(u"tea", recipes).isEmpty());
}

}  // namespace
}  // namespace brelmora

/*
 * Tests the Vietnamese display text for ingredient prices, recipe lines, cost summaries and
 * breakdowns. Amounts use dots to group thousands and commas for decimals, followed by "đ". It
 * also checks the menu-engineering picture built from analyzeMenu, recipe counts per ingredient,
 * and the form checks for recipe lines, new ingredients and new dishes, which report the first
 * failing check.
 */
#include "MenuTestSupport.h"
#include "ProjectTestSupport.h"
#include "domain/menu/MenuDisplay.h"
#include "domain/menu/MenuForms.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace brelmora {
namespace {

using namespace Qt::StringLiterals;
using testing::ingredient;
using testing::line;
using testing::menuItem;
using testing::recipe;

TEST(MenuDisplay, PricePerBaseUnitKeepsTwoDecimalsBelowTenAndOneFromTen) {
  struct Case {
    Ingredient ingredient;
    QString shown;
  };
  // The price per base unit is the purchase price over the pack size in base units. So 32000 /
  // 1000 ml = 32 and 400 / 1000 g = 0.4. 10000 / 3 = 3333.33 keeps one decimal, and 20 / 7 = 2.857
  // shows as 2,86. Trailing zeros are dropped, so both 10,00 and 10,0 show as 10.
  const Case cases[] = {
      {ingredient(u"milk"_s, 1, u"l"_s, 32000), u"32 đ/ml"_s},
      {ingredient(u"coffee"_s, 1, u"kg"_s, 400000), u"400 đ/g"_s},
      {ingredient(u"salt"_s, 1, u"kg"_s, 400), u"0,4 đ/g"_s},
      {ingredient(u"cups"_s, 3, u"pcs"_s, 10000), u"3.333,3 đ/cái"_s},
      {ingredient(u"syrup"_s, 7, u"g"_s, 20), u"2,86 đ/g"_s},
      {ingredient(u"edge"_s, 1000, u"g"_s, 9996), u"10 đ/g"_s},  // 9,996 rounds to 10,00
      {ingredient(u"tea"_s, 1000, u"g"_s, 10040), u"10 đ/g"_s},  // 10,04 keeps one decimal
      {ingredient(u"unpriced"_s, 1, u"kg"_s, std::nullopt), u"Chưa có giá"_s},
      {ingredient(u"broken"_s, 0, u"kg"_s, 5000), u"Quy cách chưa hợp lệ"_s},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(basePriceText(pricePerBaseUnit(c.ingredient)), c.shown) << c.ingredient.id.toStdString();
  }
}

TEST(MenuDisplay, RecipeSummaryFallsBackFromCostPercentToPriceToNoPrice) {
  const IngredientIndex index = indexIngredients(
      {ingredient(u"milk"_s, 1, u"l"_s, 32000), ingredient(u"sugar"_s, 1, u"kg"_s, {})});
  // 150 ml of milk at 32 đ/ml is 4800, and with 10% waste that becomes 4800 / 0.9 = 5333.3, which
  // is 13.3% of 40000.
  const Recipe costed = recipe(u"r"_s, {line(u"milk"_s, 150, u"ml"_s, 10)});
  const Recipe uncosted = recipe(u"u"_s, {line(u"sugar"_s, 10, u"g"_s)});
  const MenuItem priced = menuItem(u"m"_s, u"r"_s, 40000);
  const MenuItem free = menuItem(u"m"_s, u"r"_s, 0);
  const RecipeCost ok = costRecipe(costed, 40000, index);
  const RecipeCost failing = costRecipe(uncosted, 40000, index);
  const RecipeCost noPrice = costRecipe(costed, std::nullopt, index);

  // The summary falls back in steps. It shows the cost percent when costing works and there is a
  // price. It shows the price with a missing-data note when costing fails. With a zero price or no
  // item, it shows the no-price text.
  EXPECT_EQ(recipeSummary(&priced, &ok), u"40.000 đ · giá vốn 13,3%"_s);
  EXPECT_EQ(recipeSummary(&priced, &failing), u"40.000 đ · chưa đủ dữ liệu giá vốn"_s);
  EXPECT_EQ(recipeSummary(&free, &noPrice), u"Chưa có giá bán"_s);
  EXPECT_EQ(recipeSummary(nullptr, &noPrice), u"Chưa có giá bán"_s);
}

TEST(MenuDisplay, LinesNameTheirIngredientOrTheirPositionWhenItIsGone) {
  const QList<Ingredient> library = {ingredient(u"milk"_s, 1, u"l"_s, 32000, u"Sữa tươi"_s),
                                     ingredient(u"sugar"_s, 1, u"kg"_s, {}, u"Đường"_s)};
  const IngredientIndex index = indexIngredients(library);
  // A deleted ingredient is named by its 1-based line position. The waste note appears only when
  // waste is not zero.
  const Recipe r = recipe(u"r"_s, {line(u"milk"_s, 150, u"ml"_s, 10), line(u"gone"_s, 2, u"g"_s),
                                   line(u"sugar"_s, 12.5, u"g"_s)});
  const auto names = lineIngredientNames(r, index);
  EXPECT_EQ(recipeLineText(r.lines[0], names[0]), u"Sữa tươi — 150 ml (hao hụt 10%)"_s);
  EXPECT_EQ(recipeLineText(r.lines[1], names[1]), u"Nguyên liệu đã xóa — 2 g"_s);
  EXPECT_EQ(recipeLineText(r.lines[2], names[2]), u"Đường — 12,5 g"_s);
  EXPECT_EQ(
      lineErrorTexts(costRecipe(r, std::nullopt, index), names),
      (QStringList{u"Dòng 2: nguyên liệu đã bị xóa khỏi thư viện"_s, u"Đường: chưa có giá mua"_s}));
}

TEST(MenuDisplay, CostBreakdownAddsPercentAndContributionOnlyWhenKnown) {
  const IngredientIndex index = indexIngredients({ingredient(u"base"_s, 1, u"pcs"_s, 12000)});
  const Recipe r = recipe(u"r"_s, {line(u"base"_s, 1, u"pcs"_s)}, 3000);
  // 12000 + 3000 = 15000 is 33.3% of 45000 and leaves 30000. A price of 0 drops the percent and
  // leaves −15000, and no price shows only the cost parts.
  EXPECT_EQ(costBreakdownText(costRecipe(r, 45000, index)),
            u"Nguyên liệu 12.000 đ + bao bì 3.000 đ · bằng 33,3% giá bán · còn lại 30.000 đ mỗi "
            u"món trước chi phí cố định"_s);
  EXPECT_EQ(costBreakdownText(costRecipe(r, 0, index)),
            u"Nguyên liệu 12.000 đ + bao bì 3.000 đ · còn lại -15.000 đ mỗi món trước chi phí cố "
            u"định"_s);
  EXPECT_EQ(costBreakdownText(costRecipe(r, std::nullopt, index)),
            u"Nguyên liệu 12.000 đ + bao bì 3.000 đ"_s);
}

TEST(MenuDisplay, ARecipeCountsOnceForAnIngredientOnSeveralLines) {
  const QList<Recipe> recipes = {
      recipe(u"a"_s, {line(u"milk"_s, 1, u"ml"_s), line(u"milk"_s, 2, u"ml"_s)}),
      recipe(u"b"_s, {line(u"milk"_s, 1, u"ml"_s), line(u"ice"_s, 1, u"g"_s)})};
  // Milk appears on two lines of "a" but counts once for it, giving 2 in all. An ingredient no
  // recipe uses reads as 0.
  const QHash<QString, int> counts = recipeCountsByIngredient(recipes);
  EXPECT_EQ(counts.value(u"milk"_s), 2);
  EXPECT_EQ(counts.value(u"ice"_s), 1);
  EXPECT_EQ(counts.value(u"tea"_s), 0);
}

TEST(MenuDisplay, EngineeringPicturePlacesDishesByShareAndContribution) {
  Project project = parseProject(testing::minimalDocument());
  // Ingredient x costs 1 per piece, so each recipe costs its quantity. That leaves contributions
  // of 20000, 20000 and 35000.
  project.ingredients = {ingredient(u"x"_s, 1, u"pcs"_s, 1)};
  project.recipes = {recipe(u"a"_s, {line(u"x"_s, 10000, u"pcs"_s)}, {}, u"Cà phê"_s),
                     recipe(u"b"_s, {line(u"x"_s, 20000, u"pcs"_s)}, {}, u"Bạc xỉu"_s),
                     recipe(u"c"_s, {line(u"x"_s, 15000, u"pcs"_s)}, {}, u"Trà đào"_s)};
  project.menuItems = {menuItem(u"m1"_s, u"a"_s, 30000, 50), menuItem(u"m2"_s, u"b"_s, 40000, 30),
                       menuItem(u"m3"_s, u"c"_s, 50000, 20)};
  const std::optional<MenuEngineering> picture = menuEngineering(analyzeMenu(project));
  ASSERT_TRUE(picture.has_value());
  // 70 / 3 is 0.7 × 100 / 3. The contribution threshold is the mix-weighted 0.5 × 20000 + 0.3 ×
  // 20000 + 0.2 × 35000 = 23000. So Cà phê (50%, 20000) is a PLOWHORSE and Trà đào (20%, 35000) is
  // a PUZZLE.
  EXPECT_DOUBLE_EQ(picture->popularityThreshold, 70.0 / 3);
  EXPECT_EQ(picture->contributionThreshold, 23000);
  ASSERT_EQ(picture->points.size(), 3);
  EXPECT_EQ(picture->points[0].name, u"Cà phê"_s);
  EXPECT_DOUBLE_EQ(picture->points[0].sharePercent, 50);
  EXPECT_EQ(picture->points[0].menuClass, u"PLOWHORSE"_s);
  EXPECT_DOUBLE_EQ(picture->points[2].sharePercent, 20);
  EXPECT_EQ(picture->points[2].contributionVnd, 35000);
  EXPECT_EQ(picture->points[2].menuClass, u"PUZZLE"_s);

  // Without every mix known there is no picture.
  project.menuItems[2].mixPercent.reset();
  EXPECT_FALSE(menuEngineering(analyzeMenu(project)).has_value());
}

TEST(MenuForms, ChecksRunInOrderAndKeepTheFirstMessage) {
  struct Case {
    LineDraft draft;
    QString error;
  };
  // The drafts hold ingredient id, quantity, unit and waste. The checks run in order: ingredient,
  // then quantity above 0 (empty, zero and unreadable all fail), then waste in [0, 100), then
  // unit. So the first case reports only the missing ingredient.
  const Case lines[] = {
      {{{}, u"abc"_s, {}, u"200"_s}, u"Chọn nguyên liệu."_s},
      {{u"milk"_s, {}, u"ml"_s, {}}, u"Định lượng phải lớn hơn 0."_s},
      {{u"milk"_s, u"0"_s, u"ml"_s, {}}, u"Định lượng phải lớn hơn 0."_s},
      {{u"milk"_s, u"1,2,3"_s, u"ml"_s, {}}, u"Định lượng phải lớn hơn 0."_s},
      {{u"milk"_s, u"150"_s, u"ml"_s, u"100"_s}, u"Hao hụt phải từ 0 đến dưới 100%."_s},
      {{u"milk"_s, u"150"_s, u"ml"_s, u"-1"_s}, u"Hao hụt phải từ 0 đến dưới 100%."_s},
      {{u"milk"_s, u"150"_s, {}, u"5"_s}, u"Chọn đơn vị."_s},
  };
  for (const Case& c : lines) {
    const LineCheck check = checkRecipeLine(c.draft);
    EXPECT_FALSE(check.line.has_value()) << c.error.toStdString();
    EXPECT_EQ(check.error, c.error);
  }
  // Comma decimals are accepted, and an empty waste becomes 0.
  const LineCheck ok = checkRecipeLine({u"milk"_s, u"12,5"_s, u"ml"_s, u"99,9"_s});
  ASSERT_TRUE(ok.line.has_value());
  EXPECT_EQ(*ok.line, line(u"milk"_s, 12.5, u"ml"_s, 99.9));
  EXPECT_EQ(checkRecipeLine({u"milk"_s, u"5"_s, u"ml"_s, {}}).line->wastePercent, 0);

  // A new ingredient fails on a name that is blank after trimming, a pack size of 0, or a price
  // that cannot be read.
  EXPECT_EQ(checkNewIngredient({u"  "_s, {}, u"1"_s, u"g"_s, {}}).error,
            u"Nhập tên nguyên liệu."_s);
  EXPECT_EQ(checkNewIngredient({u"Sữa"_s, {}, u"0"_s, u"g"_s, {}}).error,
            u"Quy cách đóng gói phải lớn hơn 0."_s);
  EXPECT_EQ(checkNewIngredient({u"Sữa"_s, {}, u"1"_s, u"l"_s, u"3x"_s}).error,
            u"Chỉ nhập số không âm, ví dụ 25.000.000"_s);
  // A price beyond what a stored amount holds exactly is refused before anything is saved.
  EXPECT_EQ(checkNewDish(u"Bạc xỉu"_s, u"99999999999999999999"_s).error,
            u"Nhập số từ 0 đến 9.007.199.254.740.991."_s);
  // The dish name is trimmed and "35.000" reads as 35000.
  const DishCheck dish = checkNewDish(u"  Bạc xỉu "_s, u"35.000"_s);
  EXPECT_TRUE(dish.ok());
  EXPECT_EQ(dish.name, u"Bạc xỉu"_s);
  EXPECT_EQ(dish.price, 35000);
}

}  // namespace
}  // namespace brelmora

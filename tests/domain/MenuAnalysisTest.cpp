/*
 * Tests analyzeMenu on a minimal project. It has priced beans and tea, one unpriced ingredient,
 * and a "broken" recipe whose line cannot be costed. The tests check mix-weighted cost shares and
 * which menu items count as sellable. They compare each recipe's own cost with the cost shown
 * against a menu price, check the menu gate rules built on the analysis, and check the JSON form
 * of the result.
 */
#include "MenuTestSupport.h"
#include "ProjectTestSupport.h"
#include "domain/menu/MenuAnalysis.h"
#include "domain/menu/MenuGateRules.h"
#include "domain/menu/MenuJson.h"

#include <gtest/gtest.h>

namespace brelmora {
namespace {

using namespace Qt::StringLiterals;
using testing::ingredient;
using testing::line;
using testing::menuItem;
using testing::recipe;

// Two dishes priced 40000 and 60000 whose ingredients cost 10000 and 12000.
class AnalyzeMenuTest : public ::testing::Test {
 protected:
  // The fixture is rebuilt for each test, so edits to project in one test never reach another.
  void SetUp() override {
    project = parseProject(testing::minimalDocument());
    project.ingredients = {ingredient(u"beans"_s, 1, u"pcs"_s, 10000),
                           ingredient(u"tea"_s, 1, u"pcs"_s, 12000),
                           ingredient(u"unpriced"_s, 1, u"kg"_s, std::nullopt)};
    // "broken" uses 5 g of an ingredient that has no price, so its costing fails.
    project.recipes = {recipe(u"coffee"_s, {line(u"beans"_s, 1, u"pcs"_s)}),
                       recipe(u"tea"_s, {line(u"tea"_s, 1, u"pcs"_s)}),
                       recipe(u"broken"_s, {line(u"unpriced"_s, 5, u"g"_s)})};
  }

  Project project;
};

TEST_F(AnalyzeMenuTest, SharesAreWeightedByTheMixWhenEveryMixIsKnown) {
  project.menuItems = {menuItem(u"m1"_s, u"coffee"_s, 40000, 30),
                       menuItem(u"m2"_s, u"tea"_s, 60000, 70)};
  // Weighted ingredient cost is 0.3 × 10000 + 0.7 × 12000 = 11400, and weighted price is 0.3 ×
  // 40000 + 0.7 × 60000 = 54000. With no packaging, the packaging share is 0, not absent.
  const MenuAnalysis analysis = analyzeMenu(project);
  ASSERT_TRUE(analysis.metrics.has_value());
  EXPECT_TRUE(analysis.metrics->mixKnown);
  EXPECT_DOUBLE_EQ(*analysis.ingredientShare, 11400.0 / 54000.0);
  EXPECT_EQ(analysis.packagingShare, 0.0);

  // With one mix missing, mixKnown is false and the items weigh equally: (10000 + 12000) / 2 =
  // 11000 over (40000 + 60000) / 2 = 50000.
  project.menuItems[1].mixPercent.reset();
  const MenuAnalysis equal = analyzeMenu(project);
  EXPECT_FALSE(equal.metrics->mixKnown);
  EXPECT_DOUBLE_EQ(*equal.ingredientShare, 11000.0 / 50000.0);
}

TEST_F(AnalyzeMenuTest, PackagingShareUsesTheSameWeights) {
  project.recipes[0].packagingCostVnd = 2000;
  project.menuItems = {menuItem(u"m1"_s, u"coffee"_s, 40000, 30),
                       menuItem(u"m2"_s, u"tea"_s, 60000, 70)};
  const MenuAnalysis analysis = analyzeMenu(project);
  // Packaging of 2000 on coffee weighs in at 0.3 × 2000 = 600 over 54000, while the ingredient
  // share does not change.
  EXPECT_DOUBLE_EQ(*analysis.packagingShare, 0.3 * 2000 / 54000.0);
  EXPECT_DOUBLE_EQ(*analysis.ingredientShare, 11400.0 / 54000.0);
  EXPECT_EQ(analysis.metrics->weightedDirectCostVnd, 12000);  // 0.3 × 12000 + 0.7 × 12000
}

TEST_F(AnalyzeMenuTest, OnlySellableItemsEnterTheMetricsAndShares) {
  // Only "sold" counts. The others drop out: one inactive, one with price 0, one with no price,
  // one with an uncostable recipe and one whose recipe is missing. Its share is 10000 / 40000 =
  // 0.25, and a lone dish is classed STAR.
  project.menuItems = {
      menuItem(u"sold"_s, u"coffee"_s, 40000, 30),
      menuItem(u"off-menu"_s, u"tea"_s, 60000, 70, false),
      menuItem(u"free"_s, u"tea"_s, 0, 70),
      menuItem(u"unpriced"_s, u"tea"_s, std::nullopt, 70),
      menuItem(u"uncostable"_s, u"broken"_s, 50000, 70),
      menuItem(u"dangling"_s, u"deleted-recipe"_s, 50000, 70),
  };
  const MenuAnalysis analysis = analyzeMenu(project);
  ASSERT_TRUE(analysis.metrics.has_value());
  ASSERT_EQ(analysis.metrics->items.size(), 1);
  EXPECT_EQ(analysis.metrics->items[0].id, u"sold"_s);
  EXPECT_DOUBLE_EQ(*analysis.ingredientShare, 0.25);
  EXPECT_EQ(analysis.metrics->items[0].menuClass, u"STAR"_s);

  // Every menu item is still listed, the dangling one without recipe or cost.
  ASSERT_EQ(analysis.items.size(), 6);
  EXPECT_EQ(analysis.items[5].recipe, nullptr);
  EXPECT_FALSE(analysis.items[5].cost.has_value());
  ASSERT_TRUE(analysis.items[4].cost.has_value());
  EXPECT_FALSE(analysis.items[4].cost->ok);
  EXPECT_EQ(analysis.items[2].cost->grossContributionVnd, -12000.0);

  project.menuItems.removeFirst();
  // With no sellable item left, the metrics and both shares are nullopt rather than zero.
  const MenuAnalysis none = analyzeMenu(project);
  EXPECT_FALSE(none.metrics.has_value());
  EXPECT_FALSE(none.ingredientShare.has_value());
  EXPECT_FALSE(none.packagingShare.has_value());
}

TEST_F(AnalyzeMenuTest, RecipeCostsIgnorePricesAndTheShownCostIsTheFirstItems) {
  project.menuItems = {menuItem(u"m1"_s, u"coffee"_s, 40000),
                       menuItem(u"m2"_s, u"coffee"_s, 50000)};
  const MenuAnalysis analysis = analyzeMenu(project);
  // There is one cost per recipe, in project order, and each is priced without a selling price.
  // shownCost uses the first menu item that names the recipe, so coffee shows 10000 / 40000 = 25%,
  // and items[1] shows 10000 / 50000 = 20%.
  ASSERT_EQ(analysis.recipeCosts.size(), 3);
  EXPECT_EQ(analysis.recipeCosts[1].first, u"tea"_s);
  const RecipeCost* coffee = analysis.recipeCost(u"coffee");
  ASSERT_NE(coffee, nullptr);
  EXPECT_FALSE(coffee->sellingPriceVnd.has_value());
  EXPECT_EQ(coffee->totalDirectCostVnd, 10000);

  EXPECT_EQ(analysis.shownCost(u"coffee")->costPercent, 25.0);        // against 40000
  EXPECT_FALSE(analysis.shownCost(u"tea")->costPercent.has_value());  // no menu item
  EXPECT_EQ(analysis.shownCost(u"nope"), nullptr);
  EXPECT_EQ(analysis.items[1].cost->costPercent, 20.0);
}

TEST_F(AnalyzeMenuTest, GateRulesFollowTheAnalysis) {
  project.menuItems = {menuItem(u"m1"_s, u"coffee"_s, 40000)};
  // One active, costable item completes costing as an ESTIMATE. Standard recipes need every recipe
  // to be costable, so "broken" blocks that rule until it is removed.
  const RuleOutcome costing = menuCostingRule(project);
  EXPECT_TRUE(costing.complete);
  EXPECT_EQ(costing.provenance, u"ESTIMATE"_s);
  // The broken recipe keeps the recipes from being standard.
  EXPECT_FALSE(standardRecipesRule(project).complete);

  project.recipes.removeLast();
  const RuleOutcome standard = standardRecipesRule(project);
  EXPECT_TRUE(standard.complete);
  EXPECT_FALSE(standard.provenance.has_value());

  // Deactivating the only item fails costing, and having no recipes fails the standard-recipes
  // rule.
  project.menuItems[0].active = false;
  EXPECT_FALSE(menuCostingRule(project).complete);
  project.recipes.clear();
  EXPECT_FALSE(standardRecipesRule(project).complete);
}

TEST_F(AnalyzeMenuTest, JsonUsesTheFieldNamesAndWholeNumbers) {
  // m2 names the missing recipe "gone", so its recipe and cost are null and only m1 enters the
  // metrics. That gives a contribution of 40000 − 10000 = 30000 and a share of 0.25.
  project.menuItems = {menuItem(u"m1"_s, u"coffee"_s, 40000, 100),
                       menuItem(u"m2"_s, u"gone"_s, 1000)};
  const Json json = menuAnalysisToJson(project, analyzeMenu(project));
  std::vector<std::string> keys;
  for (const auto& member : json.items())
    keys.push_back(member.key());
  // Top-level keys come out in this fixed order, and whole amounts are written as JSON integers.
  EXPECT_EQ(keys, (std::vector<std::string>{"recipeCosts", "items", "metrics", "ingredientShare",
                                            "packagingShare"}));
  const Json& coffee = json["recipeCosts"]["coffee"];
  EXPECT_EQ(coffee["ok"], true);
  EXPECT_TRUE(coffee["ingredientCostVnd"].is_number_integer());
  EXPECT_EQ(coffee["ingredientCostVnd"], 10000);
  EXPECT_TRUE(coffee["sellingPriceVnd"].is_null());
  EXPECT_EQ(coffee["lines"][0]["ingredientId"], "beans");
  EXPECT_EQ(coffee["lines"][0]["purchasedBaseQuantity"], 1);
  EXPECT_EQ(json["recipeCosts"]["broken"]["lineErrors"][0]["code"], "MISSING_PRICE");
  EXPECT_EQ(json["recipeCosts"]["broken"]["lineErrors"][0]["ingredientId"], "unpriced");
  EXPECT_EQ(json["items"][0]["item"]["recipeId"], "coffee");
  EXPECT_EQ(json["items"][0]["recipe"]["name"], "coffee");
  EXPECT_EQ(json["items"][0]["cost"]["costPercent"], 25);
  EXPECT_TRUE(json["items"][1]["recipe"].is_null());
  EXPECT_TRUE(json["items"][1]["cost"].is_null());
  EXPECT_EQ(json["metrics"]["items"][0]["class"], "STAR");
  EXPECT_EQ(json["metrics"]["weightedContributionVnd"], 30000);
  EXPECT_EQ(json["ingredientShare"], 0.25);

  project.menuItems.clear();
  // With an empty menu, metrics and shares are null, but items is still an empty array.
  const Json empty = menuAnalysisToJson(project, analyzeMenu(project));
  EXPECT_TRUE(empty["metrics"].is_null());
  EXPECT_TRUE(empty["ingredientShare"].is_null());
  EXPECT_TRUE(empty["items"].is_array());
}

}  // namespace
}  // namespace brelmora

/*
 * Checks analyzeMenuMix, which takes each dish's id, selling price, direct cost and optional mix
 * share. It returns weighted price, cost and contribution, a cost percent, and a class for each
 * dish. When every share is usable, dishes are weighted by share over the sum of shares. A dish is
 * popular at or above a threshold that the cases show as 70 divided by the dish count. It is
 * profitable at or above the weighted contribution. Otherwise dishes weigh equally and get no
 * class. The class table from menuClasses and findMenuClass is checked last.
 */
#include "domain/menu/MenuMix.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace brelmora {
namespace {

using namespace Qt::StringLiterals;

using Classes = QList<std::optional<QString>>;

// Collects the classes in item order so a whole case compares in one assertion.
Classes classesOf(const MenuMix& mix) {
  Classes classes;
  for (const MenuMixItem& item : mix.items)
    classes.append(item.menuClass);
  return classes;
}

TEST(MenuMixTest, ThreeDishesWithKnownMix) {
  // Weighted price is 15000+12000+10000=37000 and cost is 5000+6000+3000=14000, and 14000/37000
  // gives 37.8 percent. The threshold is about 23.3, so a and b are popular but below the 23000
  // contribution, which makes them PLOWHORSE. Dish c is unpopular at 35000, which makes it PUZZLE.
  const MenuMix mix = analyzeMenuMix(
      {{u"a"_s, 30000, 10000, 50}, {u"b"_s, 40000, 20000, 30}, {u"c"_s, 50000, 15000, 20}});
  EXPECT_TRUE(mix.mixKnown);
  EXPECT_EQ(mix.weightedPriceVnd, 37000);
  EXPECT_EQ(mix.weightedDirectCostVnd, 14000);
  EXPECT_EQ(mix.weightedContributionVnd, 23000);
  EXPECT_EQ(mix.costPercent, 37.8);
  ASSERT_EQ(mix.items.size(), 3);
  EXPECT_EQ(mix.items[0].id, u"a"_s);
  EXPECT_EQ(mix.items[0].contributionVnd, 20000);
  EXPECT_EQ(mix.items[2].contributionVnd, 35000);
  EXPECT_EQ(classesOf(mix), (Classes{u"PLOWHORSE"_s, u"PLOWHORSE"_s, u"PUZZLE"_s}));
}

TEST(MenuMixTest, ClassificationBoundaries) {
  struct Case {
    const char* name;
    QList<MenuMixInput> items;
    Classes classes;
  };
  // In "below both", the weighted contribution is 0.2·5000+0.8·50000=41000. Dish a has a 20 share
  // and leaves 5000, so it is DOG. Dish b has an 80 share and leaves 50000, so it is STAR.
  const Case cases[] = {
      // Threshold 35%: the 30% dish is never popular, even with the best contribution.
      {"70/30",
       {{u"a"_s, 30000, 20000, 70}, {u"b"_s, 60000, 10000, 30}},
       {u"PLOWHORSE"_s, u"PUZZLE"_s}},
      // A share equal to the threshold is popular; a contribution equal to the weighted one
      // is profitable (both dishes leave 20000).
      {"equalities",
       {{u"a"_s, 30000, 10000, 35}, {u"b"_s, 25000, 5000, 65}},
       {u"STAR"_s, u"STAR"_s}},
      {"below both",
       {{u"a"_s, 30000, 25000, 20}, {u"b"_s, 60000, 10000, 80}},
       {u"DOG"_s, u"STAR"_s}},
      // One dish: share 100 against a threshold of 70, contribution equal to its own.
      {"single dish", {{u"a"_s, 30000, 10000, 10}}, {u"STAR"_s}},
      // Shares are relative to the sum of the mixes, which need not be 100.
      {"mix not summing to 100",
       {{u"a"_s, 30000, 10000, 1}, {u"b"_s, 30000, 10000, 3}},
       {u"PUZZLE"_s, u"STAR"_s}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MenuMix mix = analyzeMenuMix(c.items);
    EXPECT_TRUE(mix.mixKnown);
    EXPECT_EQ(classesOf(mix), c.classes);
  }
}

// Any missing, all-zero or negative share makes the mix unknown.
TEST(MenuMixTest, UnknownMixWeighsDishesEquallyWithoutClasses) {
  struct Case {
    const char* name;
    std::optional<double> mixA;
    std::optional<double> mixB;
  };
  const Case cases[] = {
      {"one mix empty", 60, std::nullopt},
      {"all mixes 0", 0, 0},
      {"a negative mix", 120, -20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Equal weights give (40000+60000)/2=50000 and (10000+12001)/2=11000.5, which rounds to 11001.
    // That leaves 38999, and 11001/50000 gives 22.0 percent.
    const MenuMix mix =
        analyzeMenuMix({{u"a"_s, 40000, 10000, c.mixA}, {u"b"_s, 60000, 12001, c.mixB}});
    EXPECT_FALSE(mix.mixKnown);
    EXPECT_EQ(mix.weightedPriceVnd, 50000);
    EXPECT_EQ(mix.weightedDirectCostVnd, 11001);  // 11000.5 rounds half up
    EXPECT_EQ(mix.weightedContributionVnd, 38999);
    EXPECT_EQ(mix.costPercent, 22.0);
    EXPECT_EQ(classesOf(mix), (Classes{std::nullopt, std::nullopt}));
  }
}

TEST(MenuMixTest, EmptyInputGivesZerosAndNoPercentage) {
  const MenuMix mix = analyzeMenuMix({});
  EXPECT_FALSE(mix.mixKnown);
  EXPECT_EQ(mix.weightedPriceVnd, 0);
  EXPECT_EQ(mix.weightedDirectCostVnd, 0);
  // With no dishes the weighted price is zero, so no cost percent is given.
  EXPECT_FALSE(mix.costPercent.has_value());
  EXPECT_TRUE(mix.items.isEmpty());
}

TEST(MenuMixTest, ClassesCarryLabelsAndAdviceInOrder) {
  QList<QString> codes;
  for (const MenuClassInfo& info : menuClasses())
    codes.append(info.code);
  EXPECT_EQ(codes, (QList<QString>{u"STAR"_s, u"PLOWHORSE"_s, u"PUZZLE"_s, u"DOG"_s}));
  EXPECT_EQ(findMenuClass(u"DOG")->label, u"Bán ít, lãi thấp"_s);
  EXPECT_EQ(findMenuClass(u"STAR")->advice, u"Giữ chất lượng và vị trí nổi bật trên menu."_s);
  // findMenuClass returns a pointer into the table, and null for a code the table lacks.
  EXPECT_EQ(findMenuClass(u"NONE"), nullptr);
}

}  // namespace
}  // namespace brelmora

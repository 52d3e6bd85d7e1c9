#include "GameTestSupport.h"

using namespace Qt::StringLiterals;
using namespace brelmora::game;
using namespace brelmora::game::testing;

namespace {

TEST(ShiftSummary, StarThresholds) {
  struct Case {
    int percent;
    int spoiledCups;
    int stars;
  };
  const Case cases[] = {{100, 0, 3}, {90, 0, 3}, {89, 0, 2}, {90, 1, 2}, {83, 2, 2}, {75, 2, 2},
                        {83, 3, 1},  {74, 0, 1}, {50, 9, 1}, {49, 0, 0}, {33, 0, 0}, {0, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(starsFor(c.percent, c.spoiledCups), c.stars)
        << c.percent << "% with " << c.spoiledCups << " spoiled";
  }
}

TEST(ShiftSummary, ServedPercentRoundsHalvesUp) {
  struct Case {
    int served;
    int total;
    int percent;
  };
  for (const Case& c : {Case{5, 6, 83}, Case{1, 2, 50}, Case{9, 10, 90}, Case{1, 8, 13},
                        Case{2, 6, 33}, Case{0, 0, 0}}) {
    QList<Customer> customers(c.total);
    for (int i = 0; i < c.served; ++i) {
      customers[i].drinkId = u"DEN_DA"_s;
      customers[i].status = CustomerStatus::Served;
    }
    const ShiftSummary s = summarize(customers, 0, 0, 0);
    EXPECT_EQ(s.servedPercent, c.percent) << c.served << "/" << c.total;
    EXPECT_EQ(s.left, c.total - c.served);
  }
}

// One NAU_DA served after a cup holding LY_CAO and PHIN was poured away.
TEST(ShiftSummary, WorkedFiguresFromAPlayedShift) {
  const ShiftDef shift{u"ONE"_s, u"Một khách"_s, {}, 90000, 1, 40000, {u"NAU_DA"_s}, {}};
  ShiftRun run(shift, 1, 0);
  ASSERT_EQ(run.press(u"LY_CAO", 100), PressResult::Ok);
  ASSERT_EQ(run.press(u"PHIN", 200), PressResult::Wrong);
  ASSERT_TRUE(run.pour(300));
  buildFrontCup(run, 400);
  ASSERT_TRUE(run.serve(500));
  ASSERT_TRUE(run.ended());
  const ShiftSummary& s = *run.summary();
  EXPECT_EQ(s.revenueVnd, 29000);
  EXPECT_EQ(s.ingredientsVnd, 7000);
  EXPECT_EQ(s.wastedVnd, 4000);
  EXPECT_EQ(s.grossFromIngredientsVnd, 18000);
  EXPECT_EQ(s.spoiledCups, 1);
  EXPECT_EQ(s.wrongSteps, 1);
  EXPECT_EQ(s.servedPercent, 100);
  EXPECT_EQ(s.stars, 2) << "a cup poured away rules out three stars";
}

TEST(ShiftSummary, RecipeCostsAreTheSumOfTheirSteps) {
  struct Case {
    const char16_t* drink;
    int cost;
  };
  for (const Case& c : {Case{u"DEN_DA", 4500}, Case{u"NAU_DA", 7000}, Case{u"BAC_XIU", 10000},
                        Case{u"CA_PHE_MUOI", 11000}, Case{u"CA_PHE_TRUNG", 10000},
                        Case{u"ESPRESSO", 6000}, Case{u"LATTE", 11000}, Case{u"TRA_DAO", 9000}}) {
    EXPECT_EQ(stepsCostVnd(findDrink(QStringView(c.drink))->steps), c.cost);
  }
}

}  // namespace

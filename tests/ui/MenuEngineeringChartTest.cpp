#include "support/QtPrinters.h"
#include "ui/screens/menu/MenuEngineeringChart.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

// The contribution axis runs 12% of the span beyond the lowest and highest dish, so these
// dishes put an axis end on an exact half of a hundred đồng, where the rounding shows.
TEST(MenuEngineeringChart, AxisEndsRoundHalvesUpAlsoBelowZero) {
  struct Case {
    double lowest;
    double highest;
    QStringList labels;  // share end, contribution top, contribution bottom
  };
  const Case cases[] = {
      {-1000, 7750, {u"47%"_s, u"8,8k"_s, u"-2k"_s}},    // bottom -2.050 đồng
      {0, 8750, {u"47%"_s, u"9,8k"_s, u"-1k"_s}},        // bottom -1.050 đồng
      {-1250, 3750, {u"47%"_s, u"4,4k"_s, u"-1,8k"_s}},  // top 4.350, bottom -1.850 đồng
  };
  for (const Case& c : cases) {
    MenuEngineering engineering;
    engineering.popularityThreshold = 35;
    engineering.contributionThreshold = 0;
    engineering.points = {{u"a"_s, u"Trà đá"_s, 40, c.lowest, u"PLOWHORSE"_s},
                          {u"b"_s, u"Bạc xỉu"_s, 20, c.highest, u"PUZZLE"_s}};
    MenuEngineeringChart chart;
    chart.setEngineering(engineering);
    EXPECT_EQ(chart.axisLabels(), c.labels) << c.lowest << " " << c.highest;
  }
}

TEST(MenuEngineeringChart, HoverNamesTheDishNearThePointer) {
  MenuEngineering engineering;
  engineering.popularityThreshold = 35;
  engineering.contributionThreshold = 10000;
  engineering.points = {{u"a"_s, u"Trà đá"_s, 40, 4000, u"PLOWHORSE"_s},
                        {u"b"_s, u"Bạc xỉu"_s, 20, 18000, u"PUZZLE"_s}};
  MenuEngineeringChart chart;
  chart.resize(440, 340);
  chart.setEngineering(engineering);
  EXPECT_EQ(chart.hoverText(chart.pointOf(1) + QPointF(3, -3)),
            u"Bạc xỉu\n18.000 đ · Lãi tốt, bán ít"_s);
  EXPECT_EQ(chart.hoverText(chart.pointOf(0)), u"Trà đá\n4.000 đ · Bán chạy, lãi thấp"_s);
  EXPECT_EQ(chart.hoverText(chart.pointOf(0) + QPointF(20, 0)), QString());
}

}  // namespace

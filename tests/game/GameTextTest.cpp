#include "game/GameText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace brelmora::game;

namespace {

TEST(GameText, ShiftCardsBadgesAndRecords) {
  EXPECT_EQ(shiftCardLine(*findShift(u"SANG")), u"6 khách · 90 giây · 4 món"_s);
  EXPECT_EQ(shiftCardLine(*findShift(u"TOI")), u"15 khách · 150 giây · 8 món"_s);
  EXPECT_EQ(lockedBadge(*findShift(u"SANG")), QString());
  EXPECT_EQ(lockedBadge(*findShift(u"TRUA")), u"Đạt 1 sao ở ca sáng để mở"_s);
  EXPECT_EQ(lockedBadge(*findShift(u"TOI")), u"Đạt 1 sao ở ca trưa để mở"_s);
  EXPECT_EQ(bestLine({2, 5, 18000}), u"Kỷ lục: ★★☆ · 18.000 đ"_s);
  EXPECT_EQ(bestLine({0, 1, -4000}), u"Kỷ lục: ☆☆☆ · -4.000 đ"_s);
}

TEST(GameText, CupNames) {
  EXPECT_EQ(cupAccessibleName({}, false), u"Ly đang pha: trống"_s);
  EXPECT_EQ(cupAccessibleName({u"LY_CAO"_s, u"DA"_s}, true),
            u"Ly đang pha: Ly thủy tinh, Đá (đã hỏng)"_s);
}

}  // namespace

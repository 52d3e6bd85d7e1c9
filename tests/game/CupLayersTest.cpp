#include "game/CupLayers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace brelmora::game;

namespace {

TEST(CupLayers, NoVesselUntilACupIsPicked) {
  EXPECT_EQ(cupLayers({}).vessel, Vessel::None);
  EXPECT_EQ(cupLayers({u"PHIN"_s, u"LY_CAO"_s}).vessel, Vessel::None);
  const CupLayers mug = cupLayers({u"TACH"_s, u"ESPRESSO"_s});
  EXPECT_EQ(mug.vessel, Vessel::Mug);
  EXPECT_EQ(mug.fillTop, 66);
  EXPECT_EQ(mug.fillBottom, 142);
  ASSERT_EQ(mug.bands.size(), 1);
  EXPECT_DOUBLE_EQ(mug.bands[0].heightPx, 0.16 * 76);
}

// Stirring blends the liquids into one bottom band, weighted by height; ice stays above it.
TEST(CupLayers, StirringMergesLiquidsBelowTheOtherBands) {
  const CupLayers cup =
      cupLayers({u"LY_CAO"_s, u"SUA_DAC"_s, u"DA"_s, u"PHIN"_s, u"KHUAY"_s, u"DAO_MIENG"_s});
  EXPECT_TRUE(cup.stirred);
  ASSERT_EQ(cup.bands.size(), 3);
  EXPECT_EQ(cup.bands[0].kind, LayerKind::Liquid);
  EXPECT_DOUBLE_EQ(cup.bands[0].height, 0.34);
  // (243*0.12 + 59*0.22)/0.34 = 123.9 -> 124; (227*0.12 + 36*0.22)/0.34 = 103.4 -> 103;
  // (195*0.12 + 22*0.22)/0.34 = 83.1 -> 83.
  EXPECT_EQ(cup.bands[0].colour, (124u << 16) | (103u << 8) | 83u);
  EXPECT_EQ(cup.bands[1].kind, LayerKind::Ice);
  EXPECT_EQ(cup.bands[2].kind, LayerKind::Fruit);
  // 0.66 in all: under the 0.95 cap, so unscaled, stacked upwards from the glass bottom.
  EXPECT_DOUBLE_EQ(cup.bands[0].bottomPx, 148);
  EXPECT_DOUBLE_EQ(cup.bands[1].bottomPx, 148 - 0.34 * 120);
}

TEST(CupLayers, AFullCupIsScaledToFit) {
  const CupLayers cup = cupLayers({u"LY_CAO"_s, u"SUA_DAC"_s, u"SUA_TUOI"_s, u"DA"_s, u"PHIN"_s,
                                   u"KEM_TRUNG"_s, u"DANH_SUA"_s});
  double total = 0;
  for (const CupBand& b : cup.bands)
    total += b.heightPx;
  EXPECT_NEAR(total, 0.95 * 120, 1e-9);
  EXPECT_FALSE(cup.stirred);
  EXPECT_EQ(cupLayers({u"LY_CAO"_s, u"PHIN"_s, u"KHUAY"_s}).bands.size(), 1);
}

}  // namespace

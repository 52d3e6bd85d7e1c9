#include "game/PracticeRun.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace brelmora::game;

namespace {

TEST(PracticeRun, WrongStepsWarnWithoutSpoilingAndACompleteCupCounts) {
  PracticeRun p;
  EXPECT_EQ(p.drink().id, u"NAU_DA"_s);
  EXPECT_TRUE(p.message().startsWith(u"Bấm các trạm theo đúng thứ tự"_s));
  EXPECT_TRUE(p.press(u"DA"));
  EXPECT_TRUE(p.cup().isEmpty());
  EXPECT_EQ(p.message(), u"Chưa đúng thứ tự. Bước tiếp theo là “Ly thủy tinh”."_s);
  EXPECT_EQ(p.tone(), MessageTone::Warning);
  for (const QString& step : {u"LY_CAO"_s, u"SUA_DAC"_s, u"PHIN"_s, u"KHUAY"_s})
    EXPECT_TRUE(p.press(step));
  EXPECT_EQ(p.message(), u"Đã thêm khuấy đều."_s);
  EXPECT_EQ(p.nextStep(), u"DA"_s);
  EXPECT_TRUE(p.press(u"DA"));
  EXPECT_TRUE(p.complete());
  EXPECT_EQ(p.completedCount(), 1);
  EXPECT_EQ(p.tone(), MessageTone::Success);
  EXPECT_EQ(p.message(),
            u"Xong một ly Nâu đá! Sữa đặc cho xuống đáy ly trước, cà phê nhỏ lên "
            u"trên rồi khuấy tan mới thêm đá."_s);
  EXPECT_FALSE(p.press(u"DA")) << "a complete cup takes nothing";
  EXPECT_EQ(p.cup().size(), 5);

  p.empty();
  EXPECT_TRUE(p.cup().isEmpty());
  EXPECT_TRUE(p.choose(u"ESPRESSO"));
  EXPECT_TRUE(p.message().startsWith(u"Bấm các trạm"_s));
  EXPECT_FALSE(p.choose(u"TRA_SUA"));
  EXPECT_EQ(p.drink().id, u"ESPRESSO"_s);
  EXPECT_EQ(p.completedCount(), 1);
}

TEST(PracticeRun, LabelsAreLowerCasedWithVietnameseLetters) {
  EXPECT_EQ(lowerLabel(u"Đá"_s), u"đá"_s);
  EXPECT_EQ(lowerLabel(u"Đánh sữa nóng"_s), u"đánh sữa nóng"_s);
  EXPECT_EQ(lowerLabel(u"Ẩn Ừ Ộ"_s), u"ẩn ừ ộ"_s);
}

}  // namespace

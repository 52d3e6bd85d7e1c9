#include "ProjectUiFixture.h"

#include "ui/kit/ChoiceField.h"
#include "ui/kit/Notice.h"
#include "ui/project/StageSelector.h"
#include "ui/shell/Shell.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

// A screen holding only the stage selector.
class StageScreen : public Screen {
 public:
  explicit StageScreen(ScreenContext& context) : Screen(context) {
    selector = new StageSelector(*context.projects, this);
    page()->addWidget(selector);
    page()->addStretch(1);
  }
  StageSelector* selector;
};

class StageSelectorTest : public ProjectUiFixture {
 protected:
  std::unique_ptr<ShellHarness> harness() {
    return hostScreen(u"/project"_s, [](ScreenContext& context, const RouteMatch&) {
      return new StageScreen(context);
    });
  }
};

TEST_F(StageSelectorTest, StageMoveAcrossFourGatesWaitsForConfirmationAndMovingBackSavesAtOnce) {
  startWith(document(u"p1"_s, u"Quán Gió"_s));
  auto h = harness();
  StageSelector* selector = static_cast<StageScreen*>(h->shell().currentScreen())->selector;
  QComboBox* combo = selector->field()->comboBox();
  EXPECT_EQ(selector->field()->labelText(), u"Giai đoạn hiện tại"_s);
  EXPECT_EQ(combo->count(), 11);
  EXPECT_EQ(combo->currentText(), u"Ý tưởng"_s);

  pick(combo, indexOfCode(combo, u"SOFT_OPENING"_s));
  settle();
  ASSERT_NE(selector->warning(), nullptr);
  EXPECT_EQ(selector->warning()->accessibleName(), u"Lưu ý trước khi chuyển giai đoạn"_s);
  EXPECT_EQ(selector->warning()->texts(),
            (QStringList{u"Chuyển sang <b>Khai trương thử</b> khi các bước kiểm tra sau vẫn còn "
                         u"việc chưa xong. Bạn vẫn có thể chuyển; các việc còn thiếu sẽ tiếp tục "
                         u"hiển thị để bạn theo dõi."_s,
                         u"<b>Kiểm tra ý tưởng</b> — còn 5 việc"_s,
                         u"<b>Trước khi đặt cọc / ký thuê</b> — còn 10 việc"_s,
                         u"<b>Trước khi thi công</b> — còn 10 việc"_s,
                         u"<b>Trước khi khai trương thử</b> — còn 10 việc"_s}));
  EXPECT_EQ(current().lifecycleState, u"IDEA"_s);
  EXPECT_EQ(selector->field()->code(), u"SOFT_OPENING"_s);  // the pending target

  QTest::mouseClick(selector->laterButton(), Qt::LeftButton);
  settle();
  EXPECT_EQ(selector->warning(), nullptr);
  EXPECT_EQ(current().lifecycleState, u"IDEA"_s);
  EXPECT_EQ(selector->field()->code(), u"IDEA"_s);

  pick(combo, indexOfCode(combo, u"SOFT_OPENING"_s));
  ASSERT_NE(selector->confirmButton(), nullptr);
  QTest::mouseClick(selector->confirmButton(), Qt::LeftButton);
  settle();
  EXPECT_EQ(current().lifecycleState, u"SOFT_OPENING"_s);
  EXPECT_EQ(selector->warning(), nullptr);

  pick(combo, indexOfCode(combo, u"IDEA"_s));
  settle();
  EXPECT_EQ(selector->warning(), nullptr);
  EXPECT_EQ(current().lifecycleState, u"IDEA"_s);
  EXPECT_EQ(selector->field()->code(), u"IDEA"_s);
  EXPECT_EQ(selector->failure(), nullptr);
}

TEST_F(StageSelectorTest, AFailedSaveIsShownUnderTheSelectorAndKeepsTheStage) {
  startWith(document(u"p1"_s, u"Quán Gió"_s));
  auto h = harness();
  StageSelector* selector = static_cast<StageScreen*>(h->shell().currentScreen())->selector;
  // The stored row vanishes behind the application's back, so the next save fails.
  db_->execute(u"DELETE FROM projects"_s);
  QComboBox* combo = selector->field()->comboBox();
  pick(combo, indexOfCode(combo, u"MARKET_VALIDATION"_s));
  settle();
  ASSERT_NE(selector->failure(), nullptr);
  EXPECT_EQ(selector->failure()->tone(), Tone::Danger);
  ASSERT_EQ(selector->failure()->texts().size(), 1);
  EXPECT_FALSE(selector->failure()->texts().first().isEmpty());
  EXPECT_EQ(current().lifecycleState, u"IDEA"_s);
  EXPECT_EQ(selector->field()->code(), u"IDEA"_s);
  EXPECT_TRUE(selector->field()->isEnabled());
}

}  // namespace

#include "game/GameCatalog.h"
#include "game/GameSave.h"
#include "support/MemoryPreferences.h"
#include "support/QtPrinters.h"
#include "support/ScreenShots.h"
#include "support/ShellHarness.h"
#include "ui/kit/Badge.h"
#include "ui/kit/Card.h"
#include "ui/kit/ChoiceField.h"
#include "ui/kit/LinkButton.h"
#include "ui/screens/game/CupView.h"
#include "ui/screens/game/CustomerSpot.h"
#include "ui/screens/game/GameMenuPage.h"
#include "ui/screens/game/GameScreen.h"
#include "ui/screens/game/GameScreens.h"
#include "ui/screens/game/PracticePage.h"
#include "ui/screens/game/QueueView.h"
#include "ui/screens/game/ShiftPage.h"
#include "ui/screens/game/StationButton.h"
#include "ui/screens/game/StationPad.h"
#include "ui/screens/game/SummaryPage.h"
#include "ui/screens/game/TimerBar.h"
#include "ui/sections/LessonSource.h"
#include "ui/shell/MainWindow.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

const QString kGamePath = u"/tro-choi/pha-che"_s;
const QString kKey = QString::fromLatin1(game::kGameSaveKey);

// The game on a pinned clock: time moves only when a test says so; each new run gets the next
// seed, starting from 1.
class GameScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness_ = std::make_unique<ShellHarness>([this](ScreenRegistry& registry, ScreenContext&) {
      GameEnvironment env;
      env.monotonicMs = [this] { return now_; };
      env.wallClockMs = [this] { return seed_++; };
      env.systemMotion = [this] { return motion_; };
      env.preferences = &prefs_;
      registerGameScreens(registry, env);
    });
  }

  GameScreen* open() {
    harness_->open(u"/"_s);
    harness_->open(kGamePath);
    auto* screen = harness_->window().findChild<GameScreen*>();
    EXPECT_NE(screen, nullptr);
    return screen;
  }

  // Presses keys on the focused widget, as a player at the keyboard does.
  void keys(GameScreen* screen, const QString& letters) {
    for (const QChar c : letters) {
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : screen;
      QTest::sendKeyEvent(QTest::Click, target, Qt::Key(c.toUpper().unicode()), QString(c),
                          Qt::NoModifier);
    }
  }

  // The key letters of a drink's recipe, then G to serve it.
  static QString serveKeys(const QString& drinkId) {
    QString out;
    for (const QString& step : game::findDrink(drinkId)->steps)
      out += game::findStation(step)->key.toLower();
    return out + u'g';
  }

  std::optional<game::GameSave> stored() const {
    if (!prefs_.values.contains(kKey)) return std::nullopt;
    return game::readGameSave(prefs_.values.value(kKey));
  }

  // Saves build/screens/game-NAME-1360.png and -960.png of the page as it stands.
  void render(const QString& name, int height = 1000) {
    for (const int width : {1360, 960}) {
      harness_->window().resize(width, height);
      for (int turn = 0; turn < 4; ++turn)
        QCoreApplication::processEvents();
      EXPECT_TRUE(QFile::exists(
          saveScreenShot(harness_->window(), u"game-"_s + name + u'-' + QString::number(width))));
    }
    harness_->window().resize(1360, 860);
  }

  qint64 now_ = 0;
  qint64 seed_ = 1;
  game::SystemMotion motion_;
  MemoryPreferences prefs_;
  std::unique_ptr<ShellHarness> harness_;
};

TEST_F(GameScreenTest, PracticeBuildsACupWithTheKeysAndOnlyWarnsOnWrongSteps) {
  GameScreen* screen = open();
  QTest::mouseClick(screen->menuPage()->practiceCard(), Qt::LeftButton);
  ASSERT_EQ(screen->mode(), GameScreen::Mode::Practice);
  PracticePage* practice = screen->practicePage();
  EXPECT_EQ(practice->run().drink().id, u"NAU_DA"_s);
  EXPECT_EQ(practice->messageLabel()->text(),
            u"Bấm các trạm theo đúng thứ tự công thức. Trên máy tính có thể dùng phím tắt ghi "
            "trên từng nút."_s);
  EXPECT_TRUE(practice->stations()->station(u"LY_CAO"_s)->highlighted());

  keys(screen, u"qr"_s);  // the glass, then coffee before the condensed milk
  EXPECT_EQ(practice->run().cup(), QStringList{u"LY_CAO"_s});
  EXPECT_EQ(practice->messageLabel()->text(), u"Chưa đúng thứ tự. Bước tiếp theo là “Sữa đặc”."_s);
  EXPECT_EQ(practice->messageLabel()->property("tone").toString(), u"warning"_s);
  keys(screen, u"y"_s);
  now_ += 1000;  // let the newest band finish pouring
  render(u"practice"_s, 1100);
  keys(screen, u"x"_s);
  keys(screen, u"q"_s);

  // Keys with Ctrl are someone else's shortcuts.
  QTest::keyClick(screen, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(practice->run().cup().size(), 1);

  keys(screen, u"YRFE"_s);  // either case
  EXPECT_TRUE(practice->run().complete());
  EXPECT_EQ(practice->messageLabel()->text(),
            u"Xong một ly Nâu đá! Sữa đặc cho xuống đáy ly trước, cà phê nhỏ lên trên rồi khuấy "
            "tan mới thêm đá."_s);
  EXPECT_EQ(practice->cupView()->accessibleName(),
            u"Ly đang pha: Ly thủy tinh, Sữa đặc, Cà phê phin, Khuấy đều, Đá"_s);
  EXPECT_FALSE(practice->stations()->station(u"DA"_s)->isEnabled());
  EXPECT_TRUE(visibleLabelTexts(practice).contains(u"Đã pha đúng: 1 ly"_s));

  keys(screen, u"x"_s);
  EXPECT_TRUE(practice->run().cup().isEmpty());
  EXPECT_TRUE(practice->stations()->station(u"DA"_s)->isEnabled());
}

TEST_F(GameScreenTest, AShiftRunsToItsEndAndKeepsOnlyTheBetterResult) {
  GameScreen* screen = open();
  EXPECT_FALSE(screen->menuPage()->shiftCard(u"TRUA"_s)->isEnabled());
  QTest::mouseClick(screen->menuPage()->shiftCard(u"SANG"_s), Qt::LeftButton);
  ASSERT_EQ(screen->mode(), GameScreen::Mode::Shift);
  ShiftPage* shift = screen->shiftPage();
  EXPECT_TRUE(shift->timer().isActive());

  // Seed 1: Bạc xỉu at 0, Espresso at 11,435, Bạc xỉu at 21,022, then three more.
  now_ = 1000;
  keys(screen, serveKeys(u"BAC_XIU"_s));
  EXPECT_EQ(shift->messageLabel()->text(), u"Đã giao Bạc xỉu. Khách hài lòng!"_s);
  now_ = 12000;
  keys(screen, u"e"_s);  // ice before any cup spoils it
  EXPECT_EQ(shift->messageLabel()->text(),
            u"Sai thứ tự: “Đá” chưa phải bước tiếp theo. Ly này phải đổ đi."_s);
  EXPECT_EQ(shift->cupView()->accessibleName(), u"Ly đang pha: Đá (đã hỏng)"_s);
  keys(screen, u"x"_s + serveKeys(u"ESPRESSO"_s));
  now_ = 22000;
  keys(screen, serveKeys(u"BAC_XIU"_s));
  now_ = 55000;  // three waiting, the first of them less than half patient
  keys(screen, u"qy"_s);
  EXPECT_EQ(shift->queueView()->shownSpots().size(), 3);
  render(u"shift"_s, 1150);

  // Nobody touches the keys again; the timer carries the shift to its end.
  now_ = 90000;
  ASSERT_TRUE(
      QTest::qWaitFor([screen] { return screen->mode() == GameScreen::Mode::Summary; }, 3000));
  EXPECT_FALSE(shift->timer().isActive());
  SummaryPage* summary = screen->summaryPage();
  const QStringList labels = visibleLabelTexts(summary);
  EXPECT_TRUE(labels.contains(u"Tổng kết ca sáng"_s));
  EXPECT_TRUE(labels.contains(u"Phục vụ 3/6 khách"_s));
  EXPECT_TRUE(labels.contains(u"Kỷ lục mới trên thiết bị này"_s));
  EXPECT_EQ(summary->ledgerTexts(),
            (QStringList{u"Doanh thu: 99.000 đ"_s, u"Nguyên liệu của ly đã bán: − 26.000 đ"_s,
                         u"Hao hụt (1 ly đổ bỏ): − 500 đ"_s, u"Còn lại sau nguyên liệu: 72.500 đ"_s,
                         u"Khách bỏ về: 3"_s}));
  const game::BestResult best{1, 3, 72500};
  ASSERT_TRUE(stored());
  EXPECT_EQ(stored()->best.value(u"SANG"_s), best);
  EXPECT_TRUE(summary->replayButton()->hasFocus());

  // A second run ended at once serves nobody: it neither replaces nor is announced.
  QTest::keyClick(summary->replayButton(), Qt::Key_Space);
  ASSERT_EQ(screen->mode(), GameScreen::Mode::Shift);
  QPushButton* endEarly = nullptr;
  for (QPushButton* b : shift->findChildren<QPushButton*>()) {
    if (b->text() == u"Kết thúc ca sớm"_s) endEarly = b;
  }
  ASSERT_NE(endEarly, nullptr);
  now_ = 95000;
  QTest::mouseClick(endEarly, Qt::LeftButton);
  ASSERT_EQ(screen->mode(), GameScreen::Mode::Summary);
  EXPECT_TRUE(visibleLabelTexts(summary).contains(u"Phục vụ 0/6 khách"_s));
  EXPECT_FALSE(visibleLabelTexts(summary).contains(u"Kỷ lục mới trên thiết bị này"_s));
  EXPECT_EQ(stored()->best.value(u"SANG"_s), best);

  // Back on the menu the record shows and the midday shift is open.
  for (QPushButton* b : summary->findChildren<QPushButton*>()) {
    if (b->text() == u"Về menu trò chơi"_s) QTest::mouseClick(b, Qt::LeftButton);
  }
  ASSERT_EQ(screen->mode(), GameScreen::Mode::Menu);
  EXPECT_TRUE(visibleLabelTexts(screen->menuPage()->shiftCard(u"SANG"_s))
                  .contains(u"Kỷ lục: ★☆☆ · 72.500 đ"_s));
  EXPECT_TRUE(screen->menuPage()->shiftCard(u"TRUA"_s)->isEnabled());
}

TEST_F(GameScreenTest, HidingTheWindowPausesTheShiftWithNoTimerUntilThePlayerResumes) {
  GameScreen* screen = open();
  QTest::mouseClick(screen->menuPage()->shiftCard(u"SANG"_s), Qt::LeftButton);
  ShiftPage* shift = screen->shiftPage();
  now_ = 5000;
  harness_->window().hide();
  QCoreApplication::processEvents();
  ASSERT_TRUE(shift->run()->paused());
  EXPECT_FALSE(shift->timer().isActive());

  // Long past the first customer's patience, yet nobody leaves while the window is away.
  now_ = 200000;
  harness_->window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&harness_->window()));
  QTest::qWait(300);
  EXPECT_TRUE(shift->run()->paused());
  EXPECT_FALSE(shift->timer().isActive());
  EXPECT_TRUE(shift->pausePanel()->isVisible());
  EXPECT_FALSE(shift->stations()->station(u"LY_CAO"_s)->isEnabled());
  EXPECT_EQ(shift->run()->state().customers.first().status, game::CustomerStatus::Waiting);
  EXPECT_EQ(shift->run()->clockNow(now_), 5000);
  render(u"shift-paused"_s, 900);

  keys(screen, u"h"_s);
  EXPECT_FALSE(shift->run()->paused());
  EXPECT_TRUE(shift->timer().isActive());
  EXPECT_FALSE(shift->pausePanel()->isVisible());
  QTest::keyClick(screen, Qt::Key_Escape);
  EXPECT_TRUE(shift->run()->paused());
  EXPECT_FALSE(shift->timer().isActive());
}

TEST_F(GameScreenTest, TheQueueShowsFourCustomersAndCountsTheRest) {
  prefs_.values.insert(kKey,
                       u"{\"best\":{\"SANG\":{\"stars\":1,\"served\":3,"
                       "\"grossFromIngredientsVnd\":1},\"TRUA\":{\"stars\":1,"
                       "\"served\":5,\"grossFromIngredientsVnd\":1}}}"_s);
  // A seed whose evening has five customers waiting at once, and the first such moment.
  const game::ShiftDef& evening = *game::findShift(u"TOI");
  qint64 busy = -1;
  for (seed_ = 1; seed_ < 1000 && busy < 0; ++seed_) {
    const QList<game::Customer> schedule = game::scheduleShift(evening, std::uint32_t(seed_));
    for (qint64 t = 0; t < evening.durationMs && busy < 0; t += 250) {
      const auto waiting = std::count_if(schedule.cbegin(), schedule.cend(), [t](const auto& c) {
        return c.arriveAt <= t && t < c.leaveAt;
      });
      if (waiting >= 5) busy = t;
    }
  }
  ASSERT_GE(busy, 0);
  --seed_;  // the next run takes the seed found
  GameScreen* screen = open();
  QTest::mouseClick(screen->menuPage()->shiftCard(u"TOI"_s), Qt::LeftButton);
  ASSERT_EQ(screen->mode(), GameScreen::Mode::Shift);
  now_ = busy;
  keys(screen, u"h"_s);  // pause and resume: the state moves on to now
  keys(screen, u"h"_s);
  // Half of the front customer's recipe on the counter.
  const QStringList steps =
      game::findDrink(screen->shiftPage()->run()->front()->drinkId)->steps.mid(0, 3);
  for (const QString& step : steps)
    keys(screen, game::findStation(step)->key.toLower());

  QueueView* queue = screen->shiftPage()->queueView();
  const QList<const game::Customer*> waiting = screen->shiftPage()->run()->queue();
  ASSERT_GE(waiting.size(), 5);
  const QList<CustomerSpot*> spots = queue->shownSpots();
  ASSERT_EQ(spots.size(), 4);
  EXPECT_EQ(spots[0]->label()->text(),
            u"Đang phục vụ: "_s + game::findDrink(waiting[0]->drinkId)->name);
  EXPECT_EQ(spots[3]->label()->text(),
            u"Khách thứ 4: "_s + game::findDrink(waiting[3]->drinkId)->name);
  EXPECT_EQ(queue->moreLabel()->text(), u"+"_s + QString::number(waiting.size() - 4));
  EXPECT_FALSE(queue->emptyLabel()->isVisibleTo(queue));
  // The one served first has waited longest: the least patience left.
  EXPECT_LT(spots[0]->patience()->fraction(), spots[3]->patience()->fraction());
  render(u"shift-busy"_s, 1150);
}

TEST_F(GameScreenTest, LockedShiftsCannotStartUntilTheShiftBeforeHasAStar) {
  prefs_.values.insert(kKey,
                       u"{\"best\":{\"TRUA\":{\"stars\":3,\"served\":10,"
                       "\"grossFromIngredientsVnd\":1}},\"energy\":\"AUTO\"}"_s);
  GameScreen* screen = open();
  LinkCard* midday = screen->menuPage()->shiftCard(u"TRUA"_s);
  LinkCard* evening = screen->menuPage()->shiftCard(u"TOI"_s);
  EXPECT_FALSE(midday->isEnabled());
  EXPECT_TRUE(visibleLabelTexts(midday).contains(u"Đạt 1 sao ở ca sáng để mở"_s));
  // A best on a locked shift opens the next one but is not shown on its locked card.
  EXPECT_FALSE(visibleLabelTexts(midday).join(u'|').contains(u"Kỷ lục"_s));
  EXPECT_TRUE(evening->isEnabled());
  QTest::mouseClick(midday, Qt::LeftButton);
  EXPECT_EQ(screen->mode(), GameScreen::Mode::Menu);
  render(u"menu"_s, 1250);
}

TEST_F(GameScreenTest, ServingEveryMorningCustomerWithoutSpoilingEarnsThreeStars) {
  GameScreen* screen = open();
  QTest::mouseClick(screen->menuPage()->shiftCard(u"SANG"_s), Qt::LeftButton);
  for (const game::Customer& c : game::scheduleShift(*game::findShift(u"SANG"), 1)) {
    now_ = c.arriveAt + 500;
    keys(screen, serveKeys(c.drinkId));
  }
  // The last customer served ends the shift at once.
  ASSERT_EQ(screen->mode(), GameScreen::Mode::Summary);
  SummaryPage* summary = screen->summaryPage();
  auto* stars = summary->findChild<QWidget*>(u"gameStars"_s);
  ASSERT_NE(stars, nullptr);
  EXPECT_EQ(stars->accessibleName(), u"3 trên 3 sao"_s);
  EXPECT_TRUE(visibleLabelTexts(summary).contains(
      u"Xuất sắc: phục vụ gần như mọi khách và không lãng phí ly nào."_s));
  EXPECT_EQ(stored()->best.value(u"SANG"_s).stars, 3);
  render(u"summary"_s, 1000);
}

TEST_F(GameScreenTest, CalmModeDrawsEachBandAtOnce) {
  GameScreen* screen = open();
  QTest::mouseClick(screen->menuPage()->practiceCard(), Qt::LeftButton);
  CupView* cup = screen->practicePage()->cupView();
  keys(screen, u"qy"_s);
  EXPECT_TRUE(cup->animating(now_));  // the condensed milk is still pouring

  // On a low battery, AUTO turns calm.
  motion_ = {20, false, false};
  for (QPushButton* b : screen->practicePage()->findChildren<QPushButton*>()) {
    if (b->text() == u"Về menu trò chơi"_s) QTest::mouseClick(b, Qt::LeftButton);
  }
  QTest::mouseClick(screen->menuPage()->practiceCard(), Qt::LeftButton);
  keys(screen, u"qy"_s);
  EXPECT_FALSE(cup->animating(now_));
  render(u"practice-calm"_s, 1100);
}

TEST_F(GameScreenTest, AMalformedStoredValueLeavesTheDefaults) {
  const QStringList values = {u"not json"_s, u"[]"_s, u"{\"best\":5,\"energy\":\"LOUD\"}"_s,
                              u"{\"best\":{\"SANG\":{\"stars\":\"x\"}},\"energy\":7}"_s};
  for (const QString& value : values) {
    SCOPED_TRACE(value.toStdString());
    prefs_.values.insert(kKey, value);
    GameScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->mode(), GameScreen::Mode::Menu);
    EXPECT_TRUE(screen->menuPage()->shiftCard(u"SANG"_s)->isEnabled());
    EXPECT_FALSE(screen->menuPage()->shiftCard(u"TRUA"_s)->isEnabled());
    EXPECT_EQ(screen->menuPage()->energyField()->code(), u"AUTO"_s);
    EXPECT_EQ(prefs_.values.value(kKey), value);  // opening the page writes nothing
  }
}

TEST_F(GameScreenTest, TheEnergySettingIsSavedAtOnce) {
  GameScreen* screen = open();
  pick(screen->menuPage()->energyField()->comboBox(), 2);
  ASSERT_TRUE(stored());
  EXPECT_EQ(stored()->energy, game::Energy::Off);
  EXPECT_TRUE(stored()->best.isEmpty());
}

TEST_F(GameScreenTest, RelatedLessonsShowOnlyThoseInTheCatalogue) {
  {
    GameScreen* screen = open();
    EXPECT_EQ(screen->findChild<QWidget*>(u"gameLessons"_s), nullptr);
  }
  DashboardLesson lesson;
  lesson.slug = u"danh-sua-co-ban"_s;
  lesson.title = u"Đánh sữa cơ bản"_s;
  DashboardLesson other;
  other.slug = u"khong-lien-quan"_s;
  other.title = u"Bài khác"_s;
  ScopedLessonCatalogue catalogue({other, lesson});
  GameScreen* screen = open();
  auto* section = screen->menuPage()->findChild<QWidget*>(u"gameLessons"_s);
  ASSERT_NE(section, nullptr);
  const QList<LinkButton*> links = section->findChildren<LinkButton*>();
  ASSERT_EQ(links.size(), 1);
  EXPECT_EQ(links[0]->text(), u"Đánh sữa cơ bản"_s);
  EXPECT_EQ(links[0]->target(), u"/academy/danh-sua-co-ban"_s);
}

}  // namespace

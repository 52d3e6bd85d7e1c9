#include "GameTestSupport.h"

using namespace Qt::StringLiterals;
using namespace brelmora::game;
using namespace brelmora::game::testing;

namespace {

const Customer& customer(const ShiftRun& run, int id) {
  return run.state().customers[id - 1];
}

TEST(ShiftRun, StartsWithTheFirstCustomerWaitingAndTheNextEventAtTheSecondArrival) {
  const ShiftRun run = morningSeed1(5000);
  EXPECT_EQ(customer(run, 1).status, CustomerStatus::Waiting);
  EXPECT_EQ(customer(run, 2).status, CustomerStatus::Coming);
  EXPECT_EQ(run.nextEventAt(), 11435);
  EXPECT_EQ(run.nextEventDelay(5000 + 1435), 10000);
  EXPECT_EQ(run.state().endsAt, 90000);
}

// Patience runs out at leaveAt exactly: one millisecond earlier the cup is still accepted.
TEST(ShiftRun, ServingAtTheLastMomentOfPatience) {
  struct Case {
    qint64 at;
    CustomerStatus first;
    const char16_t* message;
  };
  for (const Case& c :
       {Case{39999, CustomerStatus::Served, u"Đã giao Bạc xỉu. Khách hài lòng!"},
        Case{40000, CustomerStatus::Left, u"Ly chưa xong hoặc chưa đúng công thức."}}) {
    SCOPED_TRACE(c.at);
    ShiftRun run = morningSeed1();
    buildFrontCup(run, 100);
    EXPECT_TRUE(run.serve(c.at));
    EXPECT_EQ(customer(run, 1).status, c.first);
    EXPECT_EQ(run.message(), QString::fromUtf16(c.message));
    if (c.first == CustomerStatus::Served) {
      EXPECT_EQ(customer(run, 1).servedAt, c.at);
      EXPECT_TRUE(run.state().cup.isEmpty());
    } else {
      // The finished cup stays and now counts against the next customer's shorter recipe.
      EXPECT_EQ(run.state().cup.size(), 5);
      EXPECT_EQ(run.front()->drinkId, u"ESPRESSO"_s);
      EXPECT_EQ(run.press(u"TACH", c.at), PressResult::Complete);
      EXPECT_FALSE(run.state().spoiled);
    }
  }
}

TEST(ShiftRun, PressResultsAndPouring) {
  ShiftRun run = morningSeed1();
  buildFrontCup(run, 100);
  EXPECT_EQ(run.message(), u"Đã thêm cà phê phin."_s);
  EXPECT_TRUE(run.cupReady());
  // A complete cup is not spoiled by another press.
  EXPECT_EQ(run.press(u"DA", 200), PressResult::Complete);
  EXPECT_EQ(run.message(), u"Ly đã đủ. Bấm “Đưa khách”."_s);
  EXPECT_FALSE(run.state().spoiled);
  EXPECT_TRUE(run.serve(300));

  EXPECT_EQ(run.press(u"TACH", 400), PressResult::NoCustomer);
  EXPECT_EQ(run.message(), u"Chưa có khách gọi món."_s);
  EXPECT_TRUE(run.state().cup.isEmpty());
  EXPECT_FALSE(run.pour(400)) << "nothing to pour";

  // Customer 2 wants ESPRESSO: TACH then ESPRESSO.
  EXPECT_EQ(run.press(u"TACH", 12000), PressResult::Ok);
  EXPECT_EQ(run.press(u"DA", 12100), PressResult::Wrong);
  EXPECT_EQ(run.message(), u"Sai thứ tự: “Đá” chưa phải bước tiếp theo. Ly này phải đổ đi."_s);
  EXPECT_TRUE(run.state().spoiled);
  EXPECT_EQ(run.state().wrongSteps, 1);
  EXPECT_EQ(run.press(u"ESPRESSO", 12200), PressResult::Spoiled);
  EXPECT_EQ(run.message(), u"Ly đã hỏng. Bấm “Đổ bỏ” để làm ly mới."_s);
  EXPECT_EQ(run.state().cup, (QStringList{u"TACH"_s, u"DA"_s}));
  EXPECT_TRUE(run.serve(12300));
  EXPECT_EQ(customer(run, 2).status, CustomerStatus::Waiting);

  EXPECT_TRUE(run.pour(12400));
  EXPECT_EQ(run.message(), u"Đã đổ bỏ ly. Nguyên liệu trong ly tính vào hao hụt."_s);
  EXPECT_EQ(run.state().spoiledCups, 1);
  EXPECT_EQ(run.state().wastedVnd, 500);
  EXPECT_FALSE(run.state().spoiled);
  // A correct but unfinished cup poured away counts the same.
  EXPECT_EQ(run.press(u"TACH", 12500), PressResult::Ok);
  EXPECT_TRUE(run.pour(12600));
  EXPECT_EQ(run.state().spoiledCups, 2);
  EXPECT_EQ(run.state().wastedVnd, 500);
  EXPECT_FALSE(run.press(u"NOT_A_STATION", 12700).has_value());
}

TEST(ShiftRun, NobodyLeavesWhilePausedAndResumingContinuesTheClock) {
  ShiftRun run = morningSeed1();
  EXPECT_TRUE(run.pause(1000));
  EXPECT_FALSE(run.nextEventDelay(2000).has_value());
  EXPECT_FALSE(run.press(u"LY_CAO", 2000).has_value());
  EXPECT_FALSE(run.endEarly(2000)) << "ending early while paused is ignored";
  run.wake(500000);
  EXPECT_EQ(run.clockNow(500000), 1000);
  EXPECT_EQ(customer(run, 1).status, CustomerStatus::Waiting);
  EXPECT_EQ(customer(run, 2).status, CustomerStatus::Coming);

  EXPECT_TRUE(run.resume(500000));
  EXPECT_FALSE(run.resume(500001));
  EXPECT_EQ(run.nextEventDelay(500000), 10435);
  buildFrontCup(run, 500000 + 38999 - 1000);
  EXPECT_TRUE(run.serve(500000 + 38999 - 1000));
  EXPECT_EQ(customer(run, 1).servedAt, 38999);
}

TEST(ShiftRun, EndingEarlyCountsCustomersStillToComeAsNotServed) {
  ShiftRun run = morningSeed1();
  buildFrontCup(run, 100);
  ASSERT_TRUE(run.serve(200));
  ASSERT_TRUE(run.endEarly(5000));
  EXPECT_TRUE(run.paused());
  EXPECT_EQ(run.endedAt(), 5000);
  EXPECT_EQ(customer(run, 2).status, CustomerStatus::Coming);
  EXPECT_EQ(run.summary()->served, 1);
  EXPECT_EQ(run.summary()->left, 5);
  EXPECT_EQ(run.summary()->total, 6);
  // It ends once: nothing acts afterwards.
  EXPECT_FALSE(run.resume(6000));
  EXPECT_FALSE(run.endEarly(6000));
  EXPECT_FALSE(run.serve(6000));
}

TEST(ShiftRun, ServingEveryoneEndsTheShiftAtTheLastServe) {
  ShiftRun run = morningSeed1();
  for (qint64 arrival : {0, 11435, 21022, 33249, 44924, 54546}) {
    run.wake(arrival);
    buildFrontCup(run, arrival + 10);
    ASSERT_TRUE(run.serve(arrival + 20));
  }
  ASSERT_TRUE(run.ended());
  EXPECT_EQ(run.endedAt(), 54566);
  EXPECT_EQ(run.summary()->servedPercent, 100);
  EXPECT_EQ(run.summary()->stars, 3);
  EXPECT_EQ(run.summary()->revenueVnd, 32000 * 2 + 35000 * 2 + 25000 * 2);
  EXPECT_FALSE(run.nextEventAt().has_value());
}

TEST(ShiftRun, TheLastCustomerLeavesAtTheShiftEndAndASpoiledCupLeftStandingIsNotWaste) {
  ShiftRun run = morningSeed1();
  ASSERT_EQ(run.press(u"TACH", 100), PressResult::Wrong);
  run.wake(89999);
  EXPECT_FALSE(run.ended());
  EXPECT_EQ(customer(run, 6).status, CustomerStatus::Waiting) << "patience until 94,546";
  run.wake(90000);
  ASSERT_TRUE(run.ended());
  EXPECT_EQ(run.endedAt(), 90000);
  EXPECT_EQ(customer(run, 6).status, CustomerStatus::Left);
  EXPECT_EQ(run.message(), u"Một khách đã bỏ về vì chờ quá lâu."_s);
  EXPECT_EQ(run.summary()->spoiledCups, 0);
  EXPECT_EQ(run.summary()->wastedVnd, 0);
  EXPECT_EQ(run.summary()->wrongSteps, 1);
  EXPECT_EQ(run.summary()->stars, 0);
}

// When every customer has left before a late wake-up, the shift ends where the last one left,
// not at the wake-up, and a later action does nothing.
TEST(ShiftRun, EventsRunInOrderSoTheShiftEndsWhenItsLastCustomerLeaves) {
  const ShiftDef single{u"ONE"_s, u"Một khách"_s, {}, 90000, 1, 10000, {u"ESPRESSO"_s}, {}};
  ShiftRun run(single, 1, 0);
  EXPECT_FALSE(run.press(u"TACH", 20000).has_value());
  ASSERT_TRUE(run.ended());
  EXPECT_EQ(run.endedAt(), 10000);
  EXPECT_TRUE(run.state().cup.isEmpty());
}

}  // namespace

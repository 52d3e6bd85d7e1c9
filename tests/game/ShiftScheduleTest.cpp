#include "game/Mulberry32.h"
#include "game/ShiftSchedule.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace brelmora::game;

namespace {

TEST(ShiftSchedule, MorningSeedOneDrawsTheKnownCustomers) {
  struct Row {
    const char16_t* drink;
    qint64 arriveAt;
    int look;
  };
  const Row expected[] = {{u"BAC_XIU", 0, 0},      {u"ESPRESSO", 11435, 5}, {u"BAC_XIU", 21022, 4},
                          {u"ESPRESSO", 33249, 2}, {u"DEN_DA", 44924, 2},   {u"DEN_DA", 54546, 2}};
  const QList<Customer> customers = scheduleShift(*findShift(u"SANG"), 1);
  ASSERT_EQ(customers.size(), 6);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(customers[i].id, i + 1);
    EXPECT_EQ(customers[i].drinkId, QString::fromUtf16(expected[i].drink));
    EXPECT_EQ(customers[i].arriveAt, expected[i].arriveAt);
    EXPECT_EQ(customers[i].look, expected[i].look);
    EXPECT_EQ(customers[i].leaveAt, expected[i].arriveAt + 40000);
    EXPECT_EQ(customers[i].status, CustomerStatus::Coming);
    EXPECT_FALSE(customers[i].servedAt.has_value());
  }
}

TEST(ShiftSchedule, SeedsAreReducedModuloTwoToThe32) {
  EXPECT_EQ(reduceSeed(1), 1u);
  EXPECT_EQ(reduceSeed(4294967297LL), 1u);
  EXPECT_EQ(reduceSeed(-1), 4294967295u);
  EXPECT_EQ(reduceSeed(1765800000000LL), std::uint32_t(1765800000000LL % 4294967296LL));
}

TEST(ShiftSchedule, EveryShiftStaysInsideItsMenuAndDuration) {
  for (const ShiftDef& shift : shifts()) {
    for (std::uint32_t seed : {0u, 7u, 4294967295u}) {
      const QList<Customer> customers = scheduleShift(shift, seed);
      ASSERT_EQ(customers.size(), shift.customers);
      EXPECT_EQ(customers.first().arriveAt, 0);
      for (const Customer& c : customers) {
        EXPECT_TRUE(shift.menu.contains(c.drinkId)) << c.drinkId.toStdString();
        EXPECT_GE(c.arriveAt, 0);
        EXPECT_LT(c.arriveAt, shift.durationMs);
        EXPECT_GE(c.look, 0);
        EXPECT_LE(c.look, 5);
      }
    }
  }
}

}  // namespace

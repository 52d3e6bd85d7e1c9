#include "domain/format/Display.h"

#include "domain/Numeric.h"
#include "support/QtPrinters.h"
#include "support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace brelmora {
namespace {

TEST(DisplayTest, FormatNumberUsesVietnameseGroupingAndRoundsHalvesAwayFromZero) {
  struct Case {
    double value;
    QString expected;
  };
  const Case cases[] = {
      {25000000, u"25.000.000"_s},
      {1234.5678, u"1.234,568"_s},
      {2.5, u"2,5"_s},
      {1234, u"1.234"_s},
      {123, u"123"_s},
      {-1234.5, u"-1.234,5"_s},
      {1000000.1, u"1.000.000,1"_s},
      {0.1 + 0.2, u"0,3"_s},
      {12.0, u"12"_s},
      // Halves at the fourth fraction digit, as written in decimal.
      {1.0005, u"1,001"_s},
      {1.2345, u"1,235"_s},
      {-1.2345, u"-1,235"_s},
      {0.0005, u"0,001"_s},
      {-0.0005, u"-0,001"_s},
      {1.00049, u"1"_s},
      // Carries through the integer digits and into a new group.
      {0.9995, u"1"_s},
      {999.9995, u"1.000"_s},
      {-999999.9999, u"-1.000.000"_s},
      // Zero and values that round to zero never show a sign.
      {0.0, u"0"_s},
      {-0.0, u"0"_s},
      {-0.0004, u"0"_s},
      {1e-7, u"0"_s},
      // Large integers come out digit for digit.
      {kMaxSafeInteger, u"9.007.199.254.740.991"_s},
      {-kMaxSafeInteger, u"-9.007.199.254.740.991"_s},
      {1e21, u"1.000.000.000.000.000.000.000"_s},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatNumber(c.value), c.expected) << "value " << c.value;
  }
  const QString largest = formatNumber(std::numeric_limits<double>::max());
  EXPECT_TRUE(largest.startsWith(u"179.769.313.486.231.570.000"_s)) << largest.toStdString();
  EXPECT_EQ(largest.size(), 309 + 102);
}

TEST(DisplayTest, MoneyAndQuantities) {
  EXPECT_EQ(formatVnd(std::nullopt), u"Chưa biết"_s);
  EXPECT_EQ(formatVnd(25000000), u"25.000.000 đ"_s);
  EXPECT_EQ(formatVnd(0), u"0 đ"_s);
  EXPECT_EQ(formatVnd(-15000), u"-15.000 đ"_s);

  EXPECT_EQ(formatQuantity(std::nullopt, u"m"_s), u"Chưa biết"_s);
  EXPECT_EQ(formatQuantity(12.5, u"m"_s), u"12,5 m"_s);
  EXPECT_EQ(formatQuantity(1500, u"g"_s), u"1.500 g"_s);
  EXPECT_EQ(formatQuantity(3, std::nullopt), u"3"_s);
  EXPECT_EQ(formatQuantity(3, QString()), u"3"_s);
}

TEST(DisplayTest, NumberFieldShowsNothingForUnknown) {
  EXPECT_EQ(numberFieldText(std::nullopt), QString());
  EXPECT_EQ(numberFieldText(0), u"0"_s);
  EXPECT_EQ(numberFieldText(25000000), u"25.000.000"_s);
}

TEST(DisplayTest, FormatDateReadsTheFirstTenCharactersWithoutZoneConversion) {
  // The machine's zone must not move a timestamp's date.
  const ScopedTimeZone zone("<-10>10");
  struct Case {
    std::optional<QString> text;
    QString expected;
  };
  const Case cases[] = {
      {std::nullopt, u"Chưa có"_s},
      {QString(), u"Chưa có"_s},
      {u""_s, u"Chưa có"_s},
      {u"2026-10-09T07:40:48.688Z"_s, u"09/10/2026"_s},
      {u"2026-10-09"_s, u"09/10/2026"_s},
      {u"2026-10-09T23:30:00-05:00"_s, u"09/10/2026"_s},
      // Text that is not a date is shown as it is rather than as a made-up date.
      {u"2026/10/09"_s, u"2026/10/09"_s},
      {u"2026-10"_s, u"2026-10"_s},
      {u"hôm qua"_s, u"hôm qua"_s},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatDate(c.text), c.expected) << c.text.value_or(u"(absent)"_s).toStdString();
  }
}

TEST(DisplayTest, FormatTimestampShowsLocalTime) {
  struct Case {
    const char* tz;
    QString text;
    QString expected;
  };
  const Case cases[] = {
      {"<+07>-7", u"2026-10-09T07:40:48.688Z"_s, u"14:40 09/10/2026"_s},
      {"<+07>-7", u"2026-10-09T17:05:00Z"_s, u"00:05 10/10/2026"_s},
      {"<+07>-7", u"2026-10-09T07:40:48.6+07:00"_s, u"07:40 09/10/2026"_s},
      {"<+07>-7", u"2026-01-02T03:04:05Z"_s, u"10:04 02/01/2026"_s},
      // Extra fraction digits are cut, not rounded into the next minute.
      {"<+07>-7", u"2026-10-09T16:59:59.99999Z"_s, u"23:59 09/10/2026"_s},
      {"<-03>3", u"2026-10-09T01:00:00Z"_s, u"22:00 08/10/2026"_s},
      {"UTC0", u"2026-10-09T07:40:48.688Z"_s, u"07:40 09/10/2026"_s},
      // Unreadable text is shown as it is.
      {"<+07>-7", u"không phải thời điểm"_s, u"không phải thời điểm"_s},
      {"<+07>-7", u"2026-02-30T07:40:48Z"_s, u"2026-02-30T07:40:48Z"_s},
  };
  for (const auto& c : cases) {
    const ScopedTimeZone zone(c.tz);
    EXPECT_EQ(formatTimestamp(c.text), c.expected) << c.text.toStdString() << " in " << c.tz;
  }
  EXPECT_EQ(formatTimestamp(std::nullopt), u"Chưa có"_s);
  EXPECT_EQ(formatTimestamp(u""_s), u"Chưa có"_s);
}

}  // namespace
}  // namespace brelmora

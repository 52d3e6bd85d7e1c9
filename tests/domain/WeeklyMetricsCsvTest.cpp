#include "domain/opening/WeeklyMetricsCsv.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

QStringList lines(const QByteArray& csv) {
  QStringList out = QString::fromUtf8(csv.mid(3)).split(u"\r\n"_s);
  EXPECT_EQ(out.takeLast(), QString());  // the file ends with a line break
  return out;
}

TEST(WeeklyMetricsCsv, StartsWithByteOrderMarkAndVietnameseHeader) {
  const QByteArray csv = weeklyMetricsCsv(QList<WeeklyMetric>());
  ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
  const QStringList rows = lines(csv);
  ASSERT_EQ(rows.size(), 1);
  EXPECT_TRUE(rows[0].startsWith(u"Tuần bắt đầu từ ngày,Doanh thu (đồng),Số đơn,"_s));
  EXPECT_EQ(rows[0].count(u','), 10);
}

TEST(WeeklyMetricsCsv, WeeksAsPlainIntegersAndRatiosWithEmptyUnknowns) {
  WeeklyMetric full;
  full.weekStart = u"2026-12-08"_s;
  full.salesVnd = 40000000;
  full.orders = 1000;
  full.cogsVnd = 13000000;
  full.laborVnd = 9990000;
  full.wasteVnd = 600000;
  full.reviews = 12;
  WeeklyMetric noSales;
  noSales.weekStart = u"2026-12-15"_s;
  noSales.orders = 0;
  noSales.cogsVnd = 5000000;
  const QStringList rows = lines(weeklyMetricsCsv({full, noSales}));
  ASSERT_EQ(rows.size(), 3);
  // Amounts without grouping; labour 24.975% rounds to 25.0, the ticket to 40000.
  EXPECT_EQ(rows[1], u"2026-12-08,40000000,1000,13000000,9990000,600000,12,40000,32.5,25.0,1.5"_s);
  // Zero orders and no sales give empty cells, never 0 or NaN.
  EXPECT_EQ(rows[2], u"2026-12-15,,0,5000000,,,,,,,"_s);
}

}  // namespace

/*
 * Checks the cash line chart and the tornado chart against hand-built data: hover text by month
 * column or by bar, the run-out description, the axis labels, and a screenshot of each.
 * burningCash gives a fixed 24-month run whose figures can be worked out by hand.
 */
#include "support/QtPrinters.h"
#include "support/ScreenShots.h"
#include "ui/screens/finance/CashLineChart.h"
#include "ui/screens/lab/TornadoChart.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

// 100.000.000 đ at the start, losing 9.000.000 đ a month: below zero in month 12.
CashSimulation burningCash() {
  CashSimulation simulation;
  double cash = 100000000;
  for (int month = 1; month <= 24; ++month) {
    cash -= 9000000;
    simulation.months.append({month, 100, -9000000, cash});
    // Cash after month n is 100M − 9M·n, so −8M after month 12 is the first value below zero; the
    // check keeps later negative months from overwriting it.
    if (cash < 0 && !simulation.runsOutInMonth) simulation.runsOutInMonth = month;
  }
  simulation.monthsCovered = 11;
  simulation.lowestCashVnd = cash;
  return simulation;
}

TEST(CashLineChart, HoverNamesTheMonthAndItsEndingCash) {
  CashLineChart chart;
  chart.resize(640, 260);
  chart.setSimulation(burningCash());
  const struct {
    int month;
    QString text;
  } cases[] = {{1, u"Tháng 1: 91.000.000 đ"_s},
               {12, u"Tháng 12: -8.000.000 đ"_s},
               {24, u"Tháng 24: -116.000.000 đ"_s}};
  for (const auto& c : cases) {
    const QPointF at = chart.pointOf(c.month);
    EXPECT_EQ(chart.hoverText(at), c.text);
    // Anywhere in the month's column names it, not only its dot.
    EXPECT_EQ(chart.hoverText(QPointF(at.x() + 4, chart.height() / 2.0)), c.text);
  }
  // The top-left corner lies outside every month column.
  EXPECT_EQ(chart.hoverText(QPointF(2, 2)), QString());
  EXPECT_EQ(chart.accessibleDescription(), u"Hết tiền tháng 12"_s);
  // The data spans 91M down to −116M, 207M in all; each expected label lies 20,7 tr, a tenth of
  // that span, beyond its end.
  EXPECT_EQ(chart.axisLabels(), (QStringList{u"111,7 tr"_s, u"-136,7 tr"_s}));
  saveScreenShot(chart, u"cash-line-runout"_s);

  // Clearing the simulation leaves even the chart's centre without hover text.
  chart.setSimulation(std::nullopt);
  EXPECT_EQ(chart.hoverText(QPointF(320, 130)), QString());

  // Cash that only grows: the axis starts at zero, with no negative label under it.
  chart.setSimulation(simulateCash(100000000, 10000000, 5000000, {}, 24));
  EXPECT_EQ(chart.axisLabels().last(), u"0"_s);
}

TEST(TornadoChart, BarsSpanBothEndsAndRowsWithoutARangeHaveNone) {
  SensitivityTable table;
  table.referenceProfitVnd = 12000000;
  // 40M is the ticket row's spread, 32M − (−8M). The rent row has no spread and an empty −30%
  // cell, and it gets no bar.
  SensitivityRow ticket{ScenarioKey::AverageTicket, {}, 40000000};
  ticket.cells = {{-30, {}, -8000000, {}, {}, false},
                  {0, {}, 12000000, {}, {}, false},
                  {30, {}, 32000000, {}, {}, false}};
  SensitivityRow rent{ScenarioKey::Rent, {}, std::nullopt};
  rent.cells = {{-30, {}, std::nullopt, {}, {}, false},
                {0, {}, 12000000, {}, {}, false},
                {30, {}, 4500000, {}, {}, false}};
  table.rows = {ticket, rent};
  TornadoChart chart;
  chart.resize(640, chart.height());
  chart.setTable(table);

  const QRectF bar = chart.barRect(0);
  ASSERT_FALSE(bar.isEmpty());
  EXPECT_EQ(chart.hoverText(bar.center()),
            u"Giá trị trung bình mỗi đơn\n-30%: -8.000.000 đ\n+30%: 32.000.000 đ"_s);
  EXPECT_TRUE(chart.barRect(1).isEmpty());
  // The row under the first, one row height (32 px) lower.
  EXPECT_EQ(chart.hoverText(bar.center() + QPointF(0, 32)),
            u"Tiền thuê\nChưa đủ số liệu để tính."_s);
  saveScreenShot(chart, u"tornado-two-rows"_s);
}

}  // namespace

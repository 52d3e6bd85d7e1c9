/*
 * Checks the workbook CSV export. csvText quotes fields and joins rows, csvFileBytes adds a UTF-8
 * byte order mark, and the equipment and staffing row builders turn project data into plain cells
 * with Vietnamese labels.
 */
#include "domain/workbook/WorkbookCsv.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace brelmora;

// Only fields holding a comma, a quote, LF or CR are quoted, and inner quotes are doubled. Line
// breaks stay inside the quotes. Each row ends with CRLF, the last one included. Empty fields are
// left unquoted.
TEST(WorkbookCsv, QuotesOnlyFieldsThatNeedItAndEndsRowsWithCrLf) {
  const CsvRows rows = {{u"Tên"_s, u"Ghi chú"_s},
                        {u"Máy xay, loại lớn"_s, u"Nói \"ngon\""_s},
                        {u"Tủ mát"_s, u"dòng 1\ndòng 2"_s},
                        {u""_s, u"a\rb"_s}};
  EXPECT_EQ(csvText(rows),
            u"Tên,Ghi chú\r\n"
            u"\"Máy xay, loại lớn\",\"Nói \"\"ngon\"\"\"\r\n"
            u"Tủ mát,\"dòng 1\ndòng 2\"\r\n"
            u",\"a\rb\"\r\n"_s);
  // The file bytes are the UTF-8 byte order mark followed by the UTF-8 CSV text.
  const QByteArray bytes = csvFileBytes({{u"Pha chế"_s}});
  EXPECT_EQ(bytes, QByteArray("\xEF\xBB\xBF") + u"Pha chế\r\n"_s.toUtf8());
}

// The total is quantity × unit cost: 2 × 15000000 = 30000000. The supplier is written by name,
// found by id. Amounts have no grouping.
TEST(WorkbookCsv, EquipmentRowsCarryPlainAmountsLabelsAndSupplierNames) {
  Project project;
  project.suppliers = {{u"s1"_s, u"Cơ khí Hà Thành"_s, {}, {}, {}, {}, {}}};
  Equipment grinder;
  grinder.id = u"e1"_s;
  grinder.name = u"Máy xay"_s;
  grinder.category = u"COFFEE"_s;
  grinder.priority = u"MUST_HAVE"_s;
  grinder.quantity = 2;
  grinder.unitCostVnd = 15000000;
  grinder.supplierId = u"s1"_s;
  grinder.powerWatts = 350;
  grinder.needsWater = true;
  Equipment sofa;
  sofa.id = u"e2"_s;
  sofa.name = u"Sofa"_s;
  sofa.supplierId = u"gone"_s;  // a dangling reference names nobody
  project.equipment = {grinder, sofa};

  const CsvRows rows = equipmentCsvRows(project);
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0].first(), u"Tên thiết bị"_s);
  EXPECT_EQ(rows[1], (QStringList{u"Máy xay"_s, u"Pha chế cà phê"_s, u"Phải có"_s, u"2"_s,
                                  u"15000000"_s, u"30000000"_s, u"Cơ khí Hà Thành"_s, u"350"_s,
                                  u"Có"_s, u"Không"_s, u""_s}));
  // Defaults give the fallback category and priority labels and quantity 1. An unknown cost leaves
  // both unit and total empty, and a dangling supplier id gives an empty name.
  EXPECT_EQ(rows[2], (QStringList{u"Sofa"_s, u"Khác"_s, u"Nên có"_s, u"1"_s, u""_s, u""_s, u""_s,
                                  u""_s, u"Không"_s, u"Không"_s, u""_s}));
}

// A monthly rate is the monthly pay. An hourly rate is multiplied by hours: 25000 × 120.5 =
// 3012500, times a headcount of 3 gives 9037500. With no hours, the hours, monthly and total cells
// stay empty. Hours are written with a dot decimal.
TEST(WorkbookCsv, StaffingRowsWorkOutMonthlyPayOnlyWhenItIsKnown) {
  Project project;
  project.staffing.positions = {
      {u"p1"_s, u"BARISTA"_s, u"Pha chế"_s, 2, u"MONTHLY"_s, 6000000, std::nullopt, std::nullopt},
      {u"p2"_s, u"SERVER"_s, u"Phục vụ"_s, 3, u"HOURLY"_s, 25000, 120.5, u"ca tối"_s},
      {u"p3"_s, u"CLEANER"_s, u"Tạp vụ"_s, 1, u"HOURLY"_s, 20000, std::nullopt, std::nullopt}};
  const CsvRows rows = staffingCsvRows(project);
  ASSERT_EQ(rows.size(), 4);
  EXPECT_EQ(rows[1], (QStringList{u"Pha chế"_s, u"Pha chế"_s, u"2"_s, u"Theo tháng"_s, u"6000000"_s,
                                  u""_s, u"6000000"_s, u"12000000"_s, u""_s}));
  EXPECT_EQ(rows[2], (QStringList{u"Phục vụ"_s, u"Phục vụ"_s, u"3"_s, u"Theo giờ"_s, u"25000"_s,
                                  u"120.5"_s, u"3012500"_s, u"9037500"_s, u"ca tối"_s}));
  EXPECT_EQ(rows[3], (QStringList{u"Tạp vụ"_s, u"Tạp vụ"_s, u"1"_s, u"Theo giờ"_s, u"20000"_s,
                                  u""_s, u""_s, u""_s, u""_s}));
}

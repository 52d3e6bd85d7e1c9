/*
 * Checks the pure text helpers behind the site pages: parsing typed coordinates and competitor
 * distances into a value or an error message, and formatting coordinates, competitor details, card
 * lines, project facts and metric summaries. Each helper is called straight on a hand-built Site,
 * Competitor or metric struct. The expected strings pin the Vietnamese number style, with dot
 * grouping and a comma decimal.
 */
#include "domain/project/Project.h"
#include "domain/sites/SiteDetailText.h"
#include "domain/sites/SiteListText.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

// Blank input yields neither a value nor an error. One separator, dot or comma, is the decimal
// point. Seven decimals, as in 21.0285111, get their own message. Every malformed shape shares a
// single message: two separators, a bare leading or trailing separator, a double minus, a degree
// sign or an exponent.
TEST(SitePageText, CoordinatesTakeEitherSeparatorAndAtMostSixDecimals) {
  const QString notADegree = u"Nhập độ thập phân, ví dụ 21,028511"_s;
  const struct {
    QString typed;
    std::optional<double> value;
    QString error;
  } cases[] = {
      {u""_s, std::nullopt, {}},
      {u"  "_s, std::nullopt, {}},
      {u"21.028511"_s, 21.028511, {}},
      {u"21,028511"_s, 21.028511, {}},
      // A single separator is always the decimal point, never digit grouping.
      {u"105.804"_s, 105.804, {}},
      {u"-33,5"_s, -33.5, {}},
      {u" 90 "_s, 90, {}},
      {u"-0"_s, 0, {}},
      {u"21.0285111"_s, std::nullopt, u"Tối đa 6 chữ số thập phân"_s},
      {u"1.000.000"_s, std::nullopt, notADegree},
      {u"21."_s, std::nullopt, notADegree},
      {u",5"_s, std::nullopt, notADegree},
      {u"--1"_s, std::nullopt, notADegree},
      {u"21°"_s, std::nullopt, notADegree},
      {u"1e2"_s, std::nullopt, notADegree},
  };
  for (const auto& c : cases) {
    const NumberInput input = parseCoordinateInput(c.typed);
    EXPECT_EQ(input.value, c.value) << c.typed.toStdString();
    EXPECT_EQ(input.error, c.error) << c.typed.toStdString();
  }
  // EXPECT_EQ above cannot catch a negative zero, because -0.0 == 0.0 compares equal, so the sign
  // bit of the parsed "-0" is checked on its own.
  const std::optional<double> negativeZero = parseCoordinateInput(u"-0"_s).value;
  ASSERT_TRUE(negativeZero);
  EXPECT_FALSE(std::signbit(*negativeZero));
}

// Absent coordinates give an empty string. Values use a comma decimal and drop trailing zeros, so
// 90 shows as "90".
TEST(SitePageText, CoordinatesShowEveryStoredDecimal) {
  EXPECT_EQ(coordinateText(std::nullopt), QString());
  EXPECT_EQ(coordinateText(21.028511), u"21,028511"_s);
  EXPECT_EQ(coordinateText(-105.5), u"-105,5"_s);
  EXPECT_EQ(coordinateText(90), u"90"_s);
  // An imported value with more decimals than the entry takes is shown whole, not in exponent.
  EXPECT_EQ(coordinateText(0.00000012), u"0,00000012"_s);
  // The displayed text parses back to the same double, so a coordinate shown in the editor
  // survives being re-entered unchanged.
  EXPECT_EQ(parseCoordinateInput(coordinateText(21.028511)).value, 21.028511);
}

// Zero is accepted as a distance. Negative numbers, text and "inf" all fall into the same refusal,
// while blank means no distance at all.
TEST(SitePageText, CompetitorDistanceIsBlankOrANonNegativeNumber) {
  const QString refused = u"Khoảng cách phải là số mét không âm."_s;
  const struct {
    QString typed;
    std::optional<double> value;
    QString error;
  } cases[] = {
      {u"  "_s, std::nullopt, {}},
      {u"120"_s, 120, {}},
      {u" 80,5 "_s, 80.5, {}},
      {u"80.5"_s, 80.5, {}},
      {u"0"_s, 0, {}},
      {u"-5"_s, std::nullopt, refused},
      {u"abc"_s, std::nullopt, refused},
      {u"inf"_s, std::nullopt, refused},
  };
  for (const auto& c : cases) {
    const NumberInput input = parseCompetitorDistance(c.typed);
    EXPECT_EQ(input.value, c.value) << c.typed.toStdString();
    EXPECT_EQ(input.error, c.error) << c.typed.toStdString();
  }
}

// With only a name and type set, the list holds just the source label used for an unset
// provenance. Once more is known, the order is distance, then price note, then source; 1250.5 is
// shown as "1.250,5 m".
TEST(SitePageText, CompetitorDetailsListWhatIsKnownThenTheSource) {
  Competitor c;
  c.name = u"Cà Phê Mộc"_s;
  c.type = u"TRADITIONAL"_s;
  EXPECT_EQ(competitorDetails(c), QStringList{u"Quan sát thực tế"_s});
  c.distanceM = 1250.5;
  c.priceNote = u"35–55k"_s;
  c.provenance = u"ESTIMATE"_s;
  EXPECT_EQ(competitorDetails(c), (QStringList{u"1.250,5 m"_s, u"35–55k"_s, u"Ước tính"_s}));
}

// Each key maps to one Site field. An unset field reads back as nullopt, and a written 42 reads
// back as 42.0 whatever the field's type.
TEST(SitePageText, FiguresReadAndWriteTheSitesFields) {
  Site site;
  for (const QString& key :
       {u"rentVnd"_s, u"depositVnd"_s, u"floorAreaM2"_s, u"usableAreaM2"_s, u"frontageM"_s,
        u"floors"_s, u"estimatedSeats"_s, u"parkingCapacity"_s}) {
    EXPECT_EQ(siteFigure(site, key), std::nullopt) << key.toStdString();
    setSiteFigure(site, key, 42);
    EXPECT_EQ(siteFigure(site, key), 42.0) << key.toStdString();
  }
  // Reading the fields directly shows that the key reached the named member and not some other
  // one.
  EXPECT_EQ(site.rentVnd, 42);
  EXPECT_EQ(site.parkingCapacity, 42);
  setSiteFigure(site, u"usableAreaM2", 12.5);
  EXPECT_EQ(site.usableAreaM2, 12.5);
  // Writing nullopt clears the field rather than leaving the old value.
  setSiteFigure(site, u"rentVnd", std::nullopt);
  EXPECT_EQ(site.rentVnd, std::nullopt);
}

// With no address or area, the address line falls back to a placeholder. An area alone is shown by
// itself, and an address is joined to the area with ", ". The area text uses the floor area until
// a usable area is set.
TEST(SitePageText, CardTextsOfASite) {
  Site site;
  EXPECT_EQ(siteAddressLine(site), u"Chưa có địa chỉ"_s);
  EXPECT_EQ(siteAreaText(site), u"Chưa biết"_s);
  site.area = u"Cầu Giấy"_s;
  EXPECT_EQ(siteAddressLine(site), u"Cầu Giấy"_s);
  site.address = u"45 Trần Duy Hưng"_s;
  EXPECT_EQ(siteAddressLine(site), u"45 Trần Duy Hưng, Cầu Giấy"_s);
  site.floorAreaM2 = 60;
  EXPECT_EQ(siteAreaText(site), u"60 m²"_s);
  // The usable area wins even at 0: it is known.
  site.usableAreaM2 = 0;
  EXPECT_EQ(siteAreaText(site), u"0 m²"_s);
}

// The facts form a fixed list of five labels in a fixed order, and unknown values show the
// placeholder. A field named in fieldProvenance gets its source appended after " · ", as rent and
// floors do here, while frontage has none.
TEST(SitePageText, ProjectFactsCarryTheirSource) {
  Site site;
  site.rentVnd = 12000000;
  site.frontageM = 4.5;
  site.floors = 3;
  site.fieldProvenance = {{u"rentVnd"_s, u"VERIFIED"_s}, {u"floors"_s, u"ESTIMATE"_s}};
  const QList<SiteFact> facts = siteProjectFacts(site);
  const QList<SiteFact> expected = {
      {u"Tiền thuê/tháng"_s, u"12.000.000 đ · Đã xác minh"_s},
      {u"Tiền cọc"_s, u"Chưa biết"_s},
      {u"Số tầng"_s, u"3 · Ước tính"_s},
      {u"Mặt tiền"_s, u"4,5 m"_s},
      {u"Chỗ ngồi"_s, u"Chưa biết"_s},
  };
  // Asserting the sizes first keeps expected[i] in range inside the loop.
  ASSERT_EQ(facts.size(), expected.size());
  for (qsizetype i = 0; i < facts.size(); ++i) {
    EXPECT_EQ(facts[i].label, expected[i].label);
    EXPECT_EQ(facts[i].value, expected[i].value) << expected[i].label.toStdString();
  }
}

// Rent per m² names its basis in the suffix. The break-even long text tells the missing-inputs
// case apart from NO_BREAK_EVEN, but both give the same short text. Only REACHABLE shows orders
// per day. Payback uses a comma decimal, and evidence shows its first two numbers as "7/12".
TEST(SitePageText, MetricTexts) {
  RentPerM2 rent;
  EXPECT_EQ(rentPerM2Text(rent), u"Chưa biết"_s);
  rent.value = 200000;
  rent.basis = u"FLOOR_AREA"_s;
  EXPECT_EQ(rentPerM2Text(rent), u"200.000 đ (theo diện tích sàn)"_s);
  rent.basis = u"USABLE_AREA"_s;
  EXPECT_EQ(rentPerM2Text(rent), u"200.000 đ (theo diện tích sử dụng)"_s);

  SiteBreakEven breakEven;
  EXPECT_EQ(siteBreakEvenText(breakEven), u"Cần tiền thuê và phần Tài chính"_s);
  EXPECT_EQ(siteBreakEvenShort(breakEven), u"Chưa tính được"_s);
  breakEven.status = u"NO_BREAK_EVEN"_s;
  breakEven.fixedCostsVnd = 50000000;
  EXPECT_EQ(siteBreakEvenText(breakEven), u"Không có với giả định hiện tại"_s);
  EXPECT_EQ(siteBreakEvenShort(breakEven), u"Chưa tính được"_s);
  breakEven.status = u"REACHABLE"_s;
  breakEven.ordersPerDay = 84;
  EXPECT_EQ(siteBreakEvenText(breakEven), u"84 đơn/ngày"_s);
  EXPECT_EQ(siteBreakEvenShort(breakEven), u"84 đơn/ngày"_s);

  EXPECT_EQ(paybackText(std::nullopt), u"Chưa tính được"_s);
  EXPECT_EQ(paybackText(12.5), u"12,5 tháng"_s);
  EXPECT_EQ(siteEvidenceCount({7, 12, {}}), u"7/12"_s);
}

}  // namespace

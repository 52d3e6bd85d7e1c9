/*
 * Tests competitor name folding and merging, then compareSites. compareSites lays sites side by
 * side as rows in the order of comparisonRows(), each row holding one cell per site with a value,
 * an optional detail and an optional source. comparisonCellText turns a cell into display text:
 * unknown values get an unknown phrase, while known zeros print as 0.
 */
#include "domain/sites/Competitors.h"
#include "domain/sites/SiteComparison.h"

#include "FinanceTestSupport.h"
#include "SitesTestSupport.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace brelmora;
using namespace brelmora::testing;

namespace {

QStringList ids(const QList<Competitor>& list) {
  QStringList out;
  for (const auto& c : list)
    out.append(c.id);
  return out;
}

// Finds a row by key and throws when the key is absent, so a missing row fails the test instead of
// returning a bad reference.
const ComparisonRow& row(const SiteComparison& comparison, const QString& key) {
  for (const auto& r : comparison.rows) {
    if (r.key == key) return r;
  }
  throw std::runtime_error("no such row");
}

}  // namespace

TEST(Competitors, NamesFoldToPlainLowerCaseWords) {
  // Folding drops diacritics including đ, lowercases, turns runs of punctuation and spaces into
  // one space, and trims. A name with no letters or digits folds to empty.
  const std::pair<QString, QString> cases[] = {
      {u"Cà Phê Mộc"_s, u"ca phe moc"_s},
      {u"  ĐẬU   Đen -- Coffee!! "_s, u"dau den coffee"_s},
      {u"Cộng Cà phê (Tràng Tiền) 2"_s, u"cong ca phe trang tien 2"_s},
      {u"Phở & Trà"_s, u"pho tra"_s},
      {u"☕"_s, QString()},
  };
  for (const auto& [name, folded] : cases)
    EXPECT_EQ(foldCompetitorName(name), folded) << name.toStdString();
}

TEST(Competitors, MergeKeepsTheFirstOfTheSameShop) {
  // Hoan Kiem Lake, and points about 40 m and 80 m north of it.
  const double lat = 21.0285;
  const double lon = 105.8542;
  // 6 371 000 m × π / 180 ≈ 111 194.9 m per degree of latitude, so 40 × metre is about 40 m to the
  // north.
  const double metre = 1.0 / 111194.9;  // degrees of latitude per metre on the 6 371 km sphere
  EXPECT_NEAR(equirectangularDistanceM(lat, lon, lat + 40 * metre, lon), 40, 0.01);

  const QList<Competitor> noCoordinates = {competitor(u"a"_s, u"ca phe moc"_s),
                                           competitor(u"b"_s, u"Cà Phê Mộc"_s)};
  // Both names fold to "ca phe moc" and neither has coordinates, so they count as one shop and the
  // first is kept.
  EXPECT_EQ(ids(mergeCompetitors(noCoordinates)), QStringList{u"a"_s});

  // With the same folded name, 40 m apart still merges while 80 m apart keeps both, so the
  // distance limit lies between the two.
  EXPECT_EQ(ids(mergeCompetitors({competitor(u"a"_s, u"Mộc"_s, lat, lon),
                                  competitor(u"b"_s, u"Moc"_s, lat + 40 * metre, lon)})),
            QStringList{u"a"_s});
  EXPECT_EQ(ids(mergeCompetitors({competitor(u"a"_s, u"Mộc"_s, lat, lon),
                                  competitor(u"b"_s, u"Moc"_s, lat + 80 * metre, lon)})),
            QStringList({u"a"_s, u"b"_s}));
  // One side without coordinates is the same shop whatever the other's position.
  EXPECT_EQ(ids(mergeCompetitors({competitor(u"a"_s, u"Mộc"_s, lat, lon),
                                  competitor(u"b"_s, u"Moc"_s, std::nullopt, lon)})),
            QStringList{u"a"_s});

  // The same outside id is the same shop under any name; empty ids match nothing.
  Competitor x = competitor(u"x"_s, u"Highlands"_s, lat, lon);
  Competitor y = competitor(u"y"_s, u"Highlands Coffee Bà Triệu"_s, lat + 1, lon);
  x.externalId = y.externalId = u"osm:42"_s;
  // A matching externalId merges the two even though the names differ and they lie a degree of
  // latitude apart.
  EXPECT_EQ(ids(mergeCompetitors({x, y})), QStringList{u"x"_s});
  x.externalId = y.externalId = QString();
  EXPECT_EQ(ids(mergeCompetitors({x, y})), QStringList({u"x"_s, u"y"_s}));
}

TEST(SiteComparison, RowsFollowTheSitesAndShowUnknownsAsUnknown) {
  // No sites, or five sites, return a reason instead of rows.
  EXPECT_EQ(compareSites({}, nullptr).reason, u"NO_SITES"_s);
  const Site spare = namedSite(u"x"_s);
  EXPECT_EQ(compareSites({&spare, &spare, &spare, &spare, &spare}, nullptr).reason,
            u"TOO_MANY_SITES"_s);

  Site filled = namedSite(u"a"_s);
  filled.rentVnd = 20000000;
  filled.usableAreaM2 = 0;
  filled.floorAreaM2 = 50;
  filled.estimatedSeats = 40;
  filled.fieldProvenance = {{u"rentVnd"_s, u"VERIFIED"_s},
                            {u"usableAreaM2"_s, u"OBSERVED"_s},
                            {u"floorAreaM2"_s, u"OBSERVED"_s}};
  filled.trafficSessions = {trafficSession(u"t"_s, u"WEEKDAY"_s, 30, {125, 10, 0})};
  filled.competitors = {competitor(u"c"_s, u"Mộc"_s)};
  filled.lease.ownershipVerified = true;
  Site empty = namedSite(u"b"_s);
  empty.parkingCapacity = 0;  // known 0 is shown, with no source when unclassified
  Site losing = namedSite(u"c"_s);
  losing.rentVnd = 90000000;
  losing.lease.renovationAllowed = false;

  const FinanceInputs inputs = workedExample();
  const SiteComparison comparison = compareSites({&filled, &empty, &losing}, &inputs);
  ASSERT_TRUE(comparison.ok);
  ASSERT_EQ(comparison.rows.size(), comparisonRows().size());
  for (qsizetype i = 0; i < comparison.rows.size(); ++i)
    EXPECT_EQ(comparison.rows[i].key, comparisonRows().entries()[i].code);

  const auto& area = row(comparison, u"area"_s).cells;
  EXPECT_EQ(area[0].value, 0);
  EXPECT_EQ(area[0].detail, u"usable"_s);
  EXPECT_EQ(comparisonCellText(u"area", area[0]), u"0 (sử dụng)"_s);
  // Usable area 0 is known but unusable as a basis, so rent per m² uses the 50 m² floor: 20 000
  // 000 / 50 = 400 000. It is sourced OBSERVED, the weaker of VERIFIED rent and OBSERVED floor.
  EXPECT_EQ(row(comparison, u"rentPerM2"_s).cells[0].value, 400000);  // on the 50 m² floor
  EXPECT_EQ(row(comparison, u"rentPerM2"_s).cells[0].provenance, u"OBSERVED"_s);
  // Money is shown with dots as thousand separators and a trailing đ.
  EXPECT_EQ(comparisonCellText(u"rent", row(comparison, u"rent"_s).cells[0]), u"20.000.000 đ"_s);

  const auto& pedestrians = row(comparison, u"weekdayPedestrians"_s).cells;
  // 125 pedestrians in a 30-minute weekday session give 250 an hour.
  EXPECT_EQ(pedestrians[0].value, 250);
  EXPECT_EQ(pedestrians[0].provenance, u"OBSERVED"_s);
  EXPECT_EQ(pedestrians[1].value, std::nullopt);
  EXPECT_EQ(pedestrians[1].provenance, std::nullopt);
  EXPECT_EQ(comparisonCellText(u"weekdayPedestrians", pedestrians[1]), u"Chưa biết"_s);
  // A site with no competitor entries shows unknown, not 0.
  EXPECT_EQ(row(comparison, u"competitors"_s).cells[1].value, std::nullopt);

  const auto& parking = row(comparison, u"parking"_s).cells;
  EXPECT_EQ(parking[1].value, 0);
  EXPECT_EQ(parking[1].provenance, std::nullopt);
  EXPECT_EQ(comparisonCellText(u"parking", parking[1]), u"0"_s);

  const auto& breakEven = row(comparison, u"breakEvenPerDay"_s).cells;
  EXPECT_EQ(breakEven[0].provenance, u"ESTIMATE"_s);
  EXPECT_EQ(comparisonCellText(u"breakEvenPerDay", breakEven[1]), u"Chưa biết"_s);  // no rent
  FinanceInputs loss = inputs;
  loss.cogsPerOrderVnd = 40000;  // every order loses money
  const SiteComparison losingPlan = compareSites({&losing}, &loss);
  const ComparisonCell none = row(losingPlan, u"breakEvenPerDay"_s).cells[0];
  // When every order loses money there is no break-even at all. The cell has detail none and no
  // source, and its text differs from the unknown text.
  EXPECT_EQ(none.detail, u"none"_s);
  EXPECT_EQ(none.provenance, std::nullopt);
  EXPECT_EQ(comparisonCellText(u"breakEvenPerDay", none), u"Không có"_s);

  const auto& evidence = row(comparison, u"evidence"_s).cells;
  EXPECT_EQ(comparisonCellText(u"evidence", evidence[0]), u"6/12"_s);
  const auto& risks = row(comparison, u"risks"_s).cells;
  EXPECT_EQ(comparisonCellText(u"risks", risks[0]), u"Không có"_s);
  // The losing site has two risks; the cell counts them, and its detail joins their messages with
  // newlines.
  EXPECT_EQ(risks[2].value, 2);
  EXPECT_EQ(risks[2].detail, comparison.metrics[2].risks[0].message + u'\n' +
                                 comparison.metrics[2].risks[1].message);
}

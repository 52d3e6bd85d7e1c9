/*
 * Tests siteMetrics, which derives per-site figures from a Site and, optionally, the finance plan.
 * These are rent per square metre and per seat, pooled traffic per hour, break-even and payback
 * with the site's rent in place of the plan's rents, an evidence count and a list of risks. Each
 * derived value carries the weakest source among the fields it uses, and unknown inputs give
 * unknown results rather than zeros.
 */
#include "domain/sites/SiteMetrics.h"

#include "FinanceTestSupport.h"
#include "SitesTestSupport.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace brelmora;
using namespace brelmora::testing;

namespace {

QStringList riskCodes(const SiteMetrics& metrics) {
  QStringList codes;
  for (const auto& risk : metrics.risks)
    codes.append(risk.code);
  return codes;
}

}  // namespace

TEST(SiteMetrics, RentPerSquareMetreAndSeatTakeTheirBasisAndWeakestSource) {
  struct Case {
    const char* name;
    std::optional<qint64> rent;
    std::optional<double> usable, floor;
    std::optional<qint64> seats;
    std::optional<double> perM2;
    std::optional<QString> basis;
    std::optional<double> perSeat;
  };
  // Traced: with usable area 0, 12 000 000 / 60 = 200 000 per m², and over 40 seats that is 300
  // 000 per seat. Usable 50 wins over floor 60, giving 240 000. Zero seats and no area leave
  // values missing instead of dividing by zero, and 5 / 2 = 2.5 rounds to 3.
  const Case cases[] = {
      {"usable 0 falls back to the floor area", 12000000, 0, 60, 40, 200000, u"FLOOR_AREA"_s,
       300000},
      {"usable area first", 12000000, 50, 60, std::nullopt, 240000, u"USABLE_AREA"_s, std::nullopt},
      {"no area", 12000000, 0, std::nullopt, 0, std::nullopt, std::nullopt, std::nullopt},
      {"no rent", std::nullopt, 50, 60, 40, std::nullopt, std::nullopt, std::nullopt},
      {"exact division", 1000, 8, std::nullopt, 8, 125, u"USABLE_AREA"_s, 125},
      {"a half rounds up", 5, 2, std::nullopt, 2, 3, u"USABLE_AREA"_s, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Site site = namedSite(u"s"_s);
    site.rentVnd = c.rent;
    site.usableAreaM2 = c.usable;
    site.floorAreaM2 = c.floor;
    site.estimatedSeats = c.seats;
    const SiteMetrics metrics = siteMetrics(site, nullptr);
    EXPECT_EQ(metrics.rentPerM2.value, c.perM2);
    EXPECT_EQ(metrics.rentPerM2.basis, c.basis);
    EXPECT_EQ(metrics.rentPerSeat.value, c.perSeat);
    // Nothing is classified, so no value carries a source.
    EXPECT_EQ(metrics.rentPerM2.provenance, std::nullopt);
  }

  Site site = namedSite(u"s"_s);
  site.rentVnd = 12000000;
  site.floorAreaM2 = 60;
  site.estimatedSeats = 30;
  site.fieldProvenance = {{u"rentVnd"_s, u"VERIFIED"_s}, {u"floorAreaM2"_s, u"ESTIMATE"_s}};
  SiteMetrics metrics = siteMetrics(site, nullptr);
  // VERIFIED rent with ESTIMATE floor area gives ESTIMATE.
  EXPECT_EQ(metrics.rentPerM2.provenance, u"ESTIMATE"_s);
  EXPECT_EQ(metrics.rentPerSeat.provenance, std::nullopt);  // seats unclassified
  site.fieldProvenance.append({u"estimatedSeats"_s, u"OBSERVED"_s});
  EXPECT_EQ(siteMetrics(site, nullptr).rentPerSeat.provenance, u"OBSERVED"_s);

  // An empty list counts as VERIFIED, and any unclassified source makes the result unknown.
  EXPECT_EQ(weakestProvenance({}), u"VERIFIED"_s);
  EXPECT_EQ(weakestProvenance({u"ASSUMPTION"_s, u"OBSERVED"_s}), u"ASSUMPTION"_s);
  EXPECT_EQ(weakestProvenance({u"VERIFIED"_s, std::nullopt}), std::nullopt);
}

TEST(SiteMetrics, TrafficPoolsTheCountedMinutesOfEachDayType) {
  const QList<TrafficSession> sessions = {
      trafficSession(u"a"_s, u"WEEKDAY"_s, 30, {125, 300, 7}),
      trafficSession(u"b"_s, u"WEEKDAY"_s, 0, {1000, 1000, 1000}),  // saved right after start
      trafficSession(u"c"_s, u"WEEKEND"_s, 20, {10, 1, 0}),
      trafficSession(u"d"_s, u"WEEKEND"_s, 20.5, {11, 0, 1}),
  };
  // Session b has 0 minutes and is skipped. Weekday: 125·60/30 = 250, 300 → 600, 7 → 14. The
  // weekend sessions pool minutes (20 + 20.5 = 40.5) and counts (10 + 11 = 21 pedestrians) before
  // dividing, and the result is rounded to whole numbers.
  const TrafficSummary summary = trafficSummary(sessions);
  ASSERT_TRUE(summary.weekday);
  EXPECT_EQ(summary.weekday->sessions, 1);
  EXPECT_EQ(summary.weekday->minutes, 30);
  EXPECT_EQ(summary.weekday->perHour.pedestrian, 250);
  EXPECT_EQ(summary.weekday->perHour.motorbike, 600);
  EXPECT_EQ(summary.weekday->perHour.car, 14);
  ASSERT_TRUE(summary.weekend);
  EXPECT_EQ(summary.weekend->sessions, 2);
  EXPECT_EQ(summary.weekend->minutes, 40.5);
  EXPECT_EQ(summary.weekend->perHour.pedestrian, 31);  // 21 · 60 / 40.5 = 31.1
  EXPECT_EQ(summary.weekend->perHour.car, 1);          // 1.48
  EXPECT_EQ(summary.weekend->provenance, u"OBSERVED"_s);

  // With only the zero-minute session there is no weekday summary.
  EXPECT_FALSE(trafficSummary({sessions[1]}).weekday);
}

TEST(SiteMetrics, BreakEvenAndPaybackUseThisSitesRentInPlaceOfEveryPlannedRent) {
  FinanceInputs inputs = workedExample();  // rent 25 M + payroll 30 M, 22 462 đ per order
  inputs.fixedCosts.append(fixedCost(u"rent2"_s, u"RENT"_s, 10000000));
  // withSiteRent drops every RENT entry, here both the 25 M rent and rent2. It keeps the rest in
  // order and appends site-rent with the given amount.
  const FinanceInputs substituted = withSiteRent(inputs, 20000000);
  ASSERT_EQ(substituted.fixedCosts.size(), 2);
  EXPECT_EQ(substituted.fixedCosts[0].category, u"PAYROLL"_s);
  EXPECT_EQ(substituted.fixedCosts[1].id, u"site-rent"_s);
  EXPECT_EQ(substituted.fixedCosts[1].label, u"Tiền thuê mặt bằng"_s);
  EXPECT_EQ(substituted.fixedCosts[1].amountVnd, 20000000);

  Site site = namedSite(u"s"_s);
  site.rentVnd = 20000000;
  const SiteMetrics metrics = siteMetrics(site, &inputs);
  const auto expected = computeBreakEven(substituted);
  ASSERT_TRUE(expected.ok());
  EXPECT_EQ(metrics.breakEven.status, u"REACHABLE"_s);
  // 20 M site rent plus 30 M payroll.
  EXPECT_EQ(metrics.breakEven.fixedCostsVnd, 50000000);
  EXPECT_EQ(metrics.breakEven.ordersPerDay, expected.value->ordersPerDay);

  // Without rent, or without a computable plan, break-even stays unknown and raises nothing.
  EXPECT_EQ(siteMetrics(namedSite(u"x"_s), &inputs).breakEven.status, u"UNKNOWN"_s);
  FinanceInputs missing = inputs;
  missing.averageTicketVnd.reset();
  // The third argument supplies the spend used for payback; without an average ticket, neither
  // break-even nor payback is known.
  const SiteMetrics unknown = siteMetrics(site, &missing, {1000000});
  EXPECT_EQ(unknown.breakEven.status, u"UNKNOWN"_s);
  EXPECT_EQ(unknown.paybackMonths, std::nullopt);

  FinanceInputs losing = inputs;
  losing.cogsPerOrderVnd = 60000;
  // At 60 000 cost per order no order count covers fixed costs. The status and a NO_BREAK_EVEN
  // risk say so, while the fixed costs are still reported.
  const SiteMetrics noBreakEven = siteMetrics(site, &losing, {1000000});
  EXPECT_EQ(noBreakEven.breakEven.status, u"NO_BREAK_EVEN"_s);
  EXPECT_EQ(noBreakEven.breakEven.ordersPerDay, std::nullopt);
  EXPECT_EQ(noBreakEven.breakEven.fixedCostsVnd, 50000000);
  EXPECT_TRUE(riskCodes(noBreakEven).contains(u"NO_BREAK_EVEN"_s));
  EXPECT_EQ(noBreakEven.paybackMonths, std::nullopt);
}

TEST(SiteMetrics, PaybackAgainstTheLeaseTermIsExactToATenthOfAMonth) {
  // Worked example at 100 orders a day with the site's 25 M rent: 12 386 000 đ profit a month.
  const FinanceInputs inputs = workedExample();
  Site site = namedSite(u"s"_s);
  site.rentVnd = 25000000;
  site.lease.termMonths = 24;
  site.lease.ownershipVerified = true;
  struct Case {
    std::optional<double> spend;
    std::optional<double> payback;
    bool risk;
  };
  // 297 264 000 / 12 386 000 = 24 exactly. One đồng more gives just over 24, which rounds up to
  // 24.1, exceeds the 24-month lease and raises the risk. A zero or missing spend gives no
  // payback.
  const Case cases[] = {
      {297264000, 24.0, false},  // exactly 24 months
      {297264001, 24.1, true},   // one đồng more rounds up
      {12386000 * 12.5, 12.5, false}, {0, std::nullopt, false}, {std::nullopt, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spend.value_or(-1));
    const SiteMetrics metrics = siteMetrics(site, &inputs, {c.spend});
    EXPECT_EQ(metrics.paybackMonths, c.payback);
    EXPECT_EQ(riskCodes(metrics).contains(u"LEASE_SHORTER_THAN_PAYBACK"_s), c.risk);
  }
  const SiteMetrics shortLease = siteMetrics(site, &inputs, {297264001});
  // The message prints the payback with a decimal comma.
  EXPECT_EQ(shortLease.risks.last().message,
            u"Thời hạn thuê 24 tháng ngắn hơn thời gian ước tính hoàn vốn 24,1 tháng."_s);

  FinanceInputs thin = inputs;
  thin.ordersPerDay = 20;  // below break-even: no profit, no payback
  EXPECT_EQ(siteMetrics(site, &thin, {297264000}).paybackMonths, std::nullopt);
}

TEST(SiteMetrics, EvidenceAndRisksOfANewAndAFilledSite) {
  Site site = namedSite(u"s"_s);
  SiteMetrics fresh = siteMetrics(site, nullptr);
  EXPECT_EQ(fresh.evidence.completed, 0);
  // Twelve evidence items exist. A new site completes none of them, and its only risk is
  // unverified ownership.
  EXPECT_EQ(fresh.evidence.total, 12);
  EXPECT_EQ(fresh.evidence.missing.size(), 12);
  ASSERT_EQ(fresh.risks.size(), 1);
  EXPECT_EQ(fresh.risks[0].code, u"OWNERSHIP_NOT_VERIFIED"_s);
  EXPECT_EQ(fresh.risks[0].message,
            u"Chưa xem giấy tờ chứng minh người cho thuê có quyền cho thuê."_s);

  site.usableAreaM2 = 0;  // 0 is known
  site.estimatedSeats = 0;
  site.lease.depositMonths = 2;
  site.parkingNotes = u"  "_s;  // blank notes say nothing
  site.inspection = {{u"WATER_SUPPLY"_s, {u"OK"_s, std::nullopt}}};
  site.lease.termMonths = 36;
  site.trafficSessions = {trafficSession(u"t"_s, u"WEEKEND"_s, 15, {3, 0, 0})};
  SiteMetrics some = siteMetrics(site, nullptr);
  // Eight of the twelve stay missing, listed in a fixed order, so four count as done; blank
  // parking notes do not count.
  EXPECT_EQ(some.evidence.completed, 4);
  EXPECT_EQ(some.evidence.missing,
            QStringList({u"RENT"_s, u"PARKING"_s, u"WEEKDAY_TRAFFIC"_s, u"ELECTRICITY"_s,
                         u"WATER_DRAINAGE"_s, u"LEASE_TERMS"_s, u"OWNERSHIP"_s, u"COMPETITORS"_s}));
  // Zero seats give no rent per seat.
  EXPECT_EQ(some.rentPerSeat.value, std::nullopt);

  // Issues are listed in the order they were recorded; re-recording moves one to the end.
  site.inspection = {{u"ELECTRICITY"_s, {u"ISSUE"_s, u"Chỉ có điện 1 pha"_s}},
                     {u"STORAGE"_s, {u"ISSUE"_s, std::nullopt}}};
  site.lease.renovationAllowed = false;
  SiteMetrics risky = siteMetrics(site, nullptr);
  // Inspection issues come first in recorded order, with a note appended after a colon, then
  // unverified ownership, then the renovation ban.
  ASSERT_EQ(risky.risks.size(), 4);
  EXPECT_EQ(risky.risks[0].message, u"Kiểm tra điện có vấn đề: Chỉ có điện 1 pha."_s);
  EXPECT_EQ(risky.risks[1].message, u"Kiểm tra kho có vấn đề."_s);
  EXPECT_EQ(risky.risks[2].code, u"OWNERSHIP_NOT_VERIFIED"_s);
  EXPECT_EQ(risky.risks[3].message, u"Hợp đồng không cho phép cải tạo."_s);
  site.inspection.removeFirst();
  site.inspection.append({u"ELECTRICITY"_s, {u"ISSUE"_s, std::nullopt}});
  // Once re-recorded, electricity follows storage, so the storage issue leads.
  EXPECT_EQ(siteMetrics(site, nullptr).risks[0].message, u"Kiểm tra kho có vấn đề."_s);
}

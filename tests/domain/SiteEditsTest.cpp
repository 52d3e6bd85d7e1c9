/*
 * Tests the site edit operations, each of which takes its arguments and returns a function from
 * Project to Project, so edits chain as p = edit(...)(p). It covers which site stays active as
 * sites come and go, and how inspection records, field sources, traffic sessions and competitors
 * are replaced or merged. It also checks which site the gate rules read when they judge pre-lease
 * items.
 */
#include "domain/gates/GateRules.h"
#include "domain/sites/SiteEdits.h"

#include "GateTestSupport.h"
#include "SitesTestSupport.h"

#include <gtest/gtest.h>

using namespace brelmora;
using namespace brelmora::testing;

namespace {

QStringList siteIds(const Project& project) {
  QStringList ids;
  for (const auto& site : project.sites)
    ids.append(site.id);
  return ids;
}

QStringList inspectionKeys(const Site& site) {
  QStringList keys;
  for (const auto& entry : site.inspection)
    keys.append(entry.first);
  return keys;
}

// Looks up the gate rule for an item id and runs it on a context built from the project.
RuleOutcome rule(const Project& project, const char* itemId) {
  return gateRules().at(QString::fromLatin1(itemId))(GateRuleContext(project));
}

}  // namespace

TEST(SiteEdits, TheActiveSiteIsHandedOnWhenSitesComeAndGo) {
  Project p = bareProject();
  // The name is trimmed; the first site added becomes active, and later additions leave the active
  // site alone.
  p = addSite(u"a"_s, u"  45 Trần Duy Hưng "_s)(p);
  EXPECT_EQ(p.sites[0].name, u"45 Trần Duy Hưng"_s);
  EXPECT_EQ(p.activeSiteId, u"a"_s);
  p = addSite(u"b"_s, u"B"_s)(p);
  p = addSite(u"c"_s, u"C"_s)(p);
  EXPECT_EQ(p.activeSiteId, u"a"_s);
  p = setActiveSite(u"c"_s)(p);
  // An unknown id is ignored, so c stays active.
  p = setActiveSite(u"gone"_s)(p);
  EXPECT_EQ(p.activeSiteId, u"c"_s);

  p = removeSite(u"c"_s)(p);  // the active one: the first remaining takes over
  EXPECT_EQ(siteIds(p), QStringList({u"a"_s, u"b"_s}));
  EXPECT_EQ(p.activeSiteId, u"a"_s);
  p = removeSite(u"b"_s)(p);
  // Removing a site that is not active keeps the active one. Removing the last site leaves none,
  // and removing an id that is gone returns an equal project.
  EXPECT_EQ(p.activeSiteId, u"a"_s);
  p = removeSite(u"a"_s)(p);
  EXPECT_EQ(p.activeSiteId, std::nullopt);
  EXPECT_EQ(removeSite(u"a"_s)(p), p);
}

TEST(SiteEdits, RecordsKeepTheirPlaceAndSessionsAreReplacedById) {
  Project p = addSite(u"s"_s, u"S"_s)(bareProject());
  p = setInspectionStatus(u"s"_s, u"ELECTRICITY"_s, u"ISSUE"_s)(p);
  p = setInspectionNote(u"s"_s, u"ELECTRICITY"_s, u"1 pha"_s)(p);
  p = setInspectionStatus(u"s"_s, u"STORAGE"_s, u"OK"_s)(p);
  p = setInspectionStatus(u"s"_s, u"ELECTRICITY"_s, u"OK"_s)(p);  // keeps place and note
  EXPECT_EQ(inspectionKeys(p.sites[0]), QStringList({u"ELECTRICITY"_s, u"STORAGE"_s}));
  EXPECT_EQ(p.sites[0].inspection[0].second.note, u"1 pha"_s);
  p = clearInspection(u"s"_s, u"ELECTRICITY"_s)(p);
  p = setInspectionNote(u"s"_s, u"ELECTRICITY"_s, u"ignored"_s)(p);  // not recorded: nothing
  // Re-adding after a clear appends at the end with no note, because the earlier note went with
  // the cleared record.
  p = setInspectionStatus(u"s"_s, u"ELECTRICITY"_s, u"ISSUE"_s)(p);
  EXPECT_EQ(inspectionKeys(p.sites[0]), QStringList({u"STORAGE"_s, u"ELECTRICITY"_s}));
  EXPECT_EQ(p.sites[0].inspection[1].second.note, std::nullopt);

  p = setSiteProvenance(u"s"_s, u"rentVnd"_s, u"ESTIMATE"_s)(p);
  // Setting a source again replaces it; std::nullopt removes the key.
  p = setSiteProvenance(u"s"_s, u"rentVnd"_s, u"VERIFIED"_s)(p);
  EXPECT_EQ(p.sites[0].fieldProvenance, (KeyedMap<QString>{{u"rentVnd"_s, u"VERIFIED"_s}}));
  p = setSiteProvenance(u"s"_s, u"rentVnd"_s, std::nullopt)(p);
  EXPECT_TRUE(p.sites[0].fieldProvenance.isEmpty());

  TrafficSession draft = trafficSession(u"t"_s, u"WEEKDAY"_s, 5);
  draft.endedAt.reset();
  p = saveTrafficSession(u"s"_s, draft)(p);
  // The same session id is saved twice and then a finished version is saved, yet only one session
  // remains: saves replace by id.
  p = saveTrafficSession(u"s"_s, draft)(p);
  TrafficSession finished = trafficSession(u"t"_s, u"WEEKDAY"_s, 9);
  p = saveTrafficSession(u"s"_s, finished)(p);
  ASSERT_EQ(p.sites[0].trafficSessions.size(), 1);
  EXPECT_EQ(p.sites[0].trafficSessions[0], finished);
  p = removeTrafficSession(u"s"_s, u"t"_s)(p);
  EXPECT_TRUE(p.sites[0].trafficSessions.isEmpty());

  p = addCompetitors(u"s"_s, {competitor(u"c1"_s, u"ca phe moc"_s)})(p);
  // This name folds the same as c1's and neither has coordinates, so the second add merges into
  // the first.
  p = addCompetitors(u"s"_s, {competitor(u"c2"_s, u"Cà Phê Mộc"_s)})(p);
  ASSERT_EQ(p.sites[0].competitors.size(), 1);
  p = removeCompetitor(u"s"_s, u"c1"_s)(p);
  EXPECT_TRUE(p.sites[0].competitors.isEmpty());
}

TEST(SiteGateRules, RulesReadOnlyTheSiteInFocus) {
  Site site = namedSite(u"a"_s);
  site.rentVnd = 15000000;
  site.estimatedSeats = 30;
  site.parkingNotes = u"Vỉa hè rộng"_s;
  site.inspection = {{u"ELECTRICITY"_s, {u"OK"_s, std::nullopt}},
                     {u"WATER_SUPPLY"_s, {u"OK"_s, std::nullopt}}};
  site.trafficSessions = {trafficSession(u"t"_s, u"WEEKDAY"_s, 30, {10, 0, 0})};
  site.lease = {24, 5, std::nullopt, true, std::nullopt, std::nullopt};
  site.depositVnd = 30000000;

  Project p = bareProject();
  p.sites = {site, namedSite(u"b"_s)};
  const char* siteItems[] = {"pre-lease.site-economics", "pre-lease.weekday-traffic",
                             "pre-lease.parking-access", "pre-lease.electricity",
                             "pre-lease.lease-terms",    "pre-lease.ownership-evidence"};
  // With two sites and no active id, no site is in focus and every site item stays incomplete.
  for (const char* item : siteItems)
    EXPECT_FALSE(rule(p, item).complete) << item;  // no focus

  p.sites = {site};  // the only site is in focus
  // Each item reports the source it derives; lease terms complete without a source.
  const std::pair<const char*, std::optional<QString>> complete[] = {
      {"pre-lease.site-economics", u"ESTIMATE"_s}, {"pre-lease.weekday-traffic", u"OBSERVED"_s},
      {"pre-lease.parking-access", u"OBSERVED"_s}, {"pre-lease.electricity", u"OBSERVED"_s},
      {"pre-lease.lease-terms", std::nullopt},     {"pre-lease.ownership-evidence", u"VERIFIED"_s},
  };
  for (const auto& [item, provenance] : complete) {
    const RuleOutcome outcome = rule(p, item);
    EXPECT_TRUE(outcome.complete) << item;
    EXPECT_EQ(outcome.provenance, provenance) << item;
  }
  EXPECT_FALSE(rule(p, "pre-lease.weekend-traffic").complete);
  EXPECT_FALSE(rule(p, "pre-lease.water-drainage").complete);  // drainage not inspected

  // A known capacity of 0 with a PUBLIC_DATA source completes parking and passes that source on.
  p.sites[0].parkingCapacity = 0;
  p.sites[0].fieldProvenance = {{u"parkingCapacity"_s, u"PUBLIC_DATA"_s}};
  EXPECT_EQ(rule(p, "pre-lease.parking-access").provenance, u"PUBLIC_DATA"_s);
  p.sites[0].depositVnd.reset();
  // Dropping the deposit amount leaves lease terms incomplete until depositMonths is given
  // instead.
  EXPECT_FALSE(rule(p, "pre-lease.lease-terms").complete);
  p.sites[0].lease.depositMonths = 3;
  EXPECT_TRUE(rule(p, "pre-lease.lease-terms").complete);

  // With two sites, the active one is in focus.
  p.sites.append(namedSite(u"b"_s));
  p.activeSiteId = u"b"_s;
  // The active site b has no electricity inspection, so the item is incomplete; switching focus to
  // a completes it.
  EXPECT_FALSE(rule(p, "pre-lease.electricity").complete);
  p.activeSiteId = u"a"_s;
  EXPECT_TRUE(rule(p, "pre-lease.electricity").complete);
}

/*
 * Checks how onboarding answers become a Project. Journey A (no shop yet) goes through
 * buildNoShopProject and journey B (has a shop) through buildHasShopProject. Each gets a
 * CreationContext with a fixed id, creation time and site-id generator. The tests cover blank
 * answers falling back to defaults, trimming, the starting stage, when a site is created, reading
 * typed numbers into answers, and refusing values the document cannot hold.
 */
#include "domain/project/Journeys.h"
#include "domain/project/ProjectErrors.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brelmora {
namespace {

// The default generator always returns "site-1". Passing nullptr makes the builder derive the site
// id from the project id instead.
CreationContext context(std::function<QString()> newSiteId = [] { return u"site-1"_s; }) {
  return {u"abcdef12-3456-4789-8abc-def012345678"_s,
          QDateTime::fromString(u"2026-10-09T07:40:48.688Z"_s, Qt::ISODateWithMs),
          std::move(newSiteId)};
}

TEST(JourneysTest, JourneyAWithNothingFilledIsADefaultIdeaProject) {
  // Answers that are only whitespace count as unanswered. The name takes its default, the founder
  // stays empty, and the project starts at IDEA in HANOI with no site.
  const Project project =
      buildNoShopProject({u"   "_s, u" "_s, {}, {}, u"\n"_s, {}, {}}, context());
  EXPECT_EQ(project.name, u"Quán cà phê của tôi"_s);
  EXPECT_EQ(project.id, u"abcdef12-3456-4789-8abc-def012345678"_s);
  EXPECT_EQ(project.journey, u"NO_SHOP_YET"_s);
  EXPECT_EQ(project.lifecycleState, u"IDEA"_s);
  EXPECT_EQ(project.city, u"HANOI"_s);
  EXPECT_EQ(project.createdAt, u"2026-10-09T07:40:48.688Z"_s);
  EXPECT_EQ(project.updatedAt, project.createdAt);
  EXPECT_EQ(project.founder, Founder{});
  EXPECT_TRUE(project.sites.isEmpty());
}

TEST(JourneysTest, JourneyAStoresTrimmedAnswersAndStartsFromTheSiteStatusStage) {
  const struct {
    std::optional<QString> siteStatus;
    QString stage;
  } stages[] = {{u"NONE"_s, u"IDEA"_s},
                {u"LOOKING"_s, u"LOOKING_FOR_SITE"_s},
                {u"CANDIDATE"_s, u"SITE_SELECTED"_s}};
  // siteStatus picks the starting stage: NONE gives IDEA, LOOKING gives LOOKING_FOR_SITE and
  // CANDIDATE gives SITE_SELECTED. Every text answer is stored trimmed.
  for (const auto& c : stages) {
    JourneyAAnswers answers{u" Quán A "_s,    u" Cầu Giấy "_s, u"UNDER_300M"_s, u"TAKEAWAY"_s,
                            u" Văn phòng "_s, c.siteStatus,    u" Vốn "_s};
    const Project project = buildNoShopProject(answers, context());
    EXPECT_EQ(project.lifecycleState, c.stage);
    EXPECT_EQ(project.name, u"Quán A"_s);
    EXPECT_EQ(project.founder.areaPreference, u"Cầu Giấy"_s);
    EXPECT_EQ(project.founder.budgetRange, u"UNDER_300M"_s);
    EXPECT_EQ(project.founder.preferredModel, u"TAKEAWAY"_s);
    EXPECT_EQ(project.founder.targetCustomer, u"Văn phòng"_s);
    EXPECT_EQ(project.founder.currentGoal, u"Vốn"_s);
  }
}

TEST(JourneysTest, JourneyBCreatesASiteOnlyWhenASiteFieldIsFilled) {
  JourneyBAnswers empty;
  empty.concept_ = u"Quán nhỏ"_s;
  // With only the concept filled, no site is created, so activeSiteId stays empty and the stage
  // defaults to SITE_SELECTED.
  const Project none = buildHasShopProject(empty, context());
  EXPECT_TRUE(none.sites.isEmpty());
  EXPECT_EQ(none.activeSiteId, std::nullopt);
  EXPECT_EQ(none.lifecycleState, u"SITE_SELECTED"_s);
  EXPECT_EQ(none.journey, u"HAS_SHOP"_s);
  EXPECT_EQ(none.founder.concept_, u"Quán nhỏ"_s);

  JourneyBAnswers areaOnly;
  areaOnly.area = u" Ba Đình "_s;
  areaOnly.stage = u"LEASE_SIGNED"_s;
  // A filled area alone creates a site with a default name and makes it active. The area is also
  // copied into founder.areaPreference, and the chosen stage is applied.
  const Project one = buildHasShopProject(areaOnly, context());
  ASSERT_EQ(one.sites.size(), 1);
  EXPECT_EQ(one.sites[0].id, u"site-1"_s);
  EXPECT_EQ(one.sites[0].name, u"Mặt bằng của tôi"_s);
  EXPECT_EQ(one.sites[0].area, u"Ba Đình"_s);
  EXPECT_EQ(one.activeSiteId, u"site-1"_s);
  EXPECT_EQ(one.founder.areaPreference, u"Ba Đình"_s);
  EXPECT_EQ(one.lifecycleState, u"LEASE_SIGNED"_s);

  // A zero is a value, and without an id generator the site id comes from the project id.
  JourneyBAnswers zeroRent;
  zeroRent.rentVnd = 0;
  const Project fallback = buildHasShopProject(zeroRent, context(nullptr));
  ASSERT_EQ(fallback.sites.size(), 1);
  // The fallback id is "site-" plus the first eight characters of the project id
  // "abcdef12-3456-…".
  EXPECT_EQ(fallback.sites[0].id, u"site-abcdef12"_s);
  EXPECT_EQ(fallback.sites[0].rentVnd, 0);
}

TEST(JourneysTest, JourneyBNumbersReadIntoTheDocumentOrReportEachField) {
  JourneyBNumberTexts texts;
  // The number texts are read in Vietnamese style. Dots and spaces group thousands and a comma
  // marks decimals, so "25.000.000" becomes 25000000, "45,5" becomes 45.5 and "1 500 000 000"
  // becomes 1500000000. A text left empty stays nullopt.
  texts.rentVnd = u"25.000.000"_s;
  texts.floorAreaM2 = u"45,5"_s;
  texts.capitalVnd = u"1 500 000 000"_s;
  JourneyBAnswers answers;
  const JourneyBNumberCheck check = readJourneyBNumbers(texts, answers);
  EXPECT_TRUE(check.ok());
  EXPECT_TRUE(check.alert.isEmpty());
  EXPECT_EQ(answers.depositVnd, std::nullopt);  // empty is unknown, not 0
  const Project project = buildHasShopProject(answers, context());
  ASSERT_EQ(project.sites.size(), 1);
  EXPECT_EQ(project.sites[0].rentVnd, 25000000);
  EXPECT_EQ(project.sites[0].floorAreaM2, 45.5);
  EXPECT_EQ(project.sites[0].depositVnd, std::nullopt);
  EXPECT_EQ(project.founder.capitalVnd, 1500000000);

  JourneyBNumberTexts bad;
  // Each bad field gets its own message. The word "hai" gets the non-negative hint, and the valid
  // "30" for seats is not reported.
  bad.rentVnd = u"25,5"_s;
  bad.frontageM = u"1.2345"_s;  // neither digit groups nor a short fraction
  bad.floors = u"hai"_s;
  bad.estimatedSeats = u"30"_s;
  JourneyBAnswers kept;
  const JourneyBNumberCheck failed = readJourneyBNumbers(bad, kept);
  EXPECT_FALSE(failed.ok());
  EXPECT_EQ(failed.alert, u"Một số ô số chưa đúng định dạng. Hãy kiểm tra các ô được đánh dấu."_s);
  const QList<std::pair<QString, QString>> expected = {
      {u"rentVnd"_s, u"Số chưa đúng định dạng"_s},
      {u"floors"_s, u"Chỉ nhập số không âm, ví dụ 25.000.000"_s},
      {u"frontageM"_s, u"Số chưa đúng định dạng"_s},
  };
  // Errors come in the reader's own field order (rentVnd, floors, frontageM), not in the order the
  // texts were set.
  EXPECT_EQ(failed.errors, expected);
  // When any field fails, rentVnd is not written to the answers.
  EXPECT_EQ(kept.rentVnd, std::nullopt);
}

TEST(JourneysTest, AnswersNoProjectCanHoldAreRefusedNotStored) {
  JourneyAAnswers longName;
  // A 201-character name is refused by throwing ProjectNormalizationError, not cut short.
  longName.name = QString(201, u'a');
  EXPECT_THROW(buildNoShopProject(longName, context()), ProjectNormalizationError);

  // A money figure beyond what a document can hold is refused, never wrapped round.
  JourneyBAnswers huge;
  huge.rentVnd = 1e20;
  EXPECT_THROW(buildHasShopProject(huge, context()), ProjectNormalizationError);
}

}  // namespace
}  // namespace brelmora

#include "ProjectTestSupport.h"

#include "domain/project/Codes.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using namespace brelmora;
using namespace brelmora::testing;

namespace {

TEST(ProjectLoad, RejectsAnythingButAnObject) {
  for (const Json& input :
       {Json(nullptr), Json::array({1}), Json("văn bản"), Json(5), Json(true)}) {
    try {
      parseProject(input);
      ADD_FAILURE() << input.dump();
    } catch (const ProjectValidationError& e) {
      EXPECT_EQ(e.message(), u"Project data must be an object"_s);
      EXPECT_TRUE(e.issues().isEmpty());
    }
  }
}

TEST(ProjectLoad, RejectsMissingOrInvalidSchemaVersions) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const Json& version : {Json("1"), Json(1.5), Json(0), Json(-1), Json(nullptr), Json(nan),
                              Json(inf), Json::array({1})}) {
    Json doc = minimalDocument();
    doc["schemaVersion"] = version;
    try {
      parseProject(doc);
      ADD_FAILURE() << version.dump();
    } catch (const ProjectValidationError& e) {
      EXPECT_EQ(e.message(), u"Project data has no valid schemaVersion"_s) << version.dump();
    }
  }
  Json missing = minimalDocument();
  missing.erase("schemaVersion");
  EXPECT_THROW(parseProject(missing), ProjectValidationError);
}

TEST(ProjectLoad, NewerVersionsAreUnsupported) {
  const struct {
    Json version;
    double found;
    QString message;
  } cases[] = {
      {Json(2), 2, u"Project schema version 2 is newer than supported version 1"_s},
      {Json(2.0), 2, u"Project schema version 2 is newer than supported version 1"_s},
      {Json(1e300), 1e300, u"Project schema version 1e+300 is newer than supported version 1"_s},
  };
  for (const auto& c : cases) {
    Json doc = minimalDocument();
    doc["schemaVersion"] = c.version;
    doc["name"] = "";  // the version is checked before anything else
    try {
      parseProject(doc);
      ADD_FAILURE();
    } catch (const UnsupportedSchemaVersionError& e) {
      EXPECT_EQ(e.message(), c.message);
      EXPECT_EQ(e.foundVersion(), c.found);
      EXPECT_EQ(e.supportedVersion(), 1);
    }
  }
}

TEST(ProjectLoad, VersionOneWrittenWithAFractionIsAccepted) {
  Json doc = minimalDocument();
  doc["schemaVersion"] = 1.0;
  EXPECT_EQ(parseProject(doc).schemaVersion, 1);
}

TEST(ProjectLoad, MinimalDocumentGetsEveryDefaultInSchemaOrder) {
  const Json input = minimalDocument();
  const Json before = input;
  const Project project = parseProject(input);
  EXPECT_EQ(input, before);
  EXPECT_EQ(
      serializeProject(project),
      R"({"schemaVersion":1,"id":"p1","name":"Quán","city":"HANOI","journey":"NO_SHOP_YET",)"
      R"("lifecycleState":"IDEA","createdAt":"2026-10-09T07:40:48.688Z",)"
      R"("updatedAt":"2026-10-09T07:40:48.688Z","founder":{"areaPreference":null,)"
      R"("budgetRange":null,"capitalVnd":null,"preferredModel":null,"targetCustomer":null,)"
      R"("concept":null,"currentGoal":null,"targetOpeningDate":null},"sites":[],)"
      R"("activeSiteId":null,"checklist":{},"learning":{"completedLessonIds":[]},)"
      R"("finance":{"ordersPerDay":null,"operatingDaysPerMonth":null,"averageTicketVnd":null,)"
      R"("promotionPercent":null,"salesTaxPercent":null,"deliverySharePercent":null,)"
      R"("deliveryCommissionPercent":null,"paymentFeePercent":null,"cogsPerOrderVnd":null,)"
      R"("packagingPerOrderVnd":null,"variableCostSource":"MANUAL","fixedCosts":[],)"
      R"("startupCosts":[],"rampUpPercents":[],"customScenario":null},"ingredients":[],)"
      R"("recipes":[],"menuItems":[],"equipment":[],"suppliers":[],"staffing":{"positions":[],)"
      R"("employerContributionPercent":null,"hiring":{},"training":{}},"opening":)"
      R"({"softOpeningDate":null,"openedAt":null,"tasks":{},"customTasks":[],"softOpeningLog":)"
      R"({"orderErrors":null,"averageTicketVnd":null,"ticketTimeMinutes":null,"stockouts":null,)"
      R"("wasteVnd":null,"staffIssues":null,"customerFeedback":null},"weeklyMetrics":[]},)"
      R"("design":{"floorPlans":[],"activeFloorPlanId":null,"electrical":{"supply":null,)"
      R"("availableCapacityWatts":null,"capacityProvenance":null,"concurrencyPercent":{},)"
      R"("notes":null}}})");
  // An empty object given for each section means the same as leaving it out.
  Json empties = minimalDocument();
  for (const char* section : {"founder", "learning", "finance", "staffing", "opening", "design"}) {
    empties[section] = Json::object();
  }
  EXPECT_EQ(parseProject(empties), project);
}

TEST(ProjectLoad, RequiredTopLevelFieldsAreReportedTogether) {
  const auto issues = issuesOf(Json{{"schemaVersion", 1}});
  ASSERT_TRUE(issues);
  QStringList paths;
  for (const ValidationIssue& issue : *issues) {
    EXPECT_EQ(issue.code, u"REQUIRED"_s);
    paths << issue.pathText();
  }
  EXPECT_EQ(paths, (QStringList{u"id"_s, u"name"_s, u"city"_s, u"journey"_s, u"lifecycleState"_s,
                                u"createdAt"_s, u"updatedAt"_s}));
}

TEST(ProjectLoad, UndeclaredFieldsAreDroppedAtEveryLevel) {
  Json doc = oneOfEachDocument();
  const Project plain = parseProject(doc);
  doc["extra"] = {{"deep", {1, 2, 3}}};
  doc["founder"]["nickname"] = "x";
  doc["sites"][0]["lease"]["landlordPhone"] = "0912";
  doc["sites"][0]["trafficSessions"][0]["counts"]["bicycle"] = 3;
  doc["checklist"]["concept.target-customer"]["by"] = "me";
  doc["design"]["floorPlans"][0]["objects"][0]["colour"] = "#fff";
  doc["finance"]["customScenario"]["taxPercent"] = 3;
  const Project project = parseProject(doc);
  EXPECT_EQ(project, plain);
  const std::string text = serializeProject(project);
  for (const char* name :
       {"extra", "nickname", "landlordPhone", "bicycle", "\"by\"", "colour", "taxPercent"}) {
    EXPECT_EQ(text.find(name), std::string::npos) << name;
  }
}

TEST(ProjectLoad, TextsAreTrimmedAndMeasuredInUtf16Units) {
  const QString emoji = u"\U0001F600"_s;  // two UTF-16 code units
  const struct {
    QString name;
    std::optional<QString> stored;  // nullopt: rejected
  } cases[] = {
      {u"  Quán Cà Phê  "_s, u"Quán Cà Phê"_s},
      {u"\u00a0\n\tQuán\r\n\u00a0"_s, u"Quán"_s},
      {u"   "_s, std::nullopt},
      {u""_s, std::nullopt},
      {u"  "_s + QString(200, u'a') + u"  "_s, QString(200, u'a')},
      {QString(201, u'a'), std::nullopt},
      {emoji.repeated(100), emoji.repeated(100)},
      {emoji.repeated(100) + u"a"_s, std::nullopt},
  };
  for (const auto& c : cases) {
    Json doc = minimalDocument();
    doc["name"] = c.name.toStdString();
    if (c.stored) {
      EXPECT_EQ(parseProject(doc).name, *c.stored);
    } else {
      const auto issues = issuesOf(doc);
      ASSERT_TRUE(issues) << c.name.toStdString();
      ASSERT_EQ(issues->size(), 1);
      EXPECT_EQ(issues->first().pathText(), u"name"_s);
    }
  }
  // An optional text of white space only stays an empty text.
  Json doc = minimalDocument();
  doc["founder"] = {{"concept", "   "}};
  EXPECT_EQ(parseProject(doc).founder.concept_, u""_s);
}

TEST(ProjectLoad, TimestampsAndCalendarDates) {
  const struct {
    const char* text;
    bool timestamp;
    bool date;
  } cases[] = {
      {"2026-10-09T07:40:48.688Z", true, false},
      {"2026-10-09T07:40:48Z", true, false},
      {"2026-10-09T07:40:48.6+07:00", true, false},
      {"2024-02-29T23:59:59-23:59", true, false},
      {"2026-10-09T07:40Z", false, false},
      {"2026-10-09T07:40:48", false, false},
      {"2026-10-09T07:40:48.Z", false, false},
      {"2026-10-09 07:40:48Z", false, false},
      {"2026-10-09T24:00:00Z", false, false},
      {"2026-10-09T07:60:00Z", false, false},
      {"2026-10-09T07:40:48+0700", false, false},
      {"2026-10-09T07:40:48+24:00", false, false},
      {"2026-10-09t07:40:48z", false, false},
      {"2025-02-29T00:00:00Z", false, false},
      {"2024-02-29", false, true},
      {"2000-02-29", false, true},
      {"2025-02-29", false, false},
      {"1900-02-29", false, false},
      {"2026-04-31", false, false},
      {"2026-12-31", false, true},
      {"2026-13-01", false, false},
      {"2026-4-01", false, false},
      {"", false, false},
  };
  for (const auto& c : cases) {
    Json doc = minimalDocument();
    doc["updatedAt"] = c.text;
    doc["founder"] = {{"targetOpeningDate", c.text}};
    const auto issues = issuesOf(doc);
    QStringList paths;
    if (issues) {
      for (const auto& issue : *issues)
        paths << issue.pathText();
    }
    EXPECT_EQ(!paths.contains(u"updatedAt"_s), c.timestamp) << c.text;
    EXPECT_EQ(!paths.contains(u"founder/targetOpeningDate"_s), c.date) << c.text;
  }
}

TEST(ProjectLoad, NumbersMustBeFinite) {
  for (const double bad :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    Json doc = minimalDocument();
    doc["finance"] = {{"ordersPerDay", bad}, {"averageTicketVnd", bad}};
    const auto issues = issuesOf(doc);
    ASSERT_TRUE(issues);
    ASSERT_EQ(issues->size(), 2) << describe(*issues).toStdString();
    EXPECT_EQ(issues->at(0).code, u"NOT_FINITE"_s);
    EXPECT_EQ(issues->at(1).code, u"NOT_FINITE"_s);
  }
}

TEST(ProjectLoad, NormalizeFailsWithItsOwnErrorType) {
  Json doc = minimalDocument();
  EXPECT_EQ(normalizeProject(doc), parseProject(doc));
  doc["schemaVersion"] = 2;
  try {
    normalizeProject(doc);
    ADD_FAILURE();
  } catch (const ProjectNormalizationError& e) {
    ASSERT_EQ(e.issues().size(), 1);
    EXPECT_EQ(e.issues().first().pathText(), u"schemaVersion"_s);
  }
  EXPECT_THROW(normalizeProject(Json::array()), ProjectNormalizationError);
  static_assert(!std::is_base_of_v<ProjectValidationError, ProjectNormalizationError>);
}

TEST(ProjectCodes, LifecycleOrderAndLabels) {
  EXPECT_EQ(lifecycleIndex(u"IDEA"), 0);
  EXPECT_EQ(lifecycleIndex(u"LEASE_SIGNED"), 4);
  EXPECT_EQ(lifecycleIndex(u"EXPANSION_READINESS"), 10);
  EXPECT_EQ(lifecycleIndex(u"UNKNOWN"), -1);
  EXPECT_EQ(lifecycleStages().label(u"OPEN_FIRST_90_DAYS"), u"Đã mở cửa – 90 ngày đầu"_s);
  EXPECT_EQ(provenances().entries().first().code, u"VERIFIED"_s);
  EXPECT_EQ(provenances().label(u"ASSUMPTION"), u"Giả định"_s);
  EXPECT_EQ(milestones().label(u"T_MINUS_7"), u"T\u22127"_s);
}

}  // namespace

/*
 * Checks that a project survives parse, serialize and parse again. The reparsed project must
 * compare equal, a second serialization must be byte-identical, and serializeProject must write
 * the same text as projectToJson(...).dump(). Further cases check that equality notices changes
 * deep in the structure, that texts with quotes, control characters and non-ASCII survive, and
 * that large integers and extreme doubles keep their values.
 */
#include "ProjectTestSupport.h"

using namespace Qt::StringLiterals;
using namespace brelmora;
using namespace brelmora::testing;

namespace {

TEST(RoundTrip, LargeFullyPopulatedDocument) {
  SyntheticSize size;
  size.sites = 20;
  size.ingredients = 200;
  size.recipes = 100;
  size.menuItems = 100;
  size.equipment = 50;
  size.floorPlans = 4;
  const Json input = syntheticProject(size);
  const Project project = parseProject(input);
  ASSERT_EQ(project.sites.size(), 20);
  // sites[3] having 20 traffic sessions shows that nested lists are filled too, not only the
  // top-level ones.
  EXPECT_EQ(project.sites[3].trafficSessions.size(), 20);

  const std::string text = serializeProject(project);
  const Project again = parseProject(Json::parse(text));
  EXPECT_EQ(again, project);
  // Serializing the reparsed project must give the same bytes, so key order and number formatting
  // are stable from one run to the next.
  EXPECT_EQ(serializeProject(again), text);
  // The fully populated input is already normal: nothing is lost or added.
  EXPECT_EQ(Json::parse(text), input);
  // EXPECT_TRUE is used instead of EXPECT_EQ, so a failure reports only the expression and not two
  // copies of the whole text.
  EXPECT_TRUE(projectToJson(project).dump() == text);
}

TEST(RoundTrip, EqualityNoticesEveryKindOfChange) {
  const Project base = parseProject(oneOfEachDocument());
  for (const char* pointer :
       {"/sites/0/trafficSessions/0/counts/car", "/design/floorPlans/0/objects/0/x",
        "/finance/rampUpPercents/2", "/opening/weeklyMetrics/0/orders"}) {
    Json doc = oneOfEachDocument();
    // Each pointer reaches a different depth: a traffic count, a floor-plan coordinate, an array
    // element and a weekly metric. Setting any of them to 7 must make the parsed project unequal
    // to the base.
    doc[Json::json_pointer(pointer)] = 7;
    EXPECT_FALSE(parseProject(doc) == base) << pointer;
  }
  Json doc = oneOfEachDocument();
  // An added inspection key checks that the map-like fields also take part in equality.
  doc["sites"][0]["inspection"]["WC"] = {{"status", "OK"}};
  EXPECT_FALSE(parseProject(doc) == base);
}

TEST(RoundTrip, TextsWithEscapesAndNonAsciiCharacters) {
  const QString name = u"Quán \"Bụi\" \\ phố\tcổ \u0001 ☕ \U0001F600 end"_s;
  Json doc = minimalDocument();
  doc["name"] = name.toStdString();
  doc["founder"] = {{"concept", "dòng 1\ndòng 2"}};
  const Project project = parseProject(doc);
  const std::string text = serializeProject(project);
  EXPECT_NE(text.find(R"(Quán \"Bụi\" \\ phố\tcổ \u0001 ☕ )"), std::string::npos) << text;
  EXPECT_NE(text.find("\xF0\x9F\x98\x80"), std::string::npos);  // written as is, not escaped
  EXPECT_EQ(parseProject(Json::parse(text)), project);
  EXPECT_TRUE(projectToJson(project).dump() == text);
}

TEST(RoundTrip, NumbersKeepTheirValues) {
  Json doc = oneOfEachDocument();
  doc["founder"]["capitalVnd"] = 9007199254740991;
  // 0.1 + 0.2 is not exactly 0.3; the check further down requires the very same double to come
  // back.
  doc["sites"][0]["floorAreaM2"] = 0.1 + 0.2;
  doc["sites"][0]["frontageM"] = 1e300;
  doc["sites"][0]["latitude"] = -1.5e-7;
  doc["sites"][0]["usableAreaM2"] = 18446744073709551615u;  // read as 1.8446744073709552e19
  doc["sites"][0]["competitors"][0]["distanceM"] = 1e-300;
  doc["finance"]["ordersPerDay"] = 12.0;
  const Project project = parseProject(doc);
  const std::string text = serializeProject(project);
  EXPECT_NE(text.find("\"capitalVnd\":9007199254740991"), std::string::npos);
  // The trailing comma shows that 12.0 is written as 12, not as 12.0.
  EXPECT_NE(text.find("\"ordersPerDay\":12,"), std::string::npos);
  const Project again = parseProject(Json::parse(text));
  EXPECT_EQ(again, project);
  EXPECT_EQ(again.sites[0].floorAreaM2, 0.1 + 0.2);
  EXPECT_EQ(again.sites[0].frontageM, 1e300);
  EXPECT_TRUE(projectToJson(project).dump() == text);
}

}  // namespace

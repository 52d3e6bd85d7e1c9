/*
 * Tests the checks that span a whole section: repeated ids in each list, duplicate floor plan and
 * plan object ids, active site and active floor plan ids that must match a row, and duplicate
 * finance rows. It also shows that these checks run only once every field is valid, and which
 * references are left unchecked. Each test edits a copy of oneOfEachDocument and compares the
 * issues from issuesOf, in order, by path text and message.
 */
#include "ProjectTestSupport.h"

using namespace Qt::StringLiterals;
using namespace brelmora;
using namespace brelmora::testing;

namespace {

// One expected issue: its path as pathText prints it, and its message.
struct Expected {
  QString path;
  QString message;
};

// Checks the exact count first, printing every issue on a mismatch, then compares the issues
// pairwise, so their order matters.
void expectIssues(const Json& doc, const std::vector<Expected>& expected) {
  const auto issues = issuesOf(doc);
  ASSERT_TRUE(issues);
  ASSERT_EQ(issues->size(), qsizetype(expected.size())) << describe(*issues).toStdString();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(issues->at(qsizetype(i)).pathText(), expected[i].path);
    EXPECT_EQ(issues->at(qsizetype(i)).message, expected[i].message);
  }
}

TEST(CrossSection, RepeatedIdsAreReportedAtEachLaterIndex) {
  for (const char* list : {"ingredients", "recipes", "menuItems", "equipment", "suppliers"}) {
    SCOPED_TRACE(list);
    Json doc = oneOfEachDocument();
    Json& items = doc[list];
    const Json first = items[0];
    items = Json::array();
    // Ids same, other, same, same at indexes 0 to 3: the first "same" is kept and only indexes 2
    // and 3 are reported.
    for (const char* id : {"same", "other", "same", "same"}) {
      Json copy = first;
      copy["id"] = id;
      items.push_back(copy);
    }
    // The message uses the list's JSON key as it stands, giving for example "Duplicate menuItems
    // id".
    const QString message = u"Duplicate "_s + QString::fromUtf8(list) + u" id"_s;
    const QString name = QString::fromUtf8(list);
    expectIssues(doc, {{name + u"/2/id"_s, message}, {name + u"/3/id"_s, message}});
  }
}

TEST(CrossSection, SitesAndActiveSite) {
  Json doc = oneOfEachDocument();
  doc["sites"].push_back(doc["sites"][0]);
  doc["activeSiteId"] = "nowhere";
  expectIssues(doc, {{u"sites/1/id"_s, u"Duplicate site id"_s},
                     {u"activeSiteId"_s, u"Active site does not exist"_s}});
  // With no sites at all, a null active site raises nothing.
  doc["sites"] = Json::array();
  doc["activeSiteId"] = nullptr;
  EXPECT_FALSE(issuesOf(doc));
}

TEST(CrossSection, FloorPlansAndTheirObjects) {
  Json doc = oneOfEachDocument();
  Json& plans = doc["design"]["floorPlans"];
  plans.push_back(plans[0]);                              // same plan id, same object ids
  plans[1]["id"] = "plan-2";                              // object ids may repeat across plans
  plans[1]["objects"].push_back(plans[1]["objects"][0]);  // but not within one
  plans.push_back(plans[0]);
  // plan-9 matches no plan id. The expected order puts the plan id duplicate first, then the
  // object id duplicate, then the active plan.
  doc["design"]["activeFloorPlanId"] = "plan-9";
  expectIssues(doc, {{u"design/floorPlans/2/id"_s, u"Duplicate floor plan id"_s},
                     {u"design/floorPlans/1/objects/1/id"_s, u"Duplicate plan object id"_s},
                     {u"design/activeFloorPlanId"_s, u"Active floor plan does not exist"_s}});
}

TEST(CrossSection, FinanceRowsAreReportedTogether) {
  Json doc = oneOfEachDocument();
  Json& finance = doc["finance"];
  // The duplicated startup row is reported at its category, while fixed cost rows are reported by
  // id even though their categories differ.
  finance["startupCosts"].push_back(finance["startupCosts"][0]);
  finance["fixedCosts"].push_back(finance["fixedCosts"][1]);
  finance["fixedCosts"][1]["category"] = "OTHER";  // rows differ but share an id
  doc["suppliers"].push_back(doc["suppliers"][0]);
  // Reported with the rules of the other sections, all together.
  expectIssues(doc, {{u"suppliers/20/id"_s, u"Duplicate suppliers id"_s},
                     {u"finance/startupCosts/2/category"_s, u"Duplicate startup category"_s},
                     {u"finance/fixedCosts/2/id"_s, u"Duplicate fixed cost id"_s}});
}

// One invalid field hides every section-level issue: the duplicate ingredient and the missing
// active site go unreported, and only the empty recipe name appears.
TEST(CrossSection, CheckedOnlyWhenEveryFieldIsValid) {
  Json doc = oneOfEachDocument();
  doc["ingredients"].push_back(doc["ingredients"][0]);
  doc["activeSiteId"] = "nowhere";
  doc["recipes"][0]["name"] = "";
  const auto issues = issuesOf(doc);
  ASSERT_TRUE(issues);
  ASSERT_EQ(issues->size(), 1) << describe(*issues).toStdString();
  EXPECT_EQ(issues->first().pathText(), u"recipes/0/name"_s);
}

// Each of these ids matches no row, yet no issue is raised, because these links are not among the
// checked rules.
TEST(CrossSection, ReferencesOutsideTheRulesAreNotChecked) {
  Json doc = oneOfEachDocument();
  doc["menuItems"][0]["recipeId"] = "missing";
  doc["ingredients"][0]["primarySupplierId"] = "missing";
  doc["equipment"][0]["supplierId"] = "missing";
  doc["design"]["floorPlans"][0]["siteId"] = "missing";
  doc["design"]["floorPlans"][0]["objects"][0]["equipmentId"] = "missing";
  doc["recipes"][0]["lines"][0]["ingredientId"] = "missing";
  EXPECT_FALSE(issuesOf(doc));
}

}  // namespace

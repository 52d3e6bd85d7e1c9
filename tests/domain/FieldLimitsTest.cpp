/*
 * Pins the per-field rules of the project validator. For each JSON pointer, a value at or just
 * past a bound is either accepted and kept unchanged through parseProject and projectToJson, or
 * rejected with exactly one issue at that path carrying a given code. runLimitCases applies each
 * case to a fresh copy of oneOfEachDocument, so the cases never affect one another. The last test
 * erases fields instead, checking the defaults filled in on a round trip and the REQUIRED issue
 * for fields that have no default.
 */
#include "ProjectTestSupport.h"

using namespace Qt::StringLiterals;
using namespace brelmora;
using namespace brelmora::testing;

namespace {

// One value written at a JSON pointer of a fully populated document: accepted (and stored as
// given) or rejected with one issue at that path carrying the code.
struct LimitCase {
  // A JSON pointer with a leading slash; the issue path is the same text without the slash.
  const char* pointer;
  // Written as it is, replacing the value at the pointer or creating the key there.
  Json value;
  const char* rejectedWith;  // nullptr: accepted
};

void runLimitCases(const std::vector<LimitCase>& cases) {
  const Json base = oneOfEachDocument();
  for (const LimitCase& c : cases) {
    // The trace shows the pointer and the value, so a failing case can be found within the batch.
    SCOPED_TRACE(std::string(c.pointer) + " = " + c.value.dump());
    Json doc = base;
    // A pointer ending in "/" addresses the empty-string key of its parent, which the cases use to
    // test blank map keys.
    doc[Json::json_pointer(c.pointer)] = c.value;
    const auto issues = issuesOf(doc);
    if (!c.rejectedWith) {
      ASSERT_FALSE(issues) << describe(*issues).toStdString();
      // An accepted value must come back equal after parsing and serialising, so the parser
      // neither clamps nor rewrites it.
      EXPECT_EQ(projectToJson(parseProject(doc))[Json::json_pointer(c.pointer)], c.value);
      continue;
    }
    ASSERT_TRUE(issues);
    ASSERT_EQ(issues->size(), 1) << describe(*issues).toStdString();
    // c.pointer + 1 skips the leading slash, so "/founder/capitalVnd" is expected at
    // "founder/capitalVnd".
    EXPECT_EQ(issues->first().pathText(), QString::fromUtf8(c.pointer + 1));
    EXPECT_EQ(issues->first().code, QString::fromUtf8(c.rejectedWith));
  }
}

// 2^53 − 1, the largest integer below which a double holds every integer exactly. Both kMaxMoney +
// 1 and 9007199254740992.0 fall out of range.
constexpr qint64 kMaxMoney = 9007199254740991;

TEST(FieldLimits, TopLevelAndFounder) {
  // An id needs one character, but a single space passes. capitalVnd must be a whole number from 0
  // to kMaxMoney, and a float with no fraction such as 25000000.0 counts as whole. A leap day is
  // accepted only in a leap year. completedLessonIds must be an array.
  runLimitCases({
      {"/id", "", "TOO_SHORT"},
      {"/id", " ", nullptr},
      {"/city", "HCM", "INVALID_CODE"},
      {"/journey", "HAS_SHOP", nullptr},
      {"/journey", "BOTH", "INVALID_CODE"},
      {"/lifecycleState", "EXPANSION_READINESS", nullptr},
      {"/lifecycleState", "idea", "INVALID_CODE"},
      {"/activeSiteId", nullptr, nullptr},
      {"/activeSiteId", 5, "INVALID_TYPE"},
      {"/founder/capitalVnd", 0, nullptr},
      {"/founder/capitalVnd", kMaxMoney, nullptr},
      {"/founder/capitalVnd", kMaxMoney + 1, "OUT_OF_RANGE"},
      {"/founder/capitalVnd", 9007199254740992.0, "OUT_OF_RANGE"},
      {"/founder/capitalVnd", -1, "OUT_OF_RANGE"},
      {"/founder/capitalVnd", 1.5, "NOT_INTEGER"},
      {"/founder/capitalVnd", 25000000.0, nullptr},
      {"/founder/capitalVnd", "25000000", "INVALID_TYPE"},
      {"/founder/capitalVnd", nullptr, nullptr},
      {"/founder/budgetRange", "OVER_3000M", nullptr},
      {"/founder/budgetRange", "HUGE", "INVALID_CODE"},
      {"/founder/preferredModel", "NOT_SURE", nullptr},
      {"/founder/concept", std::string(5000, 'x'), nullptr},
      {"/founder/concept", std::string(5001, 'x'), "TOO_LONG"},
      {"/founder/targetOpeningDate", "2024-02-29", nullptr},
      {"/founder/targetOpeningDate", "2025-02-29", "INVALID_DATE"},
      {"/checklist/concept.target-customer/status", "NOT_APPLICABLE", nullptr},
      {"/checklist/concept.target-customer/status", "TODO", "INVALID_CODE"},
      {"/checklist/concept.target-customer/provenance", "GUESS", "INVALID_CODE"},
      {"/checklist/", {{"status", "DONE"}, {"updatedAt", "2026-01-01T00:00:00Z"}}, "INVALID_KEY"},
      {"/learning/completedLessonIds/0", "", "TOO_SHORT"},
      {"/learning/completedLessonIds", "fnb-mindset", "INVALID_TYPE"},
  });
}

TEST(FieldLimits, Finance) {
  // Bounds are inclusive. ordersPerDay takes fractions from 0 to 100000, while
  // operatingDaysPerMonth takes whole days from 1 to 31. variableCostSource may be absent, but not
  // null. rampUpPercents holds at most 12 entries, each up to 200. customScenario may be null, and
  // its percents run from -100 to 500.
  runLimitCases({
      {"/finance/ordersPerDay", 0, nullptr},
      {"/finance/ordersPerDay", 0.5, nullptr},
      {"/finance/ordersPerDay", 100000, nullptr},
      {"/finance/ordersPerDay", 100000.5, "OUT_OF_RANGE"},
      {"/finance/ordersPerDay", -0.5, "OUT_OF_RANGE"},
      {"/finance/operatingDaysPerMonth", 0, "OUT_OF_RANGE"},
      {"/finance/operatingDaysPerMonth", 1, nullptr},
      {"/finance/operatingDaysPerMonth", 31, nullptr},
      {"/finance/operatingDaysPerMonth", 32, "OUT_OF_RANGE"},
      {"/finance/operatingDaysPerMonth", 30.5, "NOT_INTEGER"},
      {"/finance/promotionPercent", 100, nullptr},
      {"/finance/promotionPercent", 100.01, "OUT_OF_RANGE"},
      {"/finance/paymentFeePercent", -0.01, "OUT_OF_RANGE"},
      {"/finance/packagingPerOrderVnd", 0.5, "NOT_INTEGER"},
      {"/finance/variableCostSource", "MENU", nullptr},
      {"/finance/variableCostSource", "AUTO", "INVALID_CODE"},
      {"/finance/variableCostSource", nullptr, "INVALID_TYPE"},
      {"/finance/fixedCosts/0/label", std::string(120, 'x'), nullptr},
      {"/finance/fixedCosts/0/label", std::string(121, 'x'), "TOO_LONG"},
      {"/finance/fixedCosts/0/category", "FOOD", "INVALID_CODE"},
      {"/finance/fixedCosts/0/amountVnd", nullptr, nullptr},
      {"/finance/startupCosts/0/category", "WORKING_CAPITAL_RESERVE", nullptr},
      {"/finance/startupCosts/0/category", "PARTY", "INVALID_CODE"},
      {"/finance/rampUpPercents", Json::array({200, 0, 55.5}), nullptr},
      {"/finance/rampUpPercents/0", 200.5, "OUT_OF_RANGE"},
      {"/finance/rampUpPercents", Json(std::vector<int>(12, 100)), nullptr},
      {"/finance/rampUpPercents", Json(std::vector<int>(13, 100)), "TOO_MANY"},
      {"/finance/customScenario", nullptr, nullptr},
      {"/finance/customScenario/ordersPerDayPercent", -100, nullptr},
      {"/finance/customScenario/ordersPerDayPercent", -100.5, "OUT_OF_RANGE"},
      {"/finance/customScenario/rentPercent", 500, nullptr},
      {"/finance/customScenario/rentPercent", 501, "OUT_OF_RANGE"},
  });
}

TEST(FieldLimits, MenuEquipmentSuppliersStaffing) {
  // Some lower bounds are strict: packageSize and recipe line quantity reject 0 but accept any
  // positive amount, wastePercent must stay below 100, and equipment sizes reject 0.
  // priceUpdatedAt needs a full timestamp, not a plain date. Hiring and training maps take
  // booleans under any key.
  runLimitCases({
      {"/ingredients/0/name", std::string(121, 'x'), "TOO_LONG"},
      {"/ingredients/0/packageSize", 0, "OUT_OF_RANGE"},
      {"/ingredients/0/packageSize", 0.001, nullptr},
      {"/ingredients/0/packageUnit", "l", nullptr},
      {"/ingredients/0/packageUnit", "lb", "INVALID_CODE"},
      {"/ingredients/0/category", "PACKAGING", nullptr},
      {"/ingredients/0/priceUpdatedAt", "2026-10-09", "INVALID_TIMESTAMP"},
      {"/recipes/0/category", "BLENDED", nullptr},
      {"/recipes/0/category", "DRINK", "INVALID_CODE"},
      {"/recipes/0/lines/0/quantity", 0, "OUT_OF_RANGE"},
      {"/recipes/0/lines/0/wastePercent", 99.9, nullptr},
      {"/recipes/0/lines/0/wastePercent", 100, "OUT_OF_RANGE"},
      {"/recipes/0/lines/0/ingredientId", "", "TOO_SHORT"},
      {"/recipes/0/prepMinutes", 120, nullptr},
      {"/recipes/0/prepMinutes", 121, "OUT_OF_RANGE"},
      {"/menuItems/0/mixPercent", 100, nullptr},
      {"/menuItems/0/mixPercent", 101, "OUT_OF_RANGE"},
      {"/menuItems/0/active", "yes", "INVALID_TYPE"},
      {"/menuItems/0/recipeId", "", "TOO_SHORT"},
      {"/equipment/0/quantity", 0, "OUT_OF_RANGE"},
      {"/equipment/0/quantity", 1000, nullptr},
      {"/equipment/0/quantity", 1001, "OUT_OF_RANGE"},
      {"/equipment/0/powerWatts", 100000, nullptr},
      {"/equipment/0/powerWatts", 100001, "OUT_OF_RANGE"},
      {"/equipment/0/widthCm", 0, "OUT_OF_RANGE"},
      {"/equipment/0/widthCm", 2000, nullptr},
      {"/equipment/0/depthCm", 2000.1, "OUT_OF_RANGE"},
      {"/equipment/0/heightCm", 1000, nullptr},
      {"/equipment/0/heightCm", 1001, "OUT_OF_RANGE"},
      {"/equipment/0/priority", "NOT_NEEDED", nullptr},
      {"/equipment/0/priority", "LATER", "INVALID_CODE"},
      {"/equipment/0/category", "CLEANING", nullptr},
      {"/equipment/0/warrantyMonths", -1, "OUT_OF_RANGE"},
      {"/suppliers/0/name", std::string(160, 'x'), nullptr},
      {"/suppliers/0/name", std::string(161, 'x'), "TOO_LONG"},
      {"/suppliers/0/leadTimeDays", 365, nullptr},
      {"/suppliers/0/leadTimeDays", 366, "OUT_OF_RANGE"},
      {"/staffing/positions/0/headcount", 500, nullptr},
      {"/staffing/positions/0/headcount", 501, "OUT_OF_RANGE"},
      {"/staffing/positions/0/role", "CHEF", "INVALID_CODE"},
      {"/staffing/positions/0/payBasis", "WEEKLY", "INVALID_CODE"},
      {"/staffing/positions/0/hoursPerMonth", 400, nullptr},
      {"/staffing/positions/0/hoursPerMonth", 400.5, "OUT_OF_RANGE"},
      {"/staffing/employerContributionPercent", 100, nullptr},
      {"/staffing/employerContributionPercent", 101, "OUT_OF_RANGE"},
      {"/staffing/hiring/roles-defined", "yes", "INVALID_TYPE"},
      {"/staffing/training/any-topic", true, nullptr},
  });
}

TEST(FieldLimits, Sites) {
  // Latitude and longitude are bounded at ±90 and ±180 inclusive. fieldProvenance and inspection
  // accept only known keys, so "name" and "KITCHEN" are rejected even with valid values.
  // renovationAllowed may be null but ownershipVerified may not, and traffic counts stop at one
  // million.
  runLimitCases({
      {"/sites/0/name", std::string(201, 'x'), "TOO_LONG"},
      {"/sites/0/latitude", -90, nullptr},
      {"/sites/0/latitude", -90.5, "OUT_OF_RANGE"},
      {"/sites/0/longitude", 180, nullptr},
      {"/sites/0/longitude", 180.5, "OUT_OF_RANGE"},
      {"/sites/0/floorAreaM2", 0, nullptr},
      {"/sites/0/floorAreaM2", -0.1, "OUT_OF_RANGE"},
      {"/sites/0/floors", 2.5, "NOT_INTEGER"},
      {"/sites/0/fieldProvenance/parkingCapacity", "ASSUMPTION", nullptr},
      {"/sites/0/fieldProvenance/rentVnd", "GUESS", "INVALID_CODE"},
      {"/sites/0/fieldProvenance/name", "VERIFIED", "INVALID_KEY"},
      {"/sites/0/inspection/WC", {{"status", "NOT_APPLICABLE"}, {"note", nullptr}}, nullptr},
      {"/sites/0/inspection/KITCHEN", {{"status", "OK"}, {"note", nullptr}}, "INVALID_KEY"},
      {"/sites/0/inspection/WC/status", "BROKEN", "INVALID_CODE"},
      {"/sites/0/lease/termMonths", 0, "OUT_OF_RANGE"},
      {"/sites/0/lease/termMonths", 600, nullptr},
      {"/sites/0/lease/termMonths", 601, "OUT_OF_RANGE"},
      {"/sites/0/lease/depositMonths", 60, nullptr},
      {"/sites/0/lease/depositMonths", 60.5, "OUT_OF_RANGE"},
      {"/sites/0/lease/escalationPercentPerYear", 100.5, "OUT_OF_RANGE"},
      {"/sites/0/lease/renovationAllowed", nullptr, nullptr},
      {"/sites/0/lease/ownershipVerified", nullptr, "INVALID_TYPE"},
      {"/sites/0/competitors/0/type", "CHAIN", nullptr},
      {"/sites/0/competitors/0/type", "BAR", "INVALID_CODE"},
      {"/sites/0/competitors/0/distanceM", 100000, nullptr},
      {"/sites/0/competitors/0/distanceM", 100001, "OUT_OF_RANGE"},
      {"/sites/0/competitors/0/name", std::string(161, 'x'), "TOO_LONG"},
      {"/sites/0/trafficSessions/0/activeMinutes", 1440, nullptr},
      {"/sites/0/trafficSessions/0/activeMinutes", 1440.5, "OUT_OF_RANGE"},
      {"/sites/0/trafficSessions/0/dayType", "HOLIDAY", "INVALID_CODE"},
      {"/sites/0/trafficSessions/0/endedAt", nullptr, nullptr},
      {"/sites/0/trafficSessions/0/counts/car", 1000000, nullptr},
      {"/sites/0/trafficSessions/0/counts/car", 1000001, "OUT_OF_RANGE"},
      {"/sites/0/trafficSessions/0/samples/office", -1, "OUT_OF_RANGE"},
  });
}

TEST(FieldLimits, OpeningAndDesign) {
  // Custom task workstreams take any non-empty text, and averageRating runs from 1 to 5. Rotation
  // lies in [0, 360). A workflow station accepts any non-empty object id but only known step keys,
  // and concurrencyPercent keys need at least one character.
  runLimitCases({
      {"/opening/openedAt", "2026-02-30", "INVALID_DATE"},
      {"/opening/tasks/site.handover",
       {{"status", "DOING"}, {"note", nullptr}, {"updatedAt", "2026-01-01T00:00:00Z"}},
       nullptr},
      {"/opening/tasks/design.layout/status", "BLOCKED", "INVALID_CODE"},
      {"/opening/customTasks/0/workstream", "ANY_TEXT", nullptr},
      {"/opening/customTasks/0/workstream", "", "TOO_SHORT"},
      {"/opening/customTasks/0/title", std::string(201, 'x'), "TOO_LONG"},
      {"/opening/softOpeningLog/ticketTimeMinutes", 240, nullptr},
      {"/opening/softOpeningLog/ticketTimeMinutes", 240.5, "OUT_OF_RANGE"},
      {"/opening/softOpeningLog/orderErrors", 1.5, "NOT_INTEGER"},
      {"/opening/weeklyMetrics/0/averageRating", 1, nullptr},
      {"/opening/weeklyMetrics/0/averageRating", 0.5, "OUT_OF_RANGE"},
      {"/opening/weeklyMetrics/0/averageRating", 5.5, "OUT_OF_RANGE"},
      {"/opening/weeklyMetrics/0/weekStart", nullptr, "INVALID_TYPE"},
      {"/design/floorPlans/0/widthM", 200, nullptr},
      {"/design/floorPlans/0/widthM", 0, "OUT_OF_RANGE"},
      {"/design/floorPlans/0/depthM", 200.5, "OUT_OF_RANGE"},
      {"/design/floorPlans/0/name", std::string(81, 'x'), "TOO_LONG"},
      {"/design/floorPlans/0/floorLabel", std::string(40, 'x'), nullptr},
      {"/design/floorPlans/0/floorLabel", std::string(41, 'x'), "TOO_LONG"},
      {"/design/floorPlans/0/objects/0/x", -50, nullptr},
      {"/design/floorPlans/0/objects/0/x", -50.5, "OUT_OF_RANGE"},
      {"/design/floorPlans/0/objects/0/y", 200, nullptr},
      {"/design/floorPlans/0/objects/0/width", 0, "OUT_OF_RANGE"},
      {"/design/floorPlans/0/objects/0/depth", 200, nullptr},
      {"/design/floorPlans/0/objects/0/rotation", 359.5, nullptr},
      {"/design/floorPlans/0/objects/0/rotation", 360, "OUT_OF_RANGE"},
      {"/design/floorPlans/0/objects/0/rotation", -1, "OUT_OF_RANGE"},
      {"/design/floorPlans/0/objects/0/seats", 100, nullptr},
      {"/design/floorPlans/0/objects/0/seats", 101, "OUT_OF_RANGE"},
      {"/design/floorPlans/0/objects/0/type", "PLANT", "INVALID_CODE"},
      {"/design/floorPlans/0/objects/0/label", std::string(81, 'x'), "TOO_LONG"},
      {"/design/floorPlans/0/workflow/stations/PICKUP", "gone-object", nullptr},
      {"/design/floorPlans/0/workflow/stations/ORDER", "", "TOO_SHORT"},
      {"/design/floorPlans/0/workflow/stations/BREW", "x", "INVALID_KEY"},
      {"/design/floorPlans/0/workflow/skippedSteps/0", "NAP", "INVALID_CODE"},
      {"/design/electrical/supply", "TWO_PHASE", "INVALID_CODE"},
      {"/design/electrical/availableCapacityWatts", 0, "OUT_OF_RANGE"},
      {"/design/electrical/availableCapacityWatts", 1000000, nullptr},
      {"/design/electrical/concurrencyPercent/equipment-1", 0, nullptr},
      {"/design/electrical/concurrencyPercent/equipment-1", 101, "OUT_OF_RANGE"},
      {"/design/electrical/concurrencyPercent/", 50, "INVALID_KEY"},
  });
}

// Absent fields take their defaults; required ones are reported where they are missing.
TEST(FieldLimits, AbsentFieldsTakeTheirDefaults) {
  // normalised is what projectToJson returns at the pointer after the field is erased; required
  // cases expect one REQUIRED issue there instead.
  const struct {
    const char* pointer;
    Json normalised;  // nullptr with required set: an issue instead
    bool required = false;
  } cases[] = {
      {"/founder/capitalVnd", nullptr},
      {"/finance/variableCostSource", "MANUAL"},
      {"/finance/customScenario", nullptr},
      {"/finance/customScenario/rentPercent", nullptr},
      {"/finance/startupCosts/0/note", nullptr},
      {"/ingredients/0/category", "OTHER"},
      {"/recipes/0/category", "OTHER"},
      {"/recipes/0/lines/0/wastePercent", 0},
      {"/menuItems/0/active", true},
      {"/equipment/0/priority", "USEFUL"},
      {"/equipment/0/category", "OTHER"},
      {"/equipment/0/quantity", 1},
      {"/equipment/0/needsWater", false},
      {"/sites/0/competitors/0/provenance", "OBSERVED"},
      {"/sites/0/fieldProvenance", Json::object()},
      {"/sites/0/lease",
       {{"termMonths", nullptr},
        {"escalationPercentPerYear", nullptr},
        {"depositMonths", nullptr},
        {"ownershipVerified", false},
        {"renovationAllowed", nullptr},
        {"notes", nullptr}}},
      {"/sites/0/trafficSessions/0/samples",
       {{"office", 0}, {"student", 0}, {"tourist", 0}, {"family", 0}, {"other", 0}}},
      {"/sites/0/trafficSessions/0/samples/tourist", 0},
      {"/design/floorPlans/0/floorLabel", "Tầng 1"},
      {"/design/floorPlans/0/workflow",
       {{"stations", Json::object()}, {"skippedSteps", Json::array()}}},
      {"/design/floorPlans/0/objects/0/label", ""},
      {"/design/floorPlans/0/objects/0/rotation", 0},
      {"/opening/softOpeningLog/stockouts", nullptr},
      {"/staffing/hiring", Json::object()},
      {"/sites/0/trafficSessions/0/counts", nullptr, true},
      {"/sites/0/trafficSessions/0/counts/car", nullptr, true},
      {"/sites/0/trafficSessions/0/activeMinutes", nullptr, true},
      {"/ingredients/0/packageSize", nullptr, true},
      {"/staffing/positions/0/headcount", nullptr, true},
      {"/staffing/positions/0/payBasis", nullptr, true},
      {"/checklist/concept.target-customer/updatedAt", nullptr, true},
      {"/design/floorPlans/0/objects/0/type", nullptr, true},
      {"/finance/startupCosts/0/category", nullptr, true},
  };
  const Json base = oneOfEachDocument();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pointer);
    // The pointer is split into its parent and last token, so the field itself can be erased from
    // its parent object.
    const Json::json_pointer pointer(c.pointer);
    Json doc = base;
    // Erasing a whole object such as a site's lease leaves the parser to supply the full default
    // object listed above.
    doc[pointer.parent_pointer()].erase(pointer.back());
    if (c.required) {
      const auto issues = issuesOf(doc);
      ASSERT_TRUE(issues);
      ASSERT_EQ(issues->size(), 1) << describe(*issues).toStdString();
      EXPECT_EQ(issues->first().pathText(), QString::fromUtf8(c.pointer + 1));
      EXPECT_EQ(issues->first().code, u"REQUIRED"_s);
    } else {
      // The defaults appear only after a parse and serialise; for example, a missing equipment
      // quantity comes back as 1, and missing samples come back with all five categories at 0.
      EXPECT_EQ(projectToJson(parseProject(doc))[pointer], c.normalised);
    }
  }
}

}  // namespace

#include "support/SyntheticProject.h"

#include <string>

namespace brelmora::testing {

namespace {

std::string id(const char* prefix, int n) {
  return std::string(prefix) + "-" + std::to_string(n);
}

std::string note(int n) {
  return "Ghi chú số " + std::to_string(n) +
         ": mặt tiền rộng, gần trường học và văn phòng; khách đông vào buổi sáng. Buổi chiều "
         "vắng hơn, tối có nhiều nhóm sinh viên. Chủ nhà muốn ký tối thiểu ba năm, cọc ba "
         "tháng, tăng giá 5% mỗi năm; cần hỏi lại về việc sửa mặt tiền và biển hiệu. Điện "
         "3 pha đã có sẵn, nước yếu vào giờ cao điểm, cần thêm bồn chứa trên mái.";
}

std::string timestamp(int n) {
  const int day = 1 + n % 28;
  const int minute = n % 60;
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "2026-%02d-%02dT07:%02d:48.688Z", 1 + n % 12, day, minute);
  return buffer;
}

std::string date(int n) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "2026-%02d-%02d", 1 + n % 12, 1 + n % 28);
  return buffer;
}

Json trafficSession(int n) {
  return {
      {"id", id("session", n)},
      {"startedAt", timestamp(n)},
      {"endedAt", timestamp(n + 1)},
      {"activeMinutes", 30.5 + n % 60},
      {"dayType", n % 3 == 0 ? "WEEKEND" : "WEEKDAY"},
      {"weatherNote",
       "Trời nắng nhẹ, gió mùa đông bắc, vỉa hè khô ráo; khách dừng xe nhiều ở đầu ngõ."},
      {"counts", {{"pedestrian", 100 + n % 50}, {"motorbike", 400 + n % 90}, {"car", n % 30}}},
      {"samples", {{"office", 5}, {"student", 7}, {"tourist", n % 4}, {"family", 2}, {"other", 1}}},
      {"notes", note(n)}};
}

Json competitor(int n) {
  return {{"id", id("competitor", n)},
          {"name", "Quán cà phê " + std::to_string(n)},
          {"type", n % 2 ? "SPECIALTY" : "TRADITIONAL"},
          {"distanceM", 120.5 + n % 400},
          {"priceNote", "35.000 – 55.000 đ; bánh 25.000 – 40.000 đ; có combo sáng 39.000 đ"},
          {"notes", note(n)},
          {"externalId", id("osm", n)},
          {"latitude", 21.0285 + (n % 100) * 0.0001},
          {"longitude", 105.8542 + (n % 100) * 0.0001},
          {"provenance", "OBSERVED"}};
}

Json site(int n, const SyntheticSize& size, int& sessionCounter, int& competitorCounter) {
  Json sessions = Json::array();
  for (int i = 0; i < size.sessionsPerSite; ++i)
    sessions.push_back(trafficSession(sessionCounter++));
  Json competitors = Json::array();
  for (int i = 0; i < size.competitorsPerSite; ++i) {
    competitors.push_back(competitor(competitorCounter++));
  }
  return {{"id", id("site", n)},
          {"name", "Mặt bằng phố Huế số " + std::to_string(n)},
          {"address", std::to_string(n) + " Phố Huế, Hai Bà Trưng, Hà Nội"},
          {"area", "Hai Bà Trưng"},
          {"latitude", 21.01 + (n % 50) * 0.001},
          {"longitude", 105.85 + (n % 50) * 0.001},
          {"rentVnd", 25000000 + n * 1000},
          {"depositVnd", 75000000},
          {"floorAreaM2", 62.5},
          {"usableAreaM2", 48.25},
          {"frontageM", 4.2},
          {"floors", 2},
          {"estimatedSeats", 30},
          {"parkingCapacity", 12},
          {"utilityNotes", note(n)},
          {"leaseNotes", note(n + 1)},
          {"nearbySegments", "Văn phòng, sinh viên"},
          {"competitionNotes", note(n + 2)},
          {"parkingNotes", "Vỉa hè rộng 3 m"},
          {"fieldProvenance", {{"rentVnd", "VERIFIED"}, {"floorAreaM2", "OBSERVED"}}},
          {"trafficSessions", sessions},
          {"competitors", competitors},
          {"inspection",
           {{"ELECTRICITY", {{"status", "OK"}, {"note", "Điện 3 pha"}}},
            {"DRAINAGE", {{"status", "ISSUE"}, {"note", "Thoát nước chậm"}}}}},
          {"lease",
           {{"termMonths", 60},
            {"escalationPercentPerYear", 5},
            {"depositMonths", 3},
            {"ownershipVerified", true},
            {"renovationAllowed", true},
            {"notes", "Tăng giá 5% mỗi năm"}}}};
}

Json planObject(int n) {
  static const char* const kTypes[] = {"TABLE", "CHAIR", "SOFA", "BAR", "WALL", "EQUIPMENT"};
  return {{"id", id("object", n)},
          {"type", kTypes[n % 6]},
          {"label", n % 2 ? "Bàn góc" : ""},
          {"x", (n % 180) * 0.5},
          {"y", (n % 90) * 0.25},
          {"width", 0.8},
          {"depth", 0.6},
          {"rotation", (n % 4) * 90},
          {"seats", n % 5},
          {"equipmentId", id("equipment", n % 500)}};
}

}  // namespace

Json syntheticProject(const SyntheticSize& size) {
  Json doc = {{"schemaVersion", 1},
              {"id", "project-1"},
              {"name", "Quán Cà Phê Phố Cổ"},
              {"city", "HANOI"},
              {"journey", "HAS_SHOP"},
              {"lifecycleState", "DESIGN_SETUP"},
              {"createdAt", "2026-01-05T02:00:00.000Z"},
              {"updatedAt", "2026-10-09T07:40:48.688Z"}};
  doc["founder"] = {{"areaPreference", "Hoàn Kiếm"},
                    {"budgetRange", "FROM_700M_TO_1500M"},
                    {"capitalVnd", 900000000},
                    {"preferredModel", "SPECIALTY"},
                    {"targetCustomer", "Nhân viên văn phòng"},
                    {"concept", "Cà phê specialty nhỏ, ấm cúng"},
                    {"currentGoal", "Khai trương trước Tết"},
                    {"targetOpeningDate", "2027-01-15"}};

  Json sites = Json::array();
  int sessionCounter = 0;
  int competitorCounter = 0;
  for (int i = 0; i < size.sites; ++i) {
    sites.push_back(site(i, size, sessionCounter, competitorCounter));
  }
  doc["sites"] = sites;
  doc["activeSiteId"] = size.sites > 0 ? Json(id("site", 0)) : Json(nullptr);
  doc["checklist"] = {{"concept.target-customer",
                       {{"status", "DONE"},
                        {"provenance", "VERIFIED"},
                        {"note", "Đã phỏng vấn 20 khách"},
                        {"updatedAt", "2026-02-01T10:00:00Z"}}}};
  doc["learning"] = {{"completedLessonIds", {"fnb-mindset", "site.basics"}}};

  Json fixedCosts = Json::array();
  fixedCosts.push_back({{"id", "fc-rent"},
                        {"category", "RENT"},
                        {"label", "Tiền thuê mặt bằng"},
                        {"amountVnd", 25000000}});
  fixedCosts.push_back({{"id", "fc-pay"},
                        {"category", "PAYROLL"},
                        {"label", "Lương nhân viên"},
                        {"amountVnd", 30000000}});
  doc["finance"] = {{"ordersPerDay", 120.5},
                    {"operatingDaysPerMonth", 30},
                    {"averageTicketVnd", 45000},
                    {"promotionPercent", 5},
                    {"salesTaxPercent", 4.5},
                    {"deliverySharePercent", 20},
                    {"deliveryCommissionPercent", 25},
                    {"paymentFeePercent", 1.1},
                    {"cogsPerOrderVnd", 12000},
                    {"packagingPerOrderVnd", 2500},
                    {"variableCostSource", "MENU"},
                    {"fixedCosts", fixedCosts},
                    {"startupCosts",
                     {{{"category", "CONSTRUCTION"},
                       {"expectedVnd", 300000000},
                       {"actualVnd", 320000000},
                       {"note", "Phát sinh trần"}},
                      {{"category", "CONTINGENCY"},
                       {"expectedVnd", 50000000},
                       {"actualVnd", 0},
                       {"note", "Dự phòng"}}}},
                    {"rampUpPercents", {40, 55.5, 70, 85, 100}},
                    {"customScenario",
                     {{"ordersPerDayPercent", -10},
                      {"averageTicketPercent", 5.5},
                      {"variableCostPercent", 3},
                      {"payrollPercent", 0},
                      {"rentPercent", 10},
                      {"fixedCostPercent", -2.5}}}};

  Json ingredients = Json::array();
  for (int i = 0; i < size.ingredients; ++i) {
    ingredients.push_back({{"id", id("ingredient", i)},
                           {"name", "Nguyên liệu số " + std::to_string(i)},
                           {"category", i % 2 ? "DAIRY" : "COFFEE"},
                           {"packageSize", 1000},
                           {"packageUnit", i % 2 ? "ml" : "g"},
                           {"purchasePriceVnd", 180000 + i},
                           {"primarySupplierId", id("supplier", i % 20)},
                           {"backupSupplierId", id("supplier", (i + 1) % 20)},
                           {"priceUpdatedAt", timestamp(i)}});
  }
  doc["ingredients"] = ingredients;

  Json recipes = Json::array();
  for (int i = 0; i < size.recipes; ++i) {
    Json lines = Json::array();
    for (int k = 0; k < size.linesPerRecipe; ++k) {
      lines.push_back({{"ingredientId", id("ingredient", (i + k) % std::max(1, size.ingredients))},
                       {"quantity", 18.5 + k},
                       {"unit", k % 2 ? "ml" : "g"},
                       {"wastePercent", k % 3 * 2.5}});
    }
    recipes.push_back({{"id", id("recipe", i)},
                       {"name", "Cà phê sữa đá " + std::to_string(i)},
                       {"category", "COFFEE"},
                       {"lines", lines},
                       {"packagingCostVnd", 2500},
                       {"prepMinutes", 2.5},
                       {"prepNotes", "Pha phin, thêm đá sau cùng"}});
  }
  doc["recipes"] = recipes;

  Json menuItems = Json::array();
  for (int i = 0; i < size.menuItems; ++i) {
    menuItems.push_back({{"id", id("menu", i)},
                         {"recipeId", id("recipe", i)},
                         {"sellingPriceVnd", 45000},
                         {"mixPercent", 0.1},
                         {"active", i % 7 != 0}});
  }
  doc["menuItems"] = menuItems;

  Json equipment = Json::array();
  for (int i = 0; i < size.equipment; ++i) {
    equipment.push_back({{"id", id("equipment", i)},
                         {"name", "Máy pha espresso " + std::to_string(i)},
                         {"category", "COFFEE"},
                         {"priority", "MUST_HAVE"},
                         {"quantity", 1 + i % 3},
                         {"unitCostVnd", 85000000},
                         {"supplierId", id("supplier", i % 20)},
                         {"powerWatts", 3200},
                         {"needsWater", true},
                         {"needsDrain", true},
                         {"widthCm", 75.5},
                         {"depthCm", 55},
                         {"heightCm", 50},
                         {"warrantyMonths", 12},
                         {"maintenanceNotes", "Vệ sinh họng pha mỗi ngày"},
                         {"notes", note(i)}});
  }
  doc["equipment"] = equipment;

  Json suppliers = Json::array();
  for (int i = 0; i < 20; ++i) {
    suppliers.push_back({{"id", id("supplier", i)},
                         {"name", "Nhà cung cấp " + std::to_string(i)},
                         {"products", "Cà phê hạt, sữa"},
                         {"contact", "0912 345 678"},
                         {"leadTimeDays", 3},
                         {"paymentTerms", "Thanh toán cuối tháng"},
                         {"notes", note(i)}});
  }
  doc["suppliers"] = suppliers;

  doc["staffing"] = {{"positions",
                      {{{"id", "pos-1"},
                        {"role", "BARISTA"},
                        {"title", "Pha chế ca sáng"},
                        {"headcount", 2},
                        {"payBasis", "HOURLY"},
                        {"payRateVnd", 25000},
                        {"hoursPerMonth", 120.5},
                        {"notes", "Ưu tiên có kinh nghiệm"}}}},
                     {"employerContributionPercent", 21.5},
                     {"hiring", {{"roles-defined", true}, {"job-posts", false}}},
                     {"training", {{"recipes", true}}}};

  Json customTasks = Json::array();
  for (int i = 0; i < size.customTasks; ++i) {
    customTasks.push_back({{"id", id("task", i)},
                           {"workstream", "MARKETING"},
                           {"milestone", "T_MINUS_30"},
                           {"title", "Việc tự thêm số " + std::to_string(i)}});
  }
  Json weekly = Json::array();
  for (int i = 0; i < size.weeklyMetrics; ++i) {
    weekly.push_back({{"weekStart", date(i)},
                      {"salesVnd", 95000000 + i},
                      {"orders", 2100},
                      {"cogsVnd", 30000000},
                      {"laborVnd", 25000000},
                      {"wasteVnd", 1200000},
                      {"reviews", 14},
                      {"averageRating", 4.6},
                      {"notes", note(i)}});
  }
  doc["opening"] = {
      {"softOpeningDate", "2027-01-12"},
      {"openedAt", "2027-01-15"},
      {"tasks",
       {{"design.layout", {{"status", "DONE"}, {"note", "Đã chốt"}, {"updatedAt", timestamp(3)}}}}},
      {"customTasks", customTasks},
      {"softOpeningLog",
       {{"orderErrors", 4},
        {"averageTicketVnd", 47000},
        {"ticketTimeMinutes", 6.5},
        {"stockouts", 1},
        {"wasteVnd", 350000},
        {"staffIssues", "Thiếu người ca tối"},
        {"customerFeedback", "Khen cà phê, chê chỗ để xe"}}},
      {"weeklyMetrics", weekly}};

  Json plans = Json::array();
  int objectCounter = 0;
  for (int p = 0; p < size.floorPlans; ++p) {
    Json objects = Json::array();
    for (int i = 0; i < size.objectsPerPlan; ++i)
      objects.push_back(planObject(objectCounter++));
    plans.push_back({{"id", id("plan", p)},
                     {"name", "Tầng trệt " + std::to_string(p)},
                     {"siteId", id("site", p)},
                     {"widthM", 8.5},
                     {"depthM", 14},
                     {"floorLabel", "Tầng 1"},
                     {"objects", objects},
                     {"workflow",
                      {{"stations", {{"ORDER", id("object", 0)}, {"COFFEE", id("object", 1)}}},
                       {"skippedSteps", {"MILK_COLD"}}}},
                     {"notes", note(p)},
                     {"updatedAt", timestamp(p)}});
  }
  doc["design"] = {{"floorPlans", plans},
                   {"activeFloorPlanId", size.floorPlans > 0 ? Json(id("plan", 0)) : Json(nullptr)},
                   {"electrical",
                    {{"supply", "THREE_PHASE"},
                     {"availableCapacityWatts", 15000},
                     {"capacityProvenance", "VERIFIED"},
                     {"concurrencyPercent", {{"equipment-1", 60}}},
                     {"notes", "Công tơ riêng"}}}};
  return doc;
}

}  // namespace brelmora::testing

/*
 * Plain aggregates with no behaviour of their own; each record declares an equality operator.
 * Rules that span records are applied by the cross-section pass in ProjectJson.cpp: it reports
 * repeated ids among ingredients, recipes, menu items, equipment and suppliers, repeated
 * fixed-cost ids, and repeated startup-cost categories. Those checks run only once every field has
 * read without an issue. Keyed maps such as the checklist and the staffing maps keep document
 * order.
 */
#pragma once

#include "domain/project/KeyedMap.h"

#include <QList>
#include <QString>

#include <optional>

// Records of the founder, checklist, learning, finance, menu, equipment, supplier and staffing
// sections. Nullable fields are std::optional; codes are their code text. Member initialisers
// are the defaults that a document without the field receives.
namespace brelmora {

struct Founder {
  std::optional<QString> areaPreference;
  std::optional<QString> budgetRange;
  // Money amounts are whole VND held in qint64; the shared kMoney rule bounds them to 0 through
  // 2^53 - 1.
  std::optional<qint64> capitalVnd;
  std::optional<QString> preferredModel;
  std::optional<QString> targetCustomer;
  std::optional<QString> concept_;  // "concept" is a C++ keyword
  std::optional<QString> currentGoal;
  std::optional<QString> targetOpeningDate;
};
bool operator==(const Founder&, const Founder&);

struct ChecklistEntry {
  QString status;
  std::optional<QString> provenance;
  std::optional<QString> note;
  QString updatedAt;
};
bool operator==(const ChecklistEntry&, const ChecklistEntry&);

struct Learning {
  QList<QString> completedLessonIds;
};
bool operator==(const Learning&, const Learning&);

// The id must be unique within fixedCosts; checkFinance reports a repeat as DUPLICATE_ID at
// finance/fixedCosts/i/id.
struct FixedCost {
  QString id;
  QString category;
  QString label;
  std::optional<qint64> amountVnd;
};
bool operator==(const FixedCost&, const FixedCost&);

// There is no id; the category is the key instead, and a repeated category gives
// DUPLICATE_CATEGORY.
struct StartupCost {
  QString category;
  std::optional<qint64> expectedVnd;
  std::optional<qint64> actualVnd;
  std::optional<QString> note;
};
bool operator==(const StartupCost&, const StartupCost&);

// Percentage changes from -100 to 500; null means no change.
struct ScenarioChanges {
  std::optional<double> ordersPerDayPercent;
  std::optional<double> averageTicketPercent;
  std::optional<double> variableCostPercent;
  std::optional<double> payrollPercent;
  std::optional<double> rentPercent;
  std::optional<double> fixedCostPercent;
};
bool operator==(const ScenarioChanges&, const ScenarioChanges&);

struct Finance {
  // Orders per day is a double while the money fields are whole VND, so fractional averages are
  // allowed.
  std::optional<double> ordersPerDay;
  std::optional<int> operatingDaysPerMonth;
  std::optional<qint64> averageTicketVnd;
  std::optional<double> promotionPercent;
  std::optional<double> salesTaxPercent;
  std::optional<double> deliverySharePercent;
  std::optional<double> deliveryCommissionPercent;
  std::optional<double> paymentFeePercent;
  std::optional<qint64> cogsPerOrderVnd;
  std::optional<qint64> packagingPerOrderVnd;
  // Defaults to "MANUAL" when the document leaves it out.
  QString variableCostSource = QStringLiteral("MANUAL");
  QList<FixedCost> fixedCosts;
  QList<StartupCost> startupCosts;
  // Starts empty; a document without the field gets no ramp-up entries.
  QList<double> rampUpPercents;
  std::optional<ScenarioChanges> customScenario;
};
bool operator==(const Finance&, const Finance&);

struct Ingredient {
  QString id;
  QString name;
  // Defaults to "OTHER", as Recipe and Equipment do.
  QString category = QStringLiteral("OTHER");
  // A size of 0 is only the initialiser; the field rules of the document decide whether 0 is
  // accepted.
  double packageSize = 0;
  QString packageUnit;
  std::optional<qint64> purchasePriceVnd;
  std::optional<QString> primarySupplierId;
  std::optional<QString> backupSupplierId;
  std::optional<QString> priceUpdatedAt;
};
bool operator==(const Ingredient&, const Ingredient&);

struct RecipeLine {
  QString ingredientId;
  double quantity = 0;
  QString unit;
  double wastePercent = 0;
};
bool operator==(const RecipeLine&, const RecipeLine&);

struct Recipe {
  QString id;
  QString name;
  QString category = QStringLiteral("OTHER");
  // An empty list is the default, so a recipe may start with no lines.
  QList<RecipeLine> lines;
  std::optional<qint64> packagingCostVnd;
  std::optional<double> prepMinutes;
  std::optional<QString> prepNotes;
};
bool operator==(const Recipe&, const Recipe&);

struct MenuItem {
  QString id;
  QString recipeId;
  std::optional<qint64> sellingPriceVnd;
  std::optional<double> mixPercent;
  // Defaults to true, so a menu item without the field counts as active.
  bool active = true;
};
bool operator==(const MenuItem&, const MenuItem&);

struct Equipment {
  QString id;
  QString name;
  QString category = QStringLiteral("OTHER");
  QString priority = QStringLiteral("USEFUL");
  // Defaults to 1 piece, unlike headcount in Position, which defaults to 0.
  int quantity = 1;
  std::optional<qint64> unitCostVnd;
  std::optional<QString> supplierId;
  std::optional<int> powerWatts;
  // The water and drain flags default to false, meaning not needed.
  bool needsWater = false;
  bool needsDrain = false;
  std::optional<double> widthCm;
  std::optional<double> depthCm;
  std::optional<double> heightCm;
  std::optional<qint64> warrantyMonths;
  std::optional<QString> maintenanceNotes;
  std::optional<QString> notes;
};
bool operator==(const Equipment&, const Equipment&);

struct Supplier {
  QString id;
  QString name;
  std::optional<QString> products;
  std::optional<QString> contact;
  std::optional<int> leadTimeDays;
  std::optional<QString> paymentTerms;
  std::optional<QString> notes;
};
bool operator==(const Supplier&, const Supplier&);

struct Position {
  QString id;
  QString role;
  QString title;
  int headcount = 0;
  QString payBasis;
  std::optional<qint64> payRateVnd;
  std::optional<double> hoursPerMonth;
  std::optional<QString> notes;
};
bool operator==(const Position&, const Position&);

struct Staffing {
  QList<Position> positions;
  std::optional<double> employerContributionPercent;
  // Both maps default to empty and keep their entries in insertion order.
  KeyedMap<bool> hiring;
  KeyedMap<bool> training;
};
bool operator==(const Staffing&, const Staffing&);

}  // namespace brelmora

#pragma once

#include "domain/project/Project.h"

#include <QString>

#include <functional>
#include <optional>

// Edits of the finance section (and the founder's capital, which the finance page edits).
// Ids are drawn when the function is called, so a queued edit gives the same result each run.
namespace brelmora {

using ProjectEdit = std::function<Project(const Project&)>;

// Merges whatever the function changes in the finance section.
ProjectEdit updateFinance(std::function<void(Finance&, const Project&)> change);

// One nullable per-order field by its name ("ordersPerDay", "averageTicketVnd"…); an unknown
// name leaves the project as it is.
ProjectEdit setFinanceNumber(const QString& field, std::optional<double> value);
ProjectEdit setVariableCostSource(const QString& source);  // MANUAL or MENU
ProjectEdit setCapital(std::optional<qint64> capitalVnd);

// Fixed-cost rows; categories and their labels are fixedCostCategories() of Codes.h.
ProjectEdit addFixedCost(const QString& category);  // new id, the category's label, null amount
ProjectEdit setFixedCostAmount(const QString& id, std::optional<qint64> amountVnd);
ProjectEdit removeFixedCost(const QString& id);
// Sets the first RENT row's amount, or appends a RENT row when there is none.
ProjectEdit useRentForFixedCosts(qint64 rentVnd);

// Startup-cost table; categories in order with labels are startupCostCategories() of Codes.h.
enum class StartupAmount { Expected, Actual };
// Takes the category's row (or a new one), sets the amount, drops the row when expected,
// actual and note are all null, and re-sorts the list in category order.
ProjectEdit setStartupAmount(const QString& category, StartupAmount which,
                             std::optional<qint64> amountVnd);

// Ramp-up input k (1-based) left with this text: blank cuts the list to k - 1 entries; a number
// 0..200 (first "," read as a decimal point) is stored at k - 1, earlier gaps filled with 100.
// nullopt when the text is ignored or the list would not change.
std::optional<QList<double>> rampUpAfterInput(const QList<double>& current, int k,
                                              const QString& text);
ProjectEdit setRampUp(const QList<double>& percents);

// The custom scenario: one field set (empty or 0 removes it; no field left makes it null), or
// the whole set replaced (an empty set stores null).
ProjectEdit setCustomScenarioField(const QString& field, std::optional<double> percent);
ProjectEdit setCustomScenario(const ScenarioChanges& changes);

}  // namespace brelmora

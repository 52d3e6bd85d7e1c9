#pragma once

#include "domain/finance/FinanceCalculators.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <span>

// Percentage changes applied to the effective inputs, the preset scenarios and the lab's tables.
namespace brelmora {

// The six change fields in SCENARIO_CHANGE_KEYS order.
enum class ScenarioKey { OrdersPerDay, AverageTicket, VariableCost, Payroll, Rent, FixedCost };

inline constexpr std::array<ScenarioKey, 6> kScenarioChangeKeys = {
    ScenarioKey::OrdersPerDay, ScenarioKey::AverageTicket, ScenarioKey::VariableCost,
    ScenarioKey::Payroll,      ScenarioKey::Rent,          ScenarioKey::FixedCost};

// The five the lab offers, in the same order.
inline constexpr std::array<ScenarioKey, 5> kLabScenarioKeys = {
    ScenarioKey::OrdersPerDay, ScenarioKey::AverageTicket, ScenarioKey::VariableCost,
    ScenarioKey::Payroll, ScenarioKey::Rent};

// Field name as stored ("ordersPerDayPercent"…), label on the finance page, label in the lab.
QString scenarioKeyField(ScenarioKey key);
QString scenarioKeyLabel(ScenarioKey key);
QString scenarioKeyLabLabel(ScenarioKey key);
std::optional<ScenarioKey> scenarioKeyOfField(QStringView field);

std::optional<double> scenarioChange(const ScenarioChanges& changes, ScenarioKey key);
void setScenarioChange(ScenarioChanges& changes, ScenarioKey key, std::optional<double> value);
bool isEmptyChangeSet(const ScenarioChanges& changes);  // no field present and non-zero
// Equal field by field, an absent field counting as 0.
bool sameChangeValues(const ScenarioChanges& a, const ScenarioChanges& b);

struct ScenarioPreset {
  QString id;
  QString name;
  ScenarioChanges changes;
};

// SCENARIO_PRESETS: GOOD, BASE, BAD, VERY_BAD.
const QList<ScenarioPreset>& scenarioPresets();

// value unchanged when null or without a (non-zero) percentage; whole values round halves up,
// others to two decimals.
std::optional<double> adjustByPercent(std::optional<double> value, std::optional<double> percent,
                                      bool whole);

FinanceInputs applyScenarioChanges(const FinanceInputs& inputs, const ScenarioChanges& changes);

struct ScenarioResult {
  FinanceInputs inputs;
  FinanceResult<MonthlyPnl> pnl;
  FinanceResult<BreakEven> breakEven;
};

ScenarioResult evaluateScenario(const FinanceInputs& inputs, const ScenarioChanges& changes);

// Adds delta percentage points to the field; a resulting 0 removes it.
ScenarioChanges addScenarioChange(const ScenarioChanges& changes, ScenarioKey key, double delta);

// "Số đơn -30%, Tiền thuê +10%"; empty text for an empty set (callers choose the wording).
// The lab form uses the lab labels and only its five fields.
enum class ScenarioWording { FinancePage, Lab };
QString describeScenarioChanges(const ScenarioChanges& changes, ScenarioWording wording);

// "+10%", "-30%", "0%"
QString signedPercentText(double value);

struct SensitivityCell {
  double step = 0;
  ScenarioChanges changes;
  std::optional<double> operatingProfitVnd;
  std::optional<double> profitChangeVnd;
  // Break-even orders per day: a value when reachable; noBreakEven when not reachable; neither
  // when break-even is not available.
  std::optional<double> breakEvenOrdersPerDay;
  bool noBreakEven = false;
};

struct SensitivityRow {
  ScenarioKey variable = ScenarioKey::OrdersPerDay;
  QList<SensitivityCell> cells;          // in step order
  std::optional<double> profitRangeVnd;  // null when a cell has no profit
};

struct SensitivityTable {
  std::optional<double> referenceProfitVnd;
  QList<SensitivityRow> rows;  // sorted by range, largest first (null as -1), stable
};

inline const QList<double> kLabSensitivitySteps = {-30, -20, -10, 0, 10, 20, 30};
inline const QList<double> kLabGridSteps = {-20, -10, 0, 10, 20};

// Largest range first, a null range counting as -1; equal ranges keep their order.
void sortSensitivityRows(QList<SensitivityRow>& rows);

SensitivityTable sensitivityTable(const FinanceInputs& inputs, const ScenarioChanges& current,
                                  const QList<double>& steps,
                                  std::span<const ScenarioKey> variables);

struct ProfitGridRow {
  double step = 0;
  QList<double> columnSteps;
  QList<std::optional<double>> profits;  // one per column step
};

struct ProfitGrid {
  ScenarioKey rowVariable = ScenarioKey::OrdersPerDay;
  ScenarioKey columnVariable = ScenarioKey::AverageTicket;
  QList<ProfitGridRow> rows;
};

ProfitGrid profitGrid(const FinanceInputs& inputs, const ScenarioChanges& current,
                      ScenarioKey rowVariable, ScenarioKey columnVariable,
                      const QList<double>& steps);

}  // namespace brelmora

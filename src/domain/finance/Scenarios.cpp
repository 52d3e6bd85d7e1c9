/*
 * Applies percentage changes from a ScenarioChanges set to FinanceInputs, then reruns the monthly
 * P&L and break-even calculators on the adjusted inputs. The lab's sensitivity table and
 * two-variable profit grid are each built from many such evaluations. Each ScenarioKey maps to a
 * member pointer and to a row of texts, so reading, writing, describing and comparing changes all
 * go through the key rather than the named fields. Setting a change to 0 clears it, so an absent
 * field and a 0 mean the same throughout.
 */
#include "domain/finance/Scenarios.h"

#include "domain/Numeric.h"

#include <algorithm>
#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// The member pointer lets scenarioChange and setScenarioChange read and write any of the six
// fields through this one switch. The trailing return is reached only by values outside the enum.
std::optional<double> ScenarioChanges::*memberOf(ScenarioKey key) {
  switch (key) {
    case ScenarioKey::OrdersPerDay:
      return &ScenarioChanges::ordersPerDayPercent;
    case ScenarioKey::AverageTicket:
      return &ScenarioChanges::averageTicketPercent;
    case ScenarioKey::VariableCost:
      return &ScenarioChanges::variableCostPercent;
    case ScenarioKey::Payroll:
      return &ScenarioChanges::payrollPercent;
    case ScenarioKey::Rent:
      return &ScenarioChanges::rentPercent;
    case ScenarioKey::FixedCost:
      return &ScenarioChanges::fixedCostPercent;
  }
  return &ScenarioChanges::fixedCostPercent;
}

struct KeyTexts {
  ScenarioKey key;
  QString field;
  QString label;
  QString labLabel;
};

// Rows are in enum order because textsOf indexes this list by int(key), so reordering either the
// list or the enum breaks every lookup. FixedCost has no lab label, and describeScenarioChanges
// skips that key in lab wording.
const QList<KeyTexts>& keyTexts() {
  static const QList<KeyTexts> texts = {
      {ScenarioKey::OrdersPerDay, u"ordersPerDayPercent"_s, u"Số đơn"_s, u"Số đơn mỗi ngày"_s},
      {ScenarioKey::AverageTicket, u"averageTicketPercent"_s, u"Giá trung bình"_s,
       u"Giá trị trung bình mỗi đơn"_s},
      {ScenarioKey::VariableCost, u"variableCostPercent"_s, u"Nguyên liệu, bao bì"_s,
       u"Giá vốn nguyên liệu và bao bì"_s},
      {ScenarioKey::Payroll, u"payrollPercent"_s, u"Lương nhân viên"_s, u"Lương nhân viên"_s},
      {ScenarioKey::Rent, u"rentPercent"_s, u"Tiền thuê"_s, u"Tiền thuê"_s},
      {ScenarioKey::FixedCost, u"fixedCostPercent"_s, u"Chi phí cố định khác"_s, QString()},
  };
  return texts;
}

const KeyTexts& textsOf(ScenarioKey key) {
  return keyTexts()[int(key)];
}

// The shortest text that reads back as the value, as a plain number: "-30", "12.5".
QString plainNumber(double value) {
  // Zero is handled here so that -0.0 reads "0" rather than "-0".
  if (value == 0) return u"0"_s;
  char buffer[32];
  // to_chars with no format gives the shortest text that reads back as the same double, for
  // example 12.5 gives "12.5" and -30 gives "-30". It writes no terminator, so the length comes
  // from written.ptr.
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  return QString::fromLatin1(buffer, written.ptr - buffer);
}

// Whole amounts held as qint64 after a change; saturates instead of overflowing.
std::optional<qint64> adjustedWhole(std::optional<qint64> value, std::optional<double> percent) {
  if (!value) return std::nullopt;
  // r always holds a value here because value was present, and it is already rounded half up to
  // whole đồng. kLimit sits just below qint64's maximum, so the casts stay in range. The negated
  // comparisons also send NaN to the upper limit.
  const std::optional<double> r = adjustByPercent(double(*value), percent, true);
  constexpr double kLimit = 9.2e18;
  if (!(*r < kLimit)) return qint64(kLimit);
  if (!(*r > -kLimit)) return -qint64(kLimit);
  return qint64(*r);
}

// none separates "break-even does not exist" from "break-even unavailable", since both return
// nullopt. It is reset first because the caller passes the cell's own flag.
std::optional<double> breakEvenPerDay(const FinanceResult<BreakEven>& result, bool& none) {
  none = false;
  if (!result.ok()) return std::nullopt;
  if (!result.value->reachable) {
    none = true;
    return std::nullopt;
  }
  return result.value->ordersPerDay;
}

std::optional<double> profitOf(const ScenarioResult& result) {
  return result.pnl.ok() ? std::optional<double>(result.pnl.value->operatingProfitVnd)
                         : std::nullopt;
}

}  // namespace

QString scenarioKeyField(ScenarioKey key) {
  return textsOf(key).field;
}

QString scenarioKeyLabel(ScenarioKey key) {
  return textsOf(key).label;
}

QString scenarioKeyLabLabel(ScenarioKey key) {
  return textsOf(key).labLabel;
}

// A field name matching no row gives nullopt.
std::optional<ScenarioKey> scenarioKeyOfField(QStringView field) {
  for (const KeyTexts& texts : keyTexts()) {
    if (texts.field == field) return texts.key;
  }
  return std::nullopt;
}

std::optional<double> scenarioChange(const ScenarioChanges& changes, ScenarioKey key) {
  return changes.*memberOf(key);
}

void setScenarioChange(ScenarioChanges& changes, ScenarioKey key, std::optional<double> value) {
  // Storing 0 as absent keeps "no change" in a single form; for example, adding -10 to +10 clears
  // the field.
  changes.*memberOf(key) = value && *value != 0 ? value : std::nullopt;
}

// A field holding 0 also counts as empty, since fields can be assigned directly without going
// through setScenarioChange.
bool isEmptyChangeSet(const ScenarioChanges& changes) {
  return std::all_of(kScenarioChangeKeys.begin(), kScenarioChangeKeys.end(), [&](ScenarioKey key) {
    return scenarioChange(changes, key).value_or(0) == 0;
  });
}

bool sameChangeValues(const ScenarioChanges& a, const ScenarioChanges& b) {
  return std::all_of(kScenarioChangeKeys.begin(), kScenarioChangeKeys.end(), [&](ScenarioKey key) {
    return scenarioChange(a, key).value_or(0) == scenarioChange(b, key).value_or(0);
  });
}

// The list is built once on the first call. BASE carries an empty change set, and the other three
// change only ordersPerDayPercent.
const QList<ScenarioPreset>& scenarioPresets() {
  static const QList<ScenarioPreset> presets = [] {
    ScenarioChanges good, bad, veryBad;
    good.ordersPerDayPercent = 20;
    bad.ordersPerDayPercent = -30;
    veryBad.ordersPerDayPercent = -50;
    return QList<ScenarioPreset>{{u"GOOD"_s, u"Tốt"_s, good},
                                 {u"BASE"_s, u"Cơ sở"_s, {}},
                                 {u"BAD"_s, u"Xấu"_s, bad},
                                 {u"VERY_BAD"_s, u"Rất xấu"_s, veryBad}};
  }();
  return presets;
}

std::optional<double> adjustByPercent(std::optional<double> value, std::optional<double> percent,
                                      bool whole) {
  // A null value, or an absent or zero percentage, returns the input untouched and unrounded. For
  // example, 45,000 at +10 with whole set gives 49,500.
  if (!value || !percent || *percent == 0) return value;
  const double r = *value * (1 + *percent / 100);
  return whole ? roundHalfUp(r) : roundTo(r, 2);
}

FinanceInputs applyScenarioChanges(const FinanceInputs& inputs, const ScenarioChanges& changes) {
  FinanceInputs out = inputs;
  // Orders per day keep two decimals, for example 82 at -30% gives 57.4, while money fields round
  // to whole đồng. variableCostPercent scales both COGS and packaging.
  out.ordersPerDay = adjustByPercent(inputs.ordersPerDay, changes.ordersPerDayPercent, false);
  out.averageTicketVnd =
      adjustByPercent(inputs.averageTicketVnd, changes.averageTicketPercent, true);
  out.cogsPerOrderVnd = adjustByPercent(inputs.cogsPerOrderVnd, changes.variableCostPercent, true);
  out.packagingPerOrderVnd =
      adjustByPercent(inputs.packagingPerOrderVnd, changes.variableCostPercent, true);
  // When none of the three fixed-cost changes is set, the rows are left as copied, so their
  // amounts skip adjustedWhole's round trip through double.
  const bool anyFixed = scenarioChange(changes, ScenarioKey::Rent).value_or(0) != 0 ||
                        scenarioChange(changes, ScenarioKey::Payroll).value_or(0) != 0 ||
                        scenarioChange(changes, ScenarioKey::FixedCost).value_or(0) != 0;
  if (anyFixed) {
    for (FixedCost& row : out.fixedCosts) {
      // Each row takes exactly one percentage chosen by category: RENT, PAYROLL, or
      // fixedCostPercent for every other category. For example, rent of 10,000,000 at +10 becomes
      // 11,000,000, and a row with no amount stays absent.
      const std::optional<double>& percent = row.category == u"RENT" ? changes.rentPercent
                                             : row.category == u"PAYROLL"
                                                 ? changes.payrollPercent
                                                 : changes.fixedCostPercent;
      row.amountVnd = adjustedWhole(row.amountVnd, percent);
    }
  }
  return out;
}

ScenarioResult evaluateScenario(const FinanceInputs& inputs, const ScenarioChanges& changes) {
  ScenarioResult out;
  // Both calculators run on the adjusted inputs, which are kept in the result alongside their
  // outputs.
  out.inputs = applyScenarioChanges(inputs, changes);
  out.pnl = computeMonthlyPnl(out.inputs);
  out.breakEven = computeBreakEven(out.inputs);
  return out;
}

ScenarioChanges addScenarioChange(const ScenarioChanges& changes, ScenarioKey key, double delta) {
  ScenarioChanges out = changes;
  // The delta adds to the current value, so steps are relative to it; for example, current orders
  // -30 with a step of +10 gives -20.
  setScenarioChange(out, key, scenarioChange(changes, key).value_or(0) + delta);
  return out;
}

QString describeScenarioChanges(const ScenarioChanges& changes, ScenarioWording wording) {
  QStringList parts;
  for (ScenarioKey key : kScenarioChangeKeys) {
    // Lab wording leaves out FixedCost, which has no lab label. Parts follow kScenarioChangeKeys
    // order, and absent or zero fields are skipped.
    if (wording == ScenarioWording::Lab && key == ScenarioKey::FixedCost) continue;
    const std::optional<double> value = scenarioChange(changes, key);
    if (!value || *value == 0) continue;
    const QString label =
        wording == ScenarioWording::Lab ? scenarioKeyLabLabel(key) : scenarioKeyLabel(key);
    parts.append(label + u' ' + signedPercentText(*value));
  }
  return parts.join(u", "_s);
}

QString signedPercentText(double value) {
  // Only positive values get a "+". Negatives already carry "-" from plainNumber, and zero reads
  // "0%".
  return (value > 0 ? u"+"_s : QString()) + plainNumber(value) + u'%';
}

SensitivityTable sensitivityTable(const FinanceInputs& inputs, const ScenarioChanges& current,
                                  const QList<double>& steps,
                                  std::span<const ScenarioKey> variables) {
  SensitivityTable table;
  // The reference is the current set alone. At step 0 the cell's changes equal current, so that
  // result is reused instead of being evaluated again.
  const ScenarioResult reference = evaluateScenario(inputs, current);
  table.referenceProfitVnd = profitOf(reference);
  for (ScenarioKey variable : variables) {
    SensitivityRow row;
    row.variable = variable;
    bool allKnown = true;
    double lowest = 0;
    double highest = 0;
    for (double step : steps) {
      SensitivityCell cell;
      cell.step = step;
      cell.changes = addScenarioChange(current, variable, step);
      const ScenarioResult result = step == 0 ? reference : evaluateScenario(inputs, cell.changes);
      cell.operatingProfitVnd = profitOf(result);
      // The profit change is set only when both the cell profit and the reference profit are
      // known.
      if (cell.operatingProfitVnd && table.referenceProfitVnd) {
        cell.profitChangeVnd = *cell.operatingProfitVnd - *table.referenceProfitVnd;
      }
      cell.breakEvenOrdersPerDay = breakEvenPerDay(result.breakEven, cell.noBreakEven);
      if (cell.operatingProfitVnd) {
        const double p = *cell.operatingProfitVnd;
        // Seeding from the first cell is enough: any unknown cell clears allKnown, and the range
        // is then discarded.
        lowest = row.cells.isEmpty() ? p : std::min(lowest, p);
        highest = row.cells.isEmpty() ? p : std::max(highest, p);
      } else {
        allKnown = false;
      }
      row.cells.append(std::move(cell));
    }
    // For example, profits from -5,000,000 to 12,000,000 give a range of 17,000,000. Empty steps
    // leave the range absent.
    if (allKnown && !row.cells.isEmpty()) row.profitRangeVnd = highest - lowest;
    table.rows.append(std::move(row));
  }
  // Rows are sorted after they are built, so their order is by range, not the order of variables.
  sortSensitivityRows(table.rows);
  return table;
}

void sortSensitivityRows(QList<SensitivityRow>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const SensitivityRow& a, const SensitivityRow& b) {
    // Every real range is at least 0, so -1 ranks unknown ranges below all of them.
    return a.profitRangeVnd.value_or(-1) > b.profitRangeVnd.value_or(-1);
  });
}

ProfitGrid profitGrid(const FinanceInputs& inputs, const ScenarioChanges& current,
                      ScenarioKey rowVariable, ScenarioKey columnVariable,
                      const QList<double>& steps) {
  ProfitGrid grid;
  grid.rowVariable = rowVariable;
  grid.columnVariable = columnVariable;
  // The row step is applied first and the column step on top of it. If both variables are the same
  // key, the steps add up, for example -10 and +20 give +10. The grid evaluates steps² scenarios,
  // which is 25 for kLabGridSteps.
  for (double i : steps) {
    ProfitGridRow row;
    row.step = i;
    row.columnSteps = steps;
    const ScenarioChanges rowSet = addScenarioChange(current, rowVariable, i);
    for (double j : steps) {
      row.profits.append(
          profitOf(evaluateScenario(inputs, addScenarioChange(rowSet, columnVariable, j))));
    }
    grid.rows.append(std::move(row));
  }
  return grid;
}

}  // namespace brelmora

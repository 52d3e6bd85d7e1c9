/*
 * Writes a FinanceModel as the report's JSON tree. Each FinanceResult is wrapped by wrapperToJson
 * with a writer for its value type, and missing optional parts become JSON null or are left out.
 * The sensitivity table and profit grid are not held in the model. They are recomputed here from
 * the model's effective inputs each time the JSON is built.
 */
#include "domain/finance/FinanceJson.h"

#include "domain/ReportValues.h"
#include "domain/project/schema/Declarations.h"
#include "domain/project/schema/Records.h"

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

using report::number;
using report::optionalNumber;
using report::text;

Json messagesToJson(const QList<FinanceMessage>& messages) {
  Json list = Json::array();
  for (const FinanceMessage& m : messages) {
    list.push_back(
        {{"field", text(m.field)}, {"code", text(m.code)}, {"message", text(m.message)}});
  }
  return list;
}

template <class T, class Write>
Json wrapperToJson(const FinanceResult<T>& result, Write write) {
  // A failed result carries only its issues, and a successful one carries its value and warnings
  // but no issues key.
  if (!result.ok()) return {{"ok", false}, {"issues", messagesToJson(result.issues)}};
  return {
      {"ok", true}, {"value", write(*result.value)}, {"warnings", messagesToJson(result.warnings)}};
}

Json inputsToJson(const FinanceInputs& in) {
  Json fixed = Json::array();
  // Fixed-cost rows go through the schema record writer, so they have the same JSON shape as
  // stored rows.
  for (const FixedCost& row : in.fixedCosts)
    fixed.push_back(schema::recordToJson(row));
  // These are the effective inputs, so with MENU chosen the cost fields show the menu-derived
  // amounts, not the stored ones.
  return {{"ordersPerDay", optionalNumber(in.ordersPerDay)},
          {"operatingDaysPerMonth", optionalNumber(in.operatingDaysPerMonth)},
          {"averageTicketVnd", optionalNumber(in.averageTicketVnd)},
          {"promotionPercent", optionalNumber(in.promotionPercent)},
          {"salesTaxPercent", optionalNumber(in.salesTaxPercent)},
          {"deliverySharePercent", optionalNumber(in.deliverySharePercent)},
          {"deliveryCommissionPercent", optionalNumber(in.deliveryCommissionPercent)},
          {"paymentFeePercent", optionalNumber(in.paymentFeePercent)},
          {"cogsPerOrderVnd", optionalNumber(in.cogsPerOrderVnd)},
          {"packagingPerOrderVnd", optionalNumber(in.packagingPerOrderVnd)},
          {"fixedCosts", std::move(fixed)}};
}

Json contributionToJson(const Contribution& c) {
  return {{"ticketAfterPromotionVnd", number(c.ticketAfterPromotionVnd)},
          {"salesTaxVnd", number(c.salesTaxVnd)},
          {"deliveryCommissionVnd", number(c.deliveryCommissionVnd)},
          {"paymentFeeVnd", number(c.paymentFeeVnd)},
          {"netRevenueVnd", number(c.netRevenueVnd)},
          {"cogsVnd", number(c.cogsVnd)},
          {"packagingVnd", number(c.packagingVnd)},
          {"variableCostVnd", number(c.variableCostVnd)},
          {"contributionVnd", number(c.contributionVnd)}};
}

Json breakEvenToJson(const BreakEven& b) {
  Json out = {{"status", b.reachable ? "REACHABLE" : "NO_BREAK_EVEN"},
              {"fixedCostsVnd", number(b.fixedCostsVnd)},
              {"contributionPerOrderVnd", number(b.contributionPerOrderVnd)}};
  // The order and revenue figures appear only when reachable. A NO_BREAK_EVEN object has just the
  // status, fixed costs and contribution per order.
  if (b.reachable) {
    out["ordersPerMonth"] = number(b.ordersPerMonth);
    out["ordersPerDay"] = number(b.ordersPerDay);
    out["revenuePerMonthVnd"] = number(b.revenuePerMonthVnd);
  }
  return out;
}

Json pnlToJson(const MonthlyPnl& p) {
  return {{"ordersPerMonth", number(p.ordersPerMonth)},
          {"grossRevenueVnd", number(p.grossRevenueVnd)},
          {"revenueDeductionsVnd", number(p.revenueDeductionsVnd)},
          {"variableCostsVnd", number(p.variableCostsVnd)},
          {"contributionVnd", number(p.contributionVnd)},
          {"fixedCostsVnd", number(p.fixedCostsVnd)},
          {"operatingProfitVnd", number(p.operatingProfitVnd)}};
}

Json startupToJson(const StartupSummary& s) {
  Json unknown = Json::array();
  for (const QString& category : s.unknownCategories)
    unknown.push_back(text(category));
  return {{"expectedTotalVnd", number(s.expectedTotalVnd)},
          {"actualTotalVnd", number(s.actualTotalVnd)},
          {"committedTotalVnd", number(s.committedTotalVnd)},
          {"reserveVnd", number(s.reserveVnd)},
          {"setupSpendVnd", number(s.setupSpendVnd)},
          {"overrunVnd", number(s.overrunVnd)},
          {"knownCount", s.knownCount},
          {"unknownCategories", std::move(unknown)}};
}

Json runwayToJson(const std::optional<Runway>& runway) {
  // No runway gives JSON null. A NotBurning runway has a status and no months key.
  if (!runway) return nullptr;
  Json out = {{"status", text(runwayStatusCode(runway->status))}};
  if (runway->status != RunwayStatus::NotBurning) out["months"] = number(runway->months);
  return out;
}

Json simulationToJson(const std::optional<CashSimulation>& simulation) {
  if (!simulation) return nullptr;
  Json months = Json::array();
  for (const CashMonth& m : simulation->months) {
    // The month index is written as an integer. Money and percent values go through number.
    months.push_back({{"month", m.month},
                      {"volumePercent", number(m.volumePercent)},
                      {"netCashFlowVnd", number(m.netCashFlowVnd)},
                      {"endingCashVnd", number(m.endingCashVnd)}});
  }
  return {{"months", std::move(months)},
          {"monthsCovered", simulation->monthsCovered},
          {"runsOutInMonth",
           simulation->runsOutInMonth ? Json(*simulation->runsOutInMonth) : Json(nullptr)},
          {"lowestCashVnd", number(simulation->lowestCashVnd)}};
}

Json changesToJson(const ScenarioChanges& changes) {
  Json out = Json::object();
  for (ScenarioKey key : kScenarioChangeKeys) {
    // Only keys with a value appear, so an empty change set gives {}.
    if (const std::optional<double> value = scenarioChange(changes, key)) {
      out[schema::utf8Text(scenarioKeyField(key))] = number(*value);
    }
  }
  return out;
}

Json scenariosToJson(const QList<FinanceScenario>& scenarios) {
  Json list = Json::array();
  for (const FinanceScenario& s : scenarios) {
    // Each scenario's result holds its own inputs after its changes, next to its P&L and
    // break-even wrappers.
    list.push_back({{"id", text(s.id)},
                    {"name", text(s.name)},
                    {"changes", changesToJson(s.changes)},
                    {"result",
                     {{"inputs", inputsToJson(s.result.inputs)},
                      {"pnl", wrapperToJson(s.result.pnl, pnlToJson)},
                      {"breakEven", wrapperToJson(s.result.breakEven, breakEvenToJson)}}}});
  }
  return list;
}

Json sensitivityToJson(const SensitivityTable& table) {
  Json rows = Json::array();
  for (const SensitivityRow& row : table.rows) {
    Json cells = Json::array();
    for (const SensitivityCell& cell : row.cells) {
      // A cell with no break-even writes the string "NONE" rather than a number.
      const Json breakEven =
          cell.noBreakEven ? Json("NONE") : optionalNumber(cell.breakEvenOrdersPerDay);
      cells.push_back({{"step", number(cell.step)},
                       {"operatingProfitVnd", optionalNumber(cell.operatingProfitVnd)},
                       {"profitChangeVnd", optionalNumber(cell.profitChangeVnd)},
                       {"breakEvenOrdersPerDay", breakEven}});
    }
    // The variable is written as its field name from scenarioKeyField.
    rows.push_back({{"variable", text(scenarioKeyField(row.variable))},
                    {"profitRangeVnd", optionalNumber(row.profitRangeVnd)},
                    {"cells", std::move(cells)}});
  }
  return rows;
}

Json gridToJson(const ProfitGrid& grid) {
  Json rows = Json::array();
  for (const ProfitGridRow& row : grid.rows) {
    Json cells = Json::array();
    // profits[j] is paired with columnSteps[j], so columnSteps needs at least as many entries as
    // profits.
    for (qsizetype j = 0; j < row.profits.size(); ++j) {
      cells.push_back({{"step", number(row.columnSteps[j])},
                       {"operatingProfitVnd", optionalNumber(row.profits[j])}});
    }
    rows.push_back({{"step", number(row.step)}, {"cells", std::move(cells)}});
  }
  return {{"rows", std::move(rows)}};
}

}  // namespace

Json financeModelToJson(const FinanceModel& model) {
  // The empty change set centres the sensitivity table and profit grid on the model's own inputs.
  const ScenarioChanges none;
  // Writes either the cash value or the reason it is unknown, never both.
  Json available = model.availableCash.valueVnd
                       ? Json{{"valueVnd", number(*model.availableCash.valueVnd)}}
                       : Json{{"reason", text(model.availableCash.reason)}};
  return {
      {"inputs", inputsToJson(model.inputs)},
      {"variableCosts",
       {{"source", text(model.variableCostSource)}, {"menuAvailable", model.menuAvailable}}},
      {"contribution", wrapperToJson(model.contribution, contributionToJson)},
      {"breakEven", wrapperToJson(model.breakEven, breakEvenToJson)},
      {"pnl", wrapperToJson(model.pnl, pnlToJson)},
      {"startup", startupToJson(model.startup)},
      {"availableCash", std::move(available)},
      {"runway", runwayToJson(model.runway)},
      {"cashSimulation", simulationToJson(model.cashSimulation)},
      {"scenarios", scenariosToJson(model.scenarios)},
      {"sensitivity", sensitivityToJson(sensitivityTable(model.inputs, none, kLabSensitivitySteps,
                                                         kLabScenarioKeys))},
      {"profitGrid", gridToJson(profitGrid(model.inputs, none, ScenarioKey::OrdersPerDay,
                                           ScenarioKey::AverageTicket, kLabGridSteps))},
  };
}

}  // namespace brelmora

/*
 * Builds the FinanceModel of one project. It reads the stored finance fields and puts menu-based
 * variable costs in their place when MENU is chosen. It then runs the contribution, break-even and
 * P&L calculators, the startup-cost and cash figures, and each preset plus the custom scenario,
 * all on those same effective inputs.
 */
#include "domain/finance/FinanceModel.h"

#include "domain/Numeric.h"

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

std::optional<double> shareOfTicket(std::optional<double> ticket, std::optional<double> share) {
  if (!ticket || !share) return std::nullopt;
  // Example: ticket 50000 and share 0.32 give 16000. The result is null when either value is
  // missing.
  return roundHalfUp(*ticket * *share);
}

}  // namespace

FinanceModel buildFinanceModel(const Project& project) {
  // Runs the menu analysis itself and then uses the overload below.
  return buildFinanceModel(project, analyzeMenu(project));
}

FinanceModel buildFinanceModel(const Project& project, const MenuAnalysis& menu) {
  const Finance& finance = project.finance;
  FinanceModel model;
  model.inputs = financeInputsOf(finance);
  model.variableCostSource = finance.variableCostSource;
  model.ingredientShare = menu.ingredientShare;
  model.packagingShare = menu.packagingShare;
  model.menuAvailable = menu.ingredientShare.has_value() && menu.packagingShare.has_value();
  model.menuMixKnown = menu.metrics && menu.metrics->mixKnown;
  // The manual figures stay stored; the menu's shares only replace them in the calculation.
  if (finance.variableCostSource == u"MENU") {
    const bool usable = model.menuAvailable;
    // With MENU chosen but a share missing, both costs become null instead of falling back to the
    // manual figures.
    model.inputs.cogsPerOrderVnd =
        usable ? shareOfTicket(model.inputs.averageTicketVnd, menu.ingredientShare) : std::nullopt;
    model.inputs.packagingPerOrderVnd =
        usable ? shareOfTicket(model.inputs.averageTicketVnd, menu.packagingShare) : std::nullopt;
  }

  model.contribution = computeContribution(model.inputs);
  model.breakEven = computeBreakEven(model.inputs);
  model.pnl = computeMonthlyPnl(model.inputs);
  model.startup = summarizeStartupCosts(finance.startupCosts);
  model.availableCash = computeAvailableCash(project.founder.capitalVnd, model.startup);
  // Runway and cash simulation need a successful P&L and a known cash value. Otherwise they stay
  // nullopt.
  if (model.pnl.ok() && model.availableCash.valueVnd) {
    const MonthlyPnl& pnl = *model.pnl.value;
    model.runway = computeRunway(*model.availableCash.valueVnd, pnl.operatingProfitVnd);
    model.cashSimulation =
        simulateCash(*model.availableCash.valueVnd, pnl.contributionVnd, pnl.fixedCostsVnd,
                     finance.rampUpPercents, kCashHorizonMonths);
  }

  // Scenarios start from model.inputs, so they include any menu substitution.
  for (const ScenarioPreset& preset : scenarioPresets()) {
    model.scenarios.append(
        {preset.id, preset.name, preset.changes, evaluateScenario(model.inputs, preset.changes)});
  }
  if (finance.customScenario) {
    model.scenarios.append({u"CUSTOM"_s, u"Tự đặt"_s, *finance.customScenario,
                            evaluateScenario(model.inputs, *finance.customScenario)});
  }
  return model;
}

}  // namespace brelmora

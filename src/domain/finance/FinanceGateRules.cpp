/*
 * Decides whether finance gate items are met. Each rule returns {true, "ESTIMATE"} when its data
 * is present and a default RuleOutcome otherwise.
 */
#include "domain/finance/FinanceGateRules.h"

#include "domain/sites/SiteFocus.h"

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

RuleOutcome estimate(bool complete) {
  return complete ? RuleOutcome{true, u"ESTIMATE"_s} : RuleOutcome{};
}

}  // namespace

RuleOutcome preliminaryEconomicsRule(const FinanceModel& model) {
  return estimate(model.breakEven.ok());
}

RuleOutcome breakEvenModelRule(const Project& project, const FinanceModel& model) {
  if (!model.breakEven.ok()) return {};
  bool rentKnown = false;
  for (const FixedCost& row : project.finance.fixedCosts) {
    // An amount of 0 still counts, because only null amounts are skipped.
    if (row.category == u"RENT" && row.amountVnd) rentKnown = true;
  }
  // The site's rent can satisfy the rule even when there is no RENT row.
  const Site* site = siteInFocus(project);
  return estimate(rentKnown || (site && site->rentVnd));
}

RuleOutcome cashRunwayRule(const FinanceModel& model) {
  return estimate(model.runway.has_value());
}

RuleOutcome constructionBudgetRule(const Project& project) {
  for (const StartupCost& row : project.finance.startupCosts) {
    // Either amount is enough, including 0, and the first such row returns.
    if (row.category == u"CONSTRUCTION" && (row.expectedVnd || row.actualVnd)) {
      return estimate(true);
    }
  }
  return {};
}

}  // namespace brelmora

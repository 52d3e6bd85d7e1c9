#pragma once

#include "domain/finance/FinanceModel.h"
#include "domain/gates/RuleOutcome.h"

// Gate items completed by the finance section and the finance model.
namespace brelmora {

RuleOutcome preliminaryEconomicsRule(const FinanceModel& model);  // break-even available
// Break-even available and a RENT row with an amount, or the site in focus has a rent.
RuleOutcome breakEvenModelRule(const Project& project, const FinanceModel& model);
RuleOutcome cashRunwayRule(const FinanceModel& model);       // the model has a runway
RuleOutcome constructionBudgetRule(const Project& project);  // CONSTRUCTION row with an amount

}  // namespace brelmora

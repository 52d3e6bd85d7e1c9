/*
 * Decides two soft-opening checklist items from the menu analysis, and each Project overload first
 * runs analyzeMenu on the whole project.
 */
#include "domain/menu/MenuGateRules.h"

namespace brelmora {

using namespace Qt::StringLiterals;

RuleOutcome menuCostingRule(const MenuAnalysis& analysis) {
  if (!analysis.metrics) return {};
  return {true, u"ESTIMATE"_s};
}

RuleOutcome menuCostingRule(const Project& project) {
  return menuCostingRule(analyzeMenu(project));
}

RuleOutcome standardRecipesRule(const MenuAnalysis& analysis) {
  // With no recipes at all, the item stays open, just as it does when any recipe's cost has line
  // errors.
  if (analysis.recipeCosts.isEmpty()) return {};
  for (const auto& entry : analysis.recipeCosts) {
    if (!entry.second.ok) return {};
  }
  return {true, std::nullopt};
}

RuleOutcome standardRecipesRule(const Project& project) {
  return standardRecipesRule(analyzeMenu(project));
}

}  // namespace brelmora

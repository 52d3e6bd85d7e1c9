#include "domain/menu/MenuGateRules.h"

namespace brelmora {

using namespace Qt::StringLiterals;

MenuRuleOutcome menuCostingRule(const MenuAnalysis& analysis) {
  if (!analysis.metrics) return {};
  return {true, u"ESTIMATE"_s};
}

MenuRuleOutcome menuCostingRule(const Project& project) {
  return menuCostingRule(analyzeMenu(project));
}

MenuRuleOutcome standardRecipesRule(const MenuAnalysis& analysis) {
  if (analysis.recipeCosts.isEmpty()) return {};
  for (const auto& entry : analysis.recipeCosts) {
    if (!entry.second.ok) return {};
  }
  return {true, std::nullopt};
}

MenuRuleOutcome standardRecipesRule(const Project& project) {
  return standardRecipesRule(analyzeMenu(project));
}

}  // namespace brelmora

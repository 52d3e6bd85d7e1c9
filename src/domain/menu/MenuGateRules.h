#pragma once

#include "domain/gates/RuleOutcome.h"
#include "domain/menu/MenuAnalysis.h"

// The two soft-opening checklist items that the menu data completes by itself.
namespace brelmora {

// soft-opening.menu-costing: the analysis has metrics (a sellable menu item) -> ESTIMATE.
RuleOutcome menuCostingRule(const MenuAnalysis& analysis);
RuleOutcome menuCostingRule(const Project& project);

// soft-opening.standard-recipes: at least one recipe, and every recipe costs without line errors.
RuleOutcome standardRecipesRule(const MenuAnalysis& analysis);
RuleOutcome standardRecipesRule(const Project& project);

}  // namespace brelmora

#pragma once

#include "domain/menu/MenuAnalysis.h"

#include <QString>

#include <optional>

// The two soft-opening checklist items that the menu data completes by itself.
namespace brelmora {

struct MenuRuleOutcome {
  bool complete = false;
  std::optional<QString> provenance;  // of a complete item; null for none
};

// soft-opening.menu-costing: the analysis has metrics (a sellable menu item) -> ESTIMATE.
MenuRuleOutcome menuCostingRule(const MenuAnalysis& analysis);
MenuRuleOutcome menuCostingRule(const Project& project);

// soft-opening.standard-recipes: at least one recipe, and every recipe costs without line errors.
MenuRuleOutcome standardRecipesRule(const MenuAnalysis& analysis);
MenuRuleOutcome standardRecipesRule(const Project& project);

}  // namespace brelmora

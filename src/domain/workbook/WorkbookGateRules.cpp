/*
 * Registers gate rules that decide from project data whether checklist items are complete. Each
 * rule is a closure over the GateRuleContext's project that returns a RuleOutcome. The equipment
 * rules require every MUST_HAVE item to have a given field, and the staffing rules read positions
 * and ticked hiring and training marks. The supplier rule follows active menu items through their
 * recipes to the ingredients they use. When the equipment rules complete, their outcome carries
 * the provenance ESTIMATE.
 */
#include "domain/workbook/WorkbookGateRules.h"

#include "domain/IdIndex.h"
#include "domain/project/Codes.h"

#include <QSet>

namespace brelmora {

using namespace Qt::StringLiterals;

namespace {

// An incomplete outcome is the default RuleOutcome, so provenance is kept only when the item is
// complete.
RuleOutcome outcome(bool complete, std::optional<QString> provenance = std::nullopt) {
  if (!complete) return {};
  return {true, std::move(provenance)};
}

// A key that was never set counts as not done, the same as one set to false.
bool marked(const KeyedMap<bool>& marks, QStringView key) {
  const bool* mark = findKey(marks, key);
  return mark && *mark;
}

// At least one MUST_HAVE item, and every one has the field.
template <class Has>
bool everyMustHave(const QList<Equipment>& equipment, Has has) {
  // Returns false when no item is MUST_HAVE, so an empty equipment list never completes the item.
  bool any = false;
  for (const auto& item : equipment) {
    if (item.priority != u"MUST_HAVE") continue;
    if (!has(item)) return false;
    any = true;
  }
  return any;
}

// Example: an active menu item whose recipe uses milk and coffee is ready only if both ingredients
// have a primary supplier that is still in the supplier list. Backup suppliers are not checked.
bool suppliersReady(const Project& project) {
  IdIndex recipes(project.recipes.size());
  for (qsizetype i = 0; i < project.recipes.size(); ++i)
    recipes.insert(project.recipes[i].id, i);
  IdIndex ingredients(project.ingredients.size());
  for (qsizetype i = 0; i < project.ingredients.size(); ++i)
    ingredients.insert(project.ingredients[i].id, i);
  QSet<QString> suppliers;
  for (const auto& supplier : project.suppliers)
    suppliers.insert(supplier.id);

  int used = 0;
  QSet<QString> seen;
  for (const auto& item : project.menuItems) {
    if (!item.active) continue;
    const auto recipe = recipes.find(item.recipeId);
    // A menu item whose recipe id matches no recipe adds no ingredients.
    if (recipe < 0) continue;
    for (const auto& line : project.recipes[recipe].lines) {
      // Each ingredient is judged once, even when several recipes use it. An id is marked seen
      // before it is looked up, so a dangling id is also skipped on later lines.
      if (seen.contains(line.ingredientId)) continue;
      seen.insert(line.ingredientId);
      const auto ingredient = ingredients.find(line.ingredientId);
      if (ingredient < 0) continue;  // a dangling line names no ingredient to supply
      ++used;
      const auto& primary = project.ingredients[ingredient].primarySupplierId;
      if (!primary || !suppliers.contains(*primary)) return false;
    }
  }
  // Requiring at least one used ingredient stops a menu with no resolvable lines from passing.
  return used > 0;
}

}  // namespace

bool sopsTrainedRule(const Project& project) {
  return marked(project.staffing.training, u"opening-closing");
}

void addWorkbookGateRules(std::map<QString, GateRule>& rules) {
  rules[u"pre-construction.electrical-plan"_s] = [](const GateRuleContext& c) {
    return outcome(everyMustHave(c.project().equipment,
                                 [](const Equipment& e) { return e.powerWatts.has_value(); }),
                   u"ESTIMATE"_s);
  };
  rules[u"pre-construction.equipment-specs"_s] = [](const GateRuleContext& c) {
    return outcome(everyMustHave(c.project().equipment,
                                 [](const Equipment& e) { return e.unitCostVnd.has_value(); }),
                   u"ESTIMATE"_s);
  };
  rules[u"soft-opening.staff-hired"_s] = [](const GateRuleContext& c) {
    const Staffing& staffing = c.project().staffing;
    return outcome(!staffing.positions.isEmpty() && marked(staffing.hiring, u"all-filled"));
  };
  rules[u"soft-opening.core-training"_s] = [](const GateRuleContext& c) {
    const Staffing& staffing = c.project().staffing;
    // Starting from false when there are no positions keeps the item incomplete even if every
    // topic is ticked.
    bool all = !staffing.positions.isEmpty();
    for (const auto& topic : trainingTopics().entries())
      all = all && marked(staffing.training, topic.code);
    return outcome(all);
  };
  rules[u"soft-opening.suppliers-ready"_s] = [](const GateRuleContext& c) {
    return outcome(suppliersReady(c.project()));
  };
}

}  // namespace brelmora

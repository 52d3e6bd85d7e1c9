#include "domain/gates/GateEvaluation.h"

#include "domain/project/Codes.h"

using namespace Qt::StringLiterals;

namespace brelmora {

EvaluatedItem evaluateGateItem(const GateItem& item, const GateRuleContext& context) {
  EvaluatedItem result{item.id, item.label, item.description, item.toolId, item.projectField, false,
                       false,   {}};
  const auto& rules = gateRules();
  if (const auto rule = rules.find(item.id); rule != rules.end()) {
    const RuleOutcome outcome = rule->second(context);
    if (outcome.complete) {
      result.complete = true;
      result.evidence = {u"PROJECT_DATA"_s, outcome.provenance};
      return result;
    }
  }
  if (const ChecklistEntry* mark = findKey(context.project().checklist, item.id)) {
    result.complete = true;
    result.notApplicable = mark->status == u"NOT_APPLICABLE"_s;
    result.evidence = {u"CHECKLIST"_s, mark->provenance};
  }
  return result;
}

EvaluatedItem evaluateGateItem(const GateItem& item, const Project& project) {
  return evaluateGateItem(item, GateRuleContext(project));
}

EvaluatedGate evaluateGate(const Gate& gate, const GateRuleContext& context) {
  EvaluatedGate result;
  result.gateId = gate.id;
  result.title = gate.title;
  result.summary = gate.summary;
  result.checkpointBefore = gate.checkpointBefore;
  for (const GateItem& item : gate.items) {
    EvaluatedItem evaluated = evaluateGateItem(item, context);
    if (!evaluated.complete) result.unresolved.append(evaluated);
    result.items.append(std::move(evaluated));
  }
  result.totalCount = int(result.items.size());
  result.completedCount = result.totalCount - int(result.unresolved.size());
  result.complete = result.unresolved.isEmpty();
  return result;
}

EvaluatedGate evaluateGate(const Gate& gate, const Project& project) {
  return evaluateGate(gate, GateRuleContext(project));
}

QList<EvaluatedGate> evaluateAllGates(const Project& project) {
  return evaluateAllGates(GateRuleContext(project));
}

QList<EvaluatedGate> evaluateAllGates(const GateRuleContext& context) {
  QList<EvaluatedGate> result;
  for (const Gate& gate : GATES)
    result.append(evaluateGate(gate, context));
  return result;
}

int gatePosition(const EvaluatedGate& gate) {
  return lifecycleIndex(gate.checkpointBefore);
}

std::optional<EvaluatedGate> nextGate(const QList<EvaluatedGate>& gates, QStringView stage) {
  const int current = lifecycleIndex(stage);
  for (const EvaluatedGate& gate : gates) {
    if (gatePosition(gate) > current) return gate;
  }
  return std::nullopt;
}

std::optional<EvaluatedGate> nextGate(const Project& project) {
  return nextGate(evaluateAllGates(project), project.lifecycleState);
}

QList<EvaluatedGate> passedIncompleteGates(const QList<EvaluatedGate>& gates, QStringView stage) {
  const int current = lifecycleIndex(stage);
  QList<EvaluatedGate> result;
  for (const EvaluatedGate& gate : gates) {
    if (gatePosition(gate) <= current && !gate.complete) result.append(gate);
  }
  return result;
}

QList<EvaluatedGate> passedIncompleteGates(const Project& project) {
  return passedIncompleteGates(evaluateAllGates(project), project.lifecycleState);
}

GatesCrossed gatesCrossed(const Project& project, QStringView targetStage) {
  const int current = lifecycleIndex(project.lifecycleState);
  const int target = lifecycleIndex(targetStage);
  GatesCrossed result;
  if (target <= current) return result;
  for (const EvaluatedGate& gate : evaluateAllGates(project)) {
    const int position = gatePosition(gate);
    if (position > current && position <= target && !gate.complete) {
      result.crossedGates.append(gate);
    }
  }
  return result;
}

}  // namespace brelmora

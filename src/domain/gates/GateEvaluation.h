#pragma once

#include "domain/gates/GateRules.h"
#include "domain/gates/Gates.h"
#include "domain/project/Project.h"

#include <QList>
#include <QString>

#include <optional>

namespace brelmora {

struct ItemEvidence {
  std::optional<QString> source;  // "PROJECT_DATA", "CHECKLIST" or none
  std::optional<QString> provenance;
  bool operator==(const ItemEvidence&) const = default;
};

struct EvaluatedItem {
  QString id;
  QString label;
  QString description;
  std::optional<QString> toolId;
  std::optional<QString> projectField;
  bool complete = false;
  bool notApplicable = false;
  ItemEvidence evidence;
  bool operator==(const EvaluatedItem&) const = default;
};

struct EvaluatedGate {
  QString gateId;
  QString title;
  QString summary;
  QString checkpointBefore;
  bool complete = false;
  int completedCount = 0;
  int totalCount = 0;
  QList<EvaluatedItem> items;
  QList<EvaluatedItem> unresolved;
};

struct GatesCrossed {
  bool allowed = true;  // gates advise, they never block a stage change
  QList<EvaluatedGate> crossedGates;
};

// An automatic rule that recognises the item wins; else the hand mark; else not complete.
EvaluatedItem evaluateGateItem(const GateItem& item, const Project& project);
EvaluatedItem evaluateGateItem(const GateItem& item, const GateRuleContext& context);
EvaluatedGate evaluateGate(const Gate& gate, const Project& project);
EvaluatedGate evaluateGate(const Gate& gate, const GateRuleContext& context);
// The five gates, in order.
QList<EvaluatedGate> evaluateAllGates(const Project& project);
QList<EvaluatedGate> evaluateAllGates(const GateRuleContext& context);

// Position of an evaluated gate: the lifecycle index of its checkpoint stage.
int gatePosition(const EvaluatedGate& gate);

// The first gate whose checkpoint lies after the project's stage; none from OPEN_FIRST_90_DAYS on.
std::optional<EvaluatedGate> nextGate(const Project& project);
std::optional<EvaluatedGate> nextGate(const QList<EvaluatedGate>& gates, QStringView stage);
// Gates at or before the project's stage that are not complete.
QList<EvaluatedGate> passedIncompleteGates(const Project& project);
QList<EvaluatedGate> passedIncompleteGates(const QList<EvaluatedGate>& gates, QStringView stage);
// Incomplete gates after the current stage and at or before the target; none when moving back.
GatesCrossed gatesCrossed(const Project& project, QStringView targetStage);

}  // namespace brelmora

/*
 * Helpers shared by the gate tests. A bare project is built by running a minimal JSON document
 * through normalizeProject. Checklist entries and opening tasks are appended straight onto a
 * Project, without the domain's mark functions. Because these helpers append, calling markDone
 * twice for one item leaves two entries. gateIds turns evaluated gates into a list of ids that can
 * be compared directly.
 */
#pragma once

#include "domain/gates/GateEvaluation.h"
#include "domain/project/ProjectJson.h"

#include "support/QtPrinters.h"

using namespace Qt::StringLiterals;

namespace brelmora::testing {

// A fresh journey-A-like project at the given stage with nothing filled in.
inline Project bareProject(const char* stage = "IDEA") {
  // Going through normalizeProject gives the same validated Project that loading a document would
  // give. The stage argument becomes lifecycleState, so it must name a state the normalizer
  // accepts.
  return normalizeProject(Json{{"schemaVersion", 1},
                               {"id", "p1"},
                               {"name", "Quán"},
                               {"city", "HANOI"},
                               {"journey", "NO_SHOP_YET"},
                               {"lifecycleState", stage},
                               {"createdAt", "2026-10-09T07:40:48.688Z"},
                               {"updatedAt", "2026-10-09T07:40:48.688Z"}});
}

inline void markDone(Project& project, const QString& itemId,
                     std::optional<QString> provenance = std::nullopt) {
  // The entry has status DONE, the given provenance and a fixed timestamp, so the gate rules see
  // it as a hand mark.
  project.checklist.append({itemId, ChecklistEntry{u"DONE"_s, std::move(provenance), std::nullopt,
                                                   u"2026-10-09T07:40:48.688Z"_s}});
}

// Marks every item of a gate by hand.
inline void completeGate(Project& project, const QString& gateId) {
  // gateById throws UnknownGateError for an id that is not in the table.
  for (const GateItem& item : gateById(gateId).items)
    markDone(project, item.id);
}

inline void setTask(Project& project, const QString& taskId, const QString& status) {
  // The status is stored as given, so the test controls whether a task rule counts it.
  project.opening.tasks.append(
      {taskId, TaskState{status, std::nullopt, u"2026-10-09T07:40:48.688Z"_s}});
}

inline QList<QString> gateIds(const QList<EvaluatedGate>& gates) {
  QList<QString> ids;
  for (const EvaluatedGate& gate : gates)
    ids.append(gate.gateId);
  return ids;
}

}  // namespace brelmora::testing

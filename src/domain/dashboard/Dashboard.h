#pragma once

#include "domain/dashboard/DashboardLesson.h"
#include "domain/gates/GateEvaluation.h"
#include "domain/project/Project.h"

#include <QList>
#include <QString>

#include <optional>

namespace brelmora {

struct PreparationProgress {
  int completed = 0;
  int total = 0;
  int percent = 0;
};

// Items of the passed gates and the next gate (all gates when there is no next one).
PreparationProgress preparationProgress(const QList<EvaluatedGate>& gates, QStringView stage);

// One suggestion of the "what to do next" list: a lesson or an unresolved gate item.
struct NextAction {
  QString kind;  // "lesson" or "gate-item"
  QString id;    // "lesson:{lessonId}" or "gate:{itemId}"
  QString title;
  QString reason;
  double score = 0;
  // Lessons.
  std::optional<int> minutes;
  std::optional<QString> slug;
  // Gate items.
  std::optional<bool> overdue;
  std::optional<QString> toolId;
  std::optional<QString> projectField;
};

inline constexpr int kDefaultNextActionCount = 3;

// Ranked suggestions, best first, mixing lessons and gate items when both exist. `lessons` is the
// lesson catalogue in catalogue order.
QList<NextAction> nextActions(const Project& project, const QList<EvaluatedGate>& gates,
                              const QList<DashboardLesson>& lessons,
                              int length = kDefaultNextActionCount);

// A gate item label as an action title: a leading "Đã " dropped and the first letter upper-cased.
QString actionTitle(const QString& label);

struct PreparationArea {
  QString id;
  QString title;
  QString link;
  int completed = 0;
  int total = 0;
};

// The six preparation areas, counting the items of every gate whatever the stage.
QList<PreparationArea> preparationAreas(const QList<EvaluatedGate>& gates);

}  // namespace brelmora

/*
 * Plain value records for the opening and design sections of the project document. The opening
 * keeps its dates, each task's state keyed by task id, custom tasks, a soft-opening log and weekly
 * metrics. The design keeps floor plans with their placed objects and a bar workflow, the id of
 * the active plan, and electrical data. Keyed maps are lists of pairs in document order, so
 * findKey looks a key up by a linear scan and returns the first match. Every record declares an
 * equality operator.
 */
#pragma once

#include "domain/project/KeyedMap.h"

#include <QList>
#include <QString>

#include <optional>

namespace brelmora {

struct TaskState {
  QString status;
  std::optional<QString> note;
  QString updatedAt;
};
bool operator==(const TaskState&, const TaskState&);

struct CustomTask {
  QString id;
  QString workstream;
  QString milestone;
  QString title;
};
bool operator==(const CustomTask&, const CustomTask&);

struct SoftOpeningLog {
  // Every log figure is nullable, so an empty log has all seven fields null rather than zero.
  std::optional<qint64> orderErrors;
  std::optional<qint64> averageTicketVnd;
  std::optional<double> ticketTimeMinutes;
  std::optional<qint64> stockouts;
  std::optional<qint64> wasteVnd;
  std::optional<QString> staffIssues;
  std::optional<QString> customerFeedback;
};
bool operator==(const SoftOpeningLog&, const SoftOpeningLog&);

// Each figure is nullable, so a week can be recorded before all of its numbers are known.
struct WeeklyMetric {
  QString weekStart;
  std::optional<qint64> salesVnd;
  std::optional<qint64> orders;
  std::optional<qint64> cogsVnd;
  std::optional<qint64> laborVnd;
  std::optional<qint64> wasteVnd;
  std::optional<qint64> reviews;
  std::optional<double> averageRating;
  std::optional<QString> notes;
};
bool operator==(const WeeklyMetric&, const WeeklyMetric&);

struct Opening {
  std::optional<QString> softOpeningDate;
  std::optional<QString> openedAt;
  KeyedMap<TaskState> tasks;  // task id -> state
  QList<CustomTask> customTasks;
  SoftOpeningLog softOpeningLog;
  QList<WeeklyMetric> weeklyMetrics;
};
bool operator==(const Opening&, const Opening&);

struct PlanObject {
  QString id;
  QString type;
  QString label;
  // Position, size and rotation default to 0 when the document leaves them out.
  double x = 0;
  double y = 0;
  double width = 0;
  double depth = 0;
  double rotation = 0;
  std::optional<int> seats;
  std::optional<QString> equipmentId;
};
bool operator==(const PlanObject&, const PlanObject&);

struct BarWorkflow {
  // Steps that map to no station can be listed in skippedSteps instead.
  KeyedMap<QString> stations;  // workflow step -> plan object id
  QList<QString> skippedSteps;
};
bool operator==(const BarWorkflow&, const BarWorkflow&);

struct FloorPlan {
  QString id;
  QString name;
  std::optional<QString> siteId;
  std::optional<double> widthM;
  std::optional<double> depthM;
  // Unlike most text fields this one has a non-empty default, and a defaulted field that is absent
  // from the document keeps it (see Plain in Codecs.h).
  QString floorLabel = QStringLiteral("Tầng 1");
  // Object ids must be unique within one plan; checkDesign reports a repeat as DUPLICATE_ID, but
  // the same id in two different plans is not reported.
  QList<PlanObject> objects;
  BarWorkflow workflow;
  std::optional<QString> notes;
  std::optional<QString> updatedAt;
};
bool operator==(const FloorPlan&, const FloorPlan&);

struct Electrical {
  std::optional<QString> supply;
  std::optional<int> availableCapacityWatts;
  std::optional<QString> capacityProvenance;
  KeyedMap<int> concurrencyPercent;  // equipment id -> percent at peak time
  std::optional<QString> notes;
};
bool operator==(const Electrical&, const Electrical&);

struct Design {
  QList<FloorPlan> floorPlans;
  // Null is allowed; when it is set, checkDesign reports MISSING_REFERENCE unless some floor plan
  // has exactly this id.
  std::optional<QString> activeFloorPlanId;
  Electrical electrical;
};
bool operator==(const Design&, const Design&);

}  // namespace brelmora

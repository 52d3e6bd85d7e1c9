#pragma once

#include "domain/project/Project.h"

#include <QString>

#include <functional>
#include <optional>

// Edits of the opening plan, the soft-opening log and the weekly ledger, each one edit for the
// provider's updateProject. Instants and ids are taken when the edit is made, so a queued edit
// gives the same result however often it runs.
namespace brelmora {

using ProjectEdit = std::function<Project(const Project&)>;

// Writes {status, the existing note, updatedAt} for the task.
ProjectEdit setTaskStatus(const QString& taskId, const QString& status, const QString& updatedAt);
ProjectEdit addCustomTask(const QString& id, const QString& workstream, const QString& milestone,
                          const QString& title);
// Removes the custom task and its state.
ProjectEdit removeCustomTask(const QString& id);

// Calendar dates "YYYY-MM-DD" or null.
ProjectEdit setGrandOpeningDate(const std::optional<QString>& date);  // founder.targetOpeningDate
ProjectEdit setSoftOpeningDate(const std::optional<QString>& date);
ProjectEdit setOpenedAt(const std::optional<QString>& date);

ProjectEdit updateSoftOpeningLog(std::function<void(SoftOpeningLog&)> change);

// A new empty week, the list kept sorted by start; a start already listed keeps its figures.
ProjectEdit addWeek(const QString& weekStart);
ProjectEdit updateWeek(const QString& weekStart, std::function<void(WeeklyMetric&)> change);

}  // namespace brelmora

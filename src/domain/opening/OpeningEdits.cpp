#include "domain/opening/OpeningEdits.h"

#include "domain/project/schema/Walk.h"

#include <algorithm>

namespace brelmora {

namespace {

ProjectEdit updateOpening(std::function<void(Opening&)> change) {
  return [change = std::move(change)](const Project& project) {
    Project next = project;
    change(next.opening);
    return next;
  };
}

}  // namespace

ProjectEdit setTaskStatus(const QString& taskId, const QString& status, const QString& updatedAt) {
  return updateOpening([taskId, status, updatedAt](Opening& opening) {
    for (auto& [id, state] : opening.tasks) {
      if (id == taskId) {
        state.status = status;
        state.updatedAt = updatedAt;
        return;
      }
    }
    opening.tasks.append({taskId, TaskState{status, std::nullopt, updatedAt}});
  });
}

ProjectEdit addCustomTask(const QString& id, const QString& workstream, const QString& milestone,
                          const QString& title) {
  const CustomTask task{id, workstream, milestone, schema::trimText(title)};
  return updateOpening([task](Opening& opening) { opening.customTasks.append(task); });
}

ProjectEdit removeCustomTask(const QString& id) {
  return updateOpening([id](Opening& opening) {
    opening.customTasks.removeIf([&id](const CustomTask& task) { return task.id == id; });
    opening.tasks.removeIf([&id](const auto& entry) { return entry.first == id; });
  });
}

ProjectEdit setGrandOpeningDate(const std::optional<QString>& date) {
  return [date](const Project& project) {
    Project next = project;
    next.founder.targetOpeningDate = date;
    return next;
  };
}

ProjectEdit setSoftOpeningDate(const std::optional<QString>& date) {
  return updateOpening([date](Opening& opening) { opening.softOpeningDate = date; });
}

ProjectEdit setOpenedAt(const std::optional<QString>& date) {
  return updateOpening([date](Opening& opening) { opening.openedAt = date; });
}

ProjectEdit updateSoftOpeningLog(std::function<void(SoftOpeningLog&)> change) {
  return updateOpening(
      [change = std::move(change)](Opening& opening) { change(opening.softOpeningLog); });
}

ProjectEdit addWeek(const QString& weekStart) {
  return updateOpening([weekStart](Opening& opening) {
    auto& weeks = opening.weeklyMetrics;
    const bool listed = std::any_of(weeks.begin(), weeks.end(), [&](const WeeklyMetric& week) {
      return week.weekStart == weekStart;
    });
    if (!listed) {
      WeeklyMetric week;
      week.weekStart = weekStart;
      weeks.append(week);
    }
    std::stable_sort(weeks.begin(), weeks.end(), [](const WeeklyMetric& a, const WeeklyMetric& b) {
      return a.weekStart < b.weekStart;
    });
  });
}

ProjectEdit updateWeek(const QString& weekStart, std::function<void(WeeklyMetric&)> change) {
  return updateOpening([weekStart, change = std::move(change)](Opening& opening) {
    for (auto& week : opening.weeklyMetrics) {
      if (week.weekStart == weekStart) {
        change(week);
        return;
      }
    }
  });
}

}  // namespace brelmora

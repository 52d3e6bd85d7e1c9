#pragma once

#include "domain/opening/OpeningPlan.h"
#include "ui/kit/Card.h"
#include "ui/kit/KeyedList.h"
#include "ui/screens/opening/OpeningServices.h"
#include "ui/screens/opening/TaskRow.h"

#include <memory>

class QLabel;

namespace brelmora {

class Badge;

// One of the command center's task cards: its title, a badge with the number of tasks, and the
// task rows or the empty text.
class TaskCard : public Card {
  Q_OBJECT

 public:
  TaskCard(const OpeningServices& services, const QString& title, const QString& emptyText,
           QWidget* parent = nullptr);
  ~TaskCard() override;

  void showTasks(const QList<PlanTask>& tasks);

  Badge* count() const { return count_; }
  QLabel* emptyText() const { return empty_; }
  TaskRow* row(const QString& taskId) const { return rows_->row(taskId); }
  qsizetype rowCount() const { return rows_->size(); }

 private:
  OpeningServices services_;
  Badge* count_ = nullptr;
  QLabel* empty_ = nullptr;
  std::unique_ptr<KeyedList<PlanTask, TaskRow>> rows_;
};

}  // namespace brelmora

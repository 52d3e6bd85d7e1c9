#pragma once

#include <QWidget>

class QLabel;

namespace brelmora {

struct PlanTask;

// A task's title over its line: workstream, " · hạn DD/MM/YYYY" when dated and " · trễ hạn" in
// the error style when overdue. The line wraps in narrow cards.
class TaskSummary : public QWidget {
  Q_OBJECT

 public:
  explicit TaskSummary(QWidget* parent = nullptr);

  void showTask(const PlanTask& task);

  QLabel* title() const { return title_; }
  // The line without the overdue mark.
  QString metaText() const { return meta_; }
  bool isOverdue() const { return overdue_; }

 private:
  QLabel* title_ = nullptr;
  QLabel* line_ = nullptr;
  QString meta_;
  bool overdue_ = false;
};

}  // namespace brelmora

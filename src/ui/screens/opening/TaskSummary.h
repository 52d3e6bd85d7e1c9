#pragma once

#include <QWidget>

class QLabel;

namespace brelmora {

struct PlanTask;

// A task's title over its line: workstream, " · hạn DD/MM/YYYY" when dated and " · trễ hạn" in
// the error style when overdue.
class TaskSummary : public QWidget {
  Q_OBJECT

 public:
  explicit TaskSummary(QWidget* parent = nullptr);

  void showTask(const PlanTask& task);

  QLabel* title() const { return title_; }
  QLabel* meta() const { return meta_; }
  QLabel* overdueMark() const { return overdue_; }

 private:
  QLabel* title_ = nullptr;
  QLabel* meta_ = nullptr;
  QLabel* overdue_ = nullptr;
};

}  // namespace brelmora

#pragma once

#include "ui/screens/opening/OpeningServices.h"

#include <QDate>
#include <QFrame>

#include <optional>

class QPushButton;

namespace brelmora {

class ChoiceField;
class TaskSummary;
struct PlanTask;

// One task of the opening plan: its title and line, the status select saved at once, and "Xóa"
// for a task the user added. The row is styled by its status and as overdue. The opening
// screen's checklist and the command center show the same row.
class TaskRow : public QFrame {
  Q_OBJECT

 public:
  // A stacked row puts the select under the title, for narrow cards.
  TaskRow(const OpeningServices& services, const PlanTask& task, bool stacked,
          QWidget* parent = nullptr);

  void showTask(const PlanTask& task);

  TaskSummary* summary() const { return summary_; }
  ChoiceField* status() const { return status_; }
  QPushButton* removeButton() const { return remove_; }  // null for a built-in task

 private:
  // What the row shows, to leave it untouched when a refresh brings the same.
  struct Shown {
    QString title;
    QString workstream;
    QString status;
    std::optional<QDate> dueDate;
    bool overdue = false;
    bool operator==(const Shown&) const = default;
  };

  OpeningServices services_;
  QString id_;
  std::optional<Shown> shown_;
  TaskSummary* summary_ = nullptr;
  ChoiceField* status_ = nullptr;
  QPushButton* remove_ = nullptr;
};

}  // namespace brelmora

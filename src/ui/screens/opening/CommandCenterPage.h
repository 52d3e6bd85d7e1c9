#pragma once

#include "ui/screens/opening/OpeningServices.h"

#include <QDate>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;

namespace brelmora {

class CardGrid;
class MilestoneList;
class Notice;
class OpeningGateCard;
class TaskCard;
class TaskList;
class WorkstreamToggle;

// "Điều phối khai trương": the countdown, the late, this week's and the next tasks, the
// workstream board with the chosen workstream's list, the milestones and the opening gates.
class CommandCenterPage : public QWidget {
  Q_OBJECT

 public:
  CommandCenterPage(const OpeningServices& services, bool desktop, QWidget* parent = nullptr);

  void showProject(std::shared_ptr<const Project> project, const QDate& today);

  QLabel* countdown() const { return countdown_; }
  QLabel* openingDateLine() const { return dateLine_; }
  Notice* undatedNotice() const { return undated_; }
  TaskCard* overdueCard() const { return overdue_; }
  TaskCard* dueThisWeekCard() const { return dueThisWeek_; }
  TaskCard* upNextCard() const { return upNext_; }
  WorkstreamToggle* boardCard(const QString& workstream) const;
  std::optional<QString> selectedWorkstream() const { return selected_; }
  QWidget* selectedSection() const { return selectedSection_; }
  TaskList* selectedTasks() const { return selectedTasks_; }
  MilestoneList* milestones() const { return milestones_; }
  OpeningGateCard* gateCard(const QString& gateId) const;

 private:
  void select(const QString& workstream);
  void showSelected();

  OpeningServices services_;
  QLabel* countdown_ = nullptr;
  QLabel* dateLine_ = nullptr;
  Notice* undated_ = nullptr;
  QLabel* undatedText_ = nullptr;
  TaskCard* overdue_ = nullptr;
  TaskCard* dueThisWeek_ = nullptr;
  TaskCard* upNext_ = nullptr;
  QList<WorkstreamToggle*> board_;
  std::optional<QString> selected_;
  QWidget* selectedSection_ = nullptr;
  QLabel* selectedHeading_ = nullptr;
  TaskList* selectedTasks_ = nullptr;
  MilestoneList* milestones_ = nullptr;
  QList<OpeningGateCard*> gates_;
  std::shared_ptr<const Project> project_;
  QDate today_;
};

}  // namespace brelmora

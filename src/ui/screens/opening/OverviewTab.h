#pragma once

#include "domain/gates/GateEvaluation.h"
#include "domain/opening/OpeningPlan.h"
#include "ui/screens/opening/OpeningServices.h"

#include <QWidget>

class QLabel;

namespace brelmora {

class CardGrid;
class MilestoneList;
class OpeningGateCard;
class ProgressBar;
class SavedDateField;
class TaskSummary;
class TimelineChart;

// "Tổng quan": the two opening dates, the timeline, the next tasks, the progress of every
// workstream and the soft- and grand-opening gates.
class OverviewTab : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kNextCount = 5;

  explicit OverviewTab(const OpeningServices& services, QWidget* parent = nullptr);

  void showPlan(const Project& project, const QList<PlanTask>& tasks,
                const QList<MilestoneEntry>& timeline, const QList<EvaluatedGate>& gates,
                const QDate& today);

  SavedDateField* grandOpeningDate() const { return grand_; }
  SavedDateField* softOpeningDate() const { return soft_; }
  QLabel* prompt() const { return prompt_; }
  TimelineChart* timelineChart() const { return chart_; }
  MilestoneList* milestoneList() const { return milestones_; }
  QList<TaskSummary*> nextTasks() const { return next_; }
  // The line "{done}/{total} việc" and the bar of a workstream, in workstream order.
  QLabel* workstreamCount(int index) const { return counts_.at(index); }
  ProgressBar* workstreamBar(int index) const { return bars_.at(index); }
  OpeningGateCard* gateCard(const QString& gateId) const;

 private:
  OpeningServices services_;
  SavedDateField* grand_ = nullptr;
  SavedDateField* soft_ = nullptr;
  QLabel* prompt_ = nullptr;
  TimelineChart* chart_ = nullptr;
  MilestoneList* milestones_ = nullptr;
  QList<TaskSummary*> next_;
  QLabel* nothingNext_ = nullptr;
  QList<QLabel*> counts_;
  QList<ProgressBar*> bars_;
  QList<OpeningGateCard*> gates_;
};

}  // namespace brelmora

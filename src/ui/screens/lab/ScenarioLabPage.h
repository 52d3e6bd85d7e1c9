#pragma once

#include "domain/finance/Scenarios.h"
#include "ui/kit/TransientInput.h"

#include <QWidget>

class QBoxLayout;
class QLabel;

namespace brelmora {

class LabResultsCard;
class Navigator;
class Notice;
class ProfitGridCard;
class ProjectProvider;
class ScenarioControls;
class SensitivityCard;
struct Project;

// The content of the scenario lab. It keeps its own change set, which starts empty, and
// recomputes every table and chart from the project's effective inputs whenever the set or the
// project changes; only "Lưu làm kịch bản tự chọn" writes.
class ScenarioLabPage : public QWidget, public TransientInput {
  Q_OBJECT

 public:
  ScenarioLabPage(ProjectProvider& provider, Navigator& navigator, QWidget* parent = nullptr);

  // A new version of the project: its finance model is worked out once here.
  void showProject(const Project& project);

  const ScenarioChanges& changes() const { return changes_; }

  Notice* warning() const { return warning_; }
  QLabel* warningList() const { return warningList_; }
  ScenarioControls* controls() const { return controls_; }
  LabResultsCard* results() const { return results_; }
  SensitivityCard* sensitivity() const { return sensitivity_; }
  ProfitGridCard* grid() const { return grid_; }

 protected:
  void clearInput() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setChanges(const ScenarioChanges& changes);
  void recompute();
  void save();

  ProjectProvider& provider_;
  FinanceInputs inputs_;
  FinanceResult<MonthlyPnl> unchanged_;
  ScenarioChanges changes_;
  // Bumped by every change of the set, so a save that ends after one shows no message.
  quint64 edits_ = 0;

  Notice* warning_ = nullptr;
  QLabel* warningList_ = nullptr;
  QBoxLayout* top_ = nullptr;
  ScenarioControls* controls_ = nullptr;
  LabResultsCard* results_ = nullptr;
  SensitivityCard* sensitivity_ = nullptr;
  ProfitGridCard* grid_ = nullptr;
};

}  // namespace brelmora

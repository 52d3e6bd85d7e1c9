#pragma once

#include "ui/screens/opening/OpeningServices.h"

#include <QDate>
#include <QWidget>

namespace brelmora {

class NinetyDaysCard;
class OverviewTab;
class SoftOpeningTab;
class TabStrip;
class TaskList;
class WeeklyLedger;

// The opening screen's own content: the tab strip "Các phần khai trương" and its four tabs.
class OpeningPage : public QWidget {
  Q_OBJECT

 public:
  explicit OpeningPage(const OpeningServices& services, QWidget* parent = nullptr);

  void showProject(const Project& project, const QDate& today);

  TabStrip* tabs() const { return tabs_; }
  OverviewTab* overview() const { return overview_; }
  TaskList* taskList() const { return tasks_; }
  SoftOpeningTab* softOpening() const { return soft_; }
  NinetyDaysCard* ninetyDays() const { return ninety_; }
  WeeklyLedger* weeklyLedger() const { return ledger_; }

 private:
  void showTab(const QString& id);

  TabStrip* tabs_ = nullptr;
  OverviewTab* overview_ = nullptr;
  TaskList* tasks_ = nullptr;
  SoftOpeningTab* soft_ = nullptr;
  QWidget* firstDays_ = nullptr;
  NinetyDaysCard* ninety_ = nullptr;
  WeeklyLedger* ledger_ = nullptr;
};

}  // namespace brelmora

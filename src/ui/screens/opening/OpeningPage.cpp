#include "ui/screens/opening/OpeningPage.h"

#include "domain/gates/GateEvaluation.h"
#include "domain/opening/OpeningPlan.h"
#include "ui/kit/TabStrip.h"
#include "ui/screens/opening/NinetyDaysCard.h"
#include "ui/screens/opening/OverviewTab.h"
#include "ui/screens/opening/SoftOpeningTab.h"
#include "ui/screens/opening/TaskList.h"
#include "ui/screens/opening/WeeklyLedger.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

OpeningPage::OpeningPage(const OpeningServices& services, QWidget* parent) : QWidget(parent) {
  setObjectName(u"openingPage"_s);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(16);
  tabs_ = new TabStrip({{u"tong-quan"_s, u"Tổng quan"_s},
                        {u"viec"_s, u"Việc cần làm"_s},
                        {u"khai-truong-thu"_s, u"Khai trương thử"_s},
                        {u"90-ngay"_s, u"90 ngày đầu"_s}},
                       u"tong-quan"_s, this);
  tabs_->setAccessibleName(u"Các phần khai trương"_s);
  layout->addWidget(tabs_, 0, Qt::AlignLeft);
  overview_ = new OverviewTab(services, this);
  layout->addWidget(overview_);
  tasks_ = new TaskList(services, this);
  layout->addWidget(tasks_);
  soft_ = new SoftOpeningTab(services, this);
  layout->addWidget(soft_);
  firstDays_ = new QWidget(this);
  auto* firstDays = new QVBoxLayout(firstDays_);
  firstDays->setContentsMargins(0, 0, 0, 0);
  firstDays->setSpacing(16);
  ninety_ = new NinetyDaysCard(services, firstDays_);
  firstDays->addWidget(ninety_);
  ledger_ = new WeeklyLedger(services, firstDays_);
  firstDays->addWidget(ledger_);
  layout->addWidget(firstDays_);

  connect(tabs_, &TabStrip::currentChanged, this, &OpeningPage::showTab);
  tabs_->bindTo(*services.navigator);
  showTab(tabs_->currentId());
}

void OpeningPage::showTab(const QString& id) {
  // Only the chosen tab takes room; the others keep their widgets and what was typed.
  overview_->setVisible(id == u"tong-quan");
  tasks_->setVisible(id == u"viec");
  soft_->setVisible(id == u"khai-truong-thu");
  firstDays_->setVisible(id == u"90-ngay");
}

void OpeningPage::showProject(const Project& project, const QDate& today) {
  const QList<PlanTask> tasks = planTasks(project, today);
  const QList<MilestoneEntry> timeline = milestoneTimeline(project, tasks, today);
  QList<EvaluatedGate> gates;
  for (const QString& id : {u"SOFT_OPENING"_s, u"GRAND_OPENING"_s})
    gates.append(evaluateGate(gateById(id), project));
  overview_->showPlan(project, tasks, timeline, gates, today);
  tasks_->showTasks(project, tasks, today);
  soft_->showProject(project);
  ninety_->showProject(project, today);
  ledger_->showProject(project);
}

}  // namespace brelmora

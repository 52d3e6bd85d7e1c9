#include "ui/screens/opening/OverviewTab.h"

#include "domain/format/Display.h"
#include "domain/project/Codes.h"
#include "ui/kit/Card.h"
#include "ui/kit/CardGrid.h"
#include "ui/kit/Heading.h"
#include "ui/kit/Label.h"
#include "ui/kit/ProgressBar.h"
#include "ui/screens/opening/MilestoneList.h"
#include "ui/screens/opening/OpeningGateCard.h"
#include "ui/screens/opening/SavedDateField.h"
#include "ui/screens/opening/TaskSummary.h"
#include "ui/screens/opening/TimelineChart.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

OverviewTab::OverviewTab(const OpeningServices& services, QWidget* parent)
    : QWidget(parent), services_(services) {
  setObjectName(u"openingOverview"_s);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(16);

  auto* dates = new Card(this);
  dates->body()->setSpacing(12);
  auto* fields = new QHBoxLayout;
  fields->setSpacing(20);
  grand_ = new SavedDateField(
      u"Ngày dự kiến khai trương chính thức"_s, {},
      [this](const std::optional<QString>& date) { services_.save(setGrandOpeningDate(date)); },
      dates);
  soft_ = new SavedDateField(
      u"Ngày khai trương thử"_s, u"Để trống: tính là 3 ngày trước khai trương chính thức."_s,
      [this](const std::optional<QString>& date) { services_.save(setSoftOpeningDate(date)); },
      dates);
  fields->addWidget(grand_, 1, Qt::AlignTop);
  fields->addWidget(soft_, 1, Qt::AlignTop);
  dates->body()->addLayout(fields);
  prompt_ =
      roleLabel(u"Nhập ngày dự kiến khai trương để tính hạn cho từng mốc."_s, u"muted"_s, dates);
  dates->body()->addWidget(prompt_);
  chart_ = new TimelineChart(dates);
  dates->body()->addWidget(chart_);
  milestones_ = new MilestoneList(dates);
  dates->body()->addWidget(milestones_);
  layout->addWidget(dates);

  auto* next = new QVBoxLayout;
  next->setSpacing(10);
  addHeading(next, this, u"Việc làm tiếp"_s, HeadingLevel::Section);
  for (int i = 0; i < kNextCount; ++i) {
    auto* summary = new TaskSummary(this);
    next->addWidget(summary);
    next_.append(summary);
  }
  nothingNext_ = roleLabel(u"Đã xử lý hết các việc."_s, u"muted"_s, this);
  next->addWidget(nothingNext_);
  layout->addLayout(next);

  auto* progress = new QVBoxLayout;
  progress->setSpacing(10);
  addHeading(progress, this, u"Tiến độ theo mảng"_s, HeadingLevel::Section);
  auto* grid = new CardGrid(this);
  grid->setObjectName(u"workstreamProgress"_s);
  for (const CodeEntry& entry : workstreams().entries()) {
    auto* card = new Card(grid);
    card->setObjectName(u"workstream-"_s + entry.code);
    card->setAccessibleName(entry.label);
    card->body()->setSpacing(6);
    card->body()->addWidget(roleLabel(entry.label, u"strong"_s, card));
    auto* bar = new ProgressBar(u"Tiến độ "_s + entry.label, card);
    card->body()->addWidget(bar);
    auto* count = roleLabel(QString(), u"muted"_s, card);
    card->body()->addWidget(count);
    grid->addCard(card);
    bars_.append(bar);
    counts_.append(count);
  }
  progress->addWidget(grid);
  layout->addLayout(progress);

  auto* gateRow = new QHBoxLayout;
  gateRow->setSpacing(16);
  for (const QString& id : {u"SOFT_OPENING"_s, u"GRAND_OPENING"_s}) {
    auto* card = new OpeningGateCard(id, *services_.navigator, std::nullopt, this);
    gateRow->addWidget(card, 1);
    gates_.append(card);
  }
  layout->addLayout(gateRow);
}

OpeningGateCard* OverviewTab::gateCard(const QString& gateId) const {
  for (OpeningGateCard* card : gates_) {
    if (card->gateId() == gateId) return card;
  }
  return nullptr;
}

void OverviewTab::showPlan(const Project& project, const QList<PlanTask>& tasks,
                           const QList<MilestoneEntry>& timeline, const QList<EvaluatedGate>& gates,
                           const QDate& today) {
  grand_->showValue(project.founder.targetOpeningDate);
  soft_->showValue(project.opening.softOpeningDate);
  const bool dated = calendarDate(project.founder.targetOpeningDate).isValid();
  prompt_->setVisible(!dated);
  chart_->setVisible(dated);
  chart_->showTimeline(timeline, today);
  milestones_->showMilestones(timeline);

  const QList<PlanTask> next = brelmora::nextTasks(tasks, kNextCount);
  for (qsizetype i = 0; i < next_.size(); ++i) {
    next_[i]->setVisible(i < next.size());
    if (i < next.size()) next_[i]->showTask(next.at(i));
  }
  nothingNext_->setVisible(next.isEmpty());

  const QList<WorkstreamProgress> progress = workstreamProgress(tasks);
  for (qsizetype i = 0; i < progress.size() && i < counts_.size(); ++i) {
    const WorkstreamProgress& entry = progress.at(i);
    bars_[i]->setPercent(entry.total > 0 ? 100.0 * entry.done / entry.total : 0.0);
    counts_[i]->setText(formatNumber(entry.done) + u"/"_s + formatNumber(entry.total) + u" việc"_s);
  }
  for (const EvaluatedGate& gate : gates) {
    if (OpeningGateCard* card = gateCard(gate.gateId)) card->showGate(gate);
  }
}

}  // namespace brelmora

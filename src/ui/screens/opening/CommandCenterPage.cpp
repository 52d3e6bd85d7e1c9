#include "ui/screens/opening/CommandCenterPage.h"

#include "domain/format/Display.h"
#include "domain/gates/GateEvaluation.h"
#include "domain/opening/CommandCenter.h"
#include "domain/project/Codes.h"
#include "ui/kit/Card.h"
#include "ui/kit/CardGrid.h"
#include "ui/kit/Heading.h"
#include "ui/kit/Label.h"
#include "ui/kit/LinkButton.h"
#include "ui/kit/Notice.h"
#include "ui/screens/opening/MilestoneList.h"
#include "ui/screens/opening/OpeningGateCard.h"
#include "ui/screens/opening/TaskCard.h"
#include "ui/screens/opening/TaskList.h"
#include "ui/screens/opening/WorkstreamToggle.h"
#include "ui/shell/Routes.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

constexpr int kShownGateItems = 5;

}  // namespace

CommandCenterPage::CommandCenterPage(const OpeningServices& services, bool desktop, QWidget* parent)
    : QWidget(parent), services_(services) {
  setObjectName(u"commandCenter"_s);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(20);

  auto* header = new QVBoxLayout;
  header->setSpacing(6);
  header->addWidget(roleLabel(u"Studio Pro"_s, u"eyebrow"_s, this));
  addHeading(header, this, u"Điều phối khai trương"_s, HeadingLevel::Page,
             u"Tất cả việc khai trương theo từng mảng: việc trễ, việc trong 7 ngày tới và việc "
             u"tiếp theo."_s);
  layout->addLayout(header);

  auto* countdownCard = new Card(this);
  countdownCard->setObjectName(u"countdownCard"_s);
  countdownCard->setAccessibleName(u"Đếm ngược khai trương"_s);
  countdownCard->body()->setSpacing(6);
  countdown_ = roleLabel(QString(), u"figure"_s, countdownCard);
  countdownCard->body()->addWidget(countdown_);
  dateLine_ = new QLabel(countdownCard);
  dateLine_->setWordWrap(true);
  countdownCard->body()->addWidget(dateLine_);
  countdownCard->body()->addWidget(
      new LinkButton(u"Đặt ngày và ghi số liệu khai trương thử"_s, paths::str(paths::kOpening),
                     *services.navigator, LinkStyle::Link, countdownCard),
      0, Qt::AlignLeft);
  layout->addWidget(countdownCard);

  undated_ = new Notice(Tone::Info, {}, this);
  undatedText_ = undated_->addText(QString());
  layout->addWidget(undated_);

  auto* cards = new CardGrid(this);
  overdue_ = new TaskCard(services_, u"Việc trễ hạn"_s, u"Không có việc trễ hạn."_s, cards);
  overdue_->setObjectName(u"overdueTasks"_s);
  dueThisWeek_ = new TaskCard(services_, u"Đến hạn trong 7 ngày"_s,
                              u"Không có việc đến hạn trong tuần này."_s, cards);
  dueThisWeek_->setObjectName(u"dueThisWeek"_s);
  upNext_ = new TaskCard(services_, u"Việc tiếp theo"_s, u"Đã xử lý hết các việc."_s, cards);
  upNext_->setObjectName(u"upNext"_s);
  cards->setCards({overdue_, dueThisWeek_, upNext_});
  layout->addWidget(cards);

  auto* boardBox = new QVBoxLayout;
  boardBox->setSpacing(10);
  addHeading(boardBox, this, u"Theo từng mảng"_s, HeadingLevel::Section);
  auto* board = new CardGrid(this);
  board->setObjectName(u"workstreamBoard"_s);
  for (const CodeEntry& entry : workstreams().entries()) {
    auto* toggle = new WorkstreamToggle(entry.code, board);
    connect(toggle, &QAbstractButton::clicked, this, [this, code = entry.code] { select(code); });
    board->addCard(toggle);
    board_.append(toggle);
  }
  boardBox->addWidget(board);
  selectedSection_ = new QWidget(this);
  auto* selected = new QVBoxLayout(selectedSection_);
  selected->setContentsMargins(0, 8, 0, 0);
  selected->setSpacing(10);
  selectedHeading_ = roleLabel(QString(), u"h3"_s, selectedSection_);
  selected->addWidget(selectedHeading_);
  selectedTasks_ = new TaskList(services_, selectedSection_);
  selected->addWidget(selectedTasks_);
  selectedSection_->setVisible(false);
  boardBox->addWidget(selectedSection_);
  layout->addLayout(boardBox);

  auto* timeline = new QVBoxLayout;
  timeline->setSpacing(10);
  addHeading(timeline, this, u"Các mốc"_s, HeadingLevel::Section);
  auto* timelineCard = new Card(this);
  milestones_ = new MilestoneList(timelineCard);
  timelineCard->body()->addWidget(milestones_);
  timeline->addWidget(timelineCard);
  layout->addLayout(timeline);

  auto* gateBox = new QVBoxLayout;
  gateBox->setSpacing(10);
  addHeading(gateBox, this, u"Các bước kiểm tra liên quan"_s, HeadingLevel::Section,
             u"Chỉ là danh sách để rà soát, không chặn bạn đi tiếp."_s);
  auto* gateGrid = new CardGrid(this);
  for (const QString& id : {u"PRE_CONSTRUCTION"_s, u"SOFT_OPENING"_s, u"GRAND_OPENING"_s}) {
    auto* card = new OpeningGateCard(id, *services_.navigator, kShownGateItems, gateGrid);
    gateGrid->addCard(card);
    gates_.append(card);
  }
  gateBox->addWidget(gateGrid);
  if (desktop) {
    gateBox->addWidget(new LinkButton(u"Lưu giấy phép, hợp đồng, quy trình vào kho tài liệu"_s,
                                      paths::str(paths::kStudioDocuments), *services_.navigator,
                                      LinkStyle::Link, this),
                       0, Qt::AlignLeft);
  }
  layout->addLayout(gateBox);
  layout->addStretch(1);
}

WorkstreamToggle* CommandCenterPage::boardCard(const QString& workstream) const {
  for (WorkstreamToggle* toggle : board_) {
    if (toggle->workstream() == workstream) return toggle;
  }
  return nullptr;
}

OpeningGateCard* CommandCenterPage::gateCard(const QString& gateId) const {
  for (OpeningGateCard* card : gates_) {
    if (card->gateId() == gateId) return card;
  }
  return nullptr;
}

void CommandCenterPage::select(const QString& workstream) {
  // Pressing the selected card again clears the selection; at most one is selected.
  selected_ = selected_ == workstream ? std::nullopt : std::optional<QString>(workstream);
  for (WorkstreamToggle* toggle : board_)
    toggle->setChecked(selected_ == toggle->workstream());
  selectedTasks_->setWorkstream(selected_);
  showSelected();
}

void CommandCenterPage::showSelected() {
  selectedSection_->setVisible(selected_.has_value());
  if (!selected_ || !project_) return;
  const QString label = workstreams().label(*selected_);
  selectedHeading_->setText(label);
  selectedSection_->setAccessibleName(u"Việc của mảng "_s + label);
  selectedTasks_->showTasks(*project_, planTasks(*project_, today_), today_);
}

void CommandCenterPage::showProject(std::shared_ptr<const Project> shown, const QDate& today) {
  project_ = std::move(shown);
  today_ = today;
  const Project& project = *project_;
  const CommandCenter center = commandCenter(project, today);
  countdown_->setText(countdownText(center.daysToOpening));
  const bool dated = calendarDate(project.founder.targetOpeningDate).isValid();
  dateLine_->setText(dated ? u"Ngày khai trương dự kiến: "_s +
                                 formatDate(project.founder.targetOpeningDate)
                           : u"Đặt ngày trong mục Khai trương để có hạn cho từng việc."_s);
  undated_->setVisible(!dated && center.undated > 0);
  undatedText_->setText(formatNumber(center.undated) +
                        u" việc chưa có hạn vì dự án chưa có ngày khai trương dự kiến. Danh sách "
                        u"“Việc tiếp theo” vẫn sắp theo thứ tự mốc."_s);
  overdue_->showTasks(center.overdue);
  dueThisWeek_->showTasks(center.dueThisWeek);
  upNext_->showTasks(center.upNext);
  for (qsizetype i = 0; i < center.workstreams.size() && i < board_.size(); ++i)
    board_[i]->showEntry(center.workstreams.at(i));
  if (selected_) {
    selectedSection_->setVisible(true);
    selectedHeading_->setText(workstreams().label(*selected_));
    selectedTasks_->showTasks(project, center.tasks, today);
  }
  milestones_->showMilestones(milestoneTimeline(project, center.tasks, today));
  for (OpeningGateCard* card : gates_)
    card->showGate(evaluateGate(gateById(card->gateId()), project));
}

}  // namespace brelmora

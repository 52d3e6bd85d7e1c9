/*
 * Plays one shift through a `game::ShiftRun`, which `start` creates from the shift, a seed and the
 * monotonic time, and which `abandon` drops. Each action (a station press, pour, serve, pause,
 * resume, ending early) calls the run and then `afterChange`, which redraws the counter, the
 * queue, the ticket, the cup, the message, the buttons and the pause veil, and then arms a
 * single-shot timer. That timer's `advance` either wakes the run at its next due event or only
 * moves the bars and the cup. `afterChange`, `showClock` and `schedule` dereference `run_`, so
 * they run only while a run exists.
 */
#include "ui/screens/game/ShiftPage.h"

#include "game/GameCatalog.h"
#include "ui/kit/Card.h"
#include "ui/kit/Heading.h"
#include "ui/kit/Label.h"
#include "ui/kit/Theme.h"
#include "ui/screens/game/CupView.h"
#include "ui/screens/game/GameArt.h"
#include "ui/screens/game/GameWidgets.h"
#include "ui/screens/game/QueueView.h"
#include "ui/screens/game/RecipeTicket.h"
#include "ui/screens/game/StationPad.h"
#include "ui/screens/game/TimerBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {
// How often the timer bars move on between events: a bar of a few hundred pixels over half a
// minute moves about a pixel in this time.
constexpr qint64 kBarStepMs = 250;
// About one frame at 60 frames a second, used while the cup animates.
constexpr qint64 kFrameMs = 16;
// The page width in pixels at which the counter moves beside the queue.
constexpr int kWideStage = 900;
const QString kWarning = u"warning"_s;
const QString kSuccess = u"success"_s;

// Counts customers whose status is Served, across the whole shift rather than only the waiting
// queue.
int servedCount(const game::ShiftState& state) {
  return int(std::count_if(
      state.customers.cbegin(), state.customers.cend(),
      [](const game::Customer& c) { return c.status == game::CustomerStatus::Served; }));
}
}  // namespace

ShiftPage::ShiftPage(std::function<qint64()> monotonicMs, QWidget* parent)
    : QWidget(parent), monotonicMs_(std::move(monotonicMs)) {
  // Single-shot: `schedule` arms it again after each redraw with the next delay.
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &ShiftPage::advance);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(14);

  auto* hud = new Card(this);
  auto* hudRow = new QHBoxLayout;
  hudRow->setSpacing(16);
  shiftName_ = roleLabel({}, u"h3"_s, hud);
  hudRow->addWidget(shiftName_);
  served_ = roleLabel({}, u"strong"_s, hud);
  hudRow->addWidget(served_);
  shiftTime_ = new TimerBar(u"Thời gian còn lại của ca"_s, hud);
  shiftTime_->setToolTip(u"Thời gian còn lại của ca"_s);
  hudRow->addWidget(shiftTime_, 1);
  pauseButton_ = new QPushButton(u"Tạm dừng"_s, hud);
  pauseButton_->setIcon(keyCapIcon(u"H"_s));
  setStyleRole(pauseButton_, "brmRole", u"secondary"_s);
  // One button both pauses and resumes, depending on the run's state.
  connect(pauseButton_, &QPushButton::clicked, this, [this] {
    if (run_ && run_->paused())
      resume();
    else
      pause();
  });
  hudRow->addWidget(pauseButton_);
  hud->body()->addLayout(hudRow);
  column->addWidget(hud);

  auto* queueCard = new Card(this);
  addHeading(queueCard->body(), queueCard, u"Khách đang chờ"_s, HeadingLevel::Group);
  queue_ = new QueueView(queueCard);
  queueCard->body()->addWidget(queue_, 1);
  // The stage starts stacked. `resizeEvent` turns it sideways once the page is wide.
  stage_ = new QBoxLayout(QBoxLayout::TopToBottom);
  stage_->setSpacing(14);
  stage_->addWidget(queueCard, 3);
  counterRow_ = new QBoxLayout(QBoxLayout::LeftToRight);
  auto* counterRow = counterRow_;
  counterRow->setSpacing(14);
  ticket_ = new RecipeTicket(u"Phiếu gọi món"_s, this);
  recipeToggle_ = new QPushButton(u"Xem công thức"_s, ticket_);
  setStyleRole(recipeToggle_, "brmRole", u"link"_s);
  connect(recipeToggle_, &QPushButton::clicked, this, [this] {
    showRecipe_ = !showRecipe_;
    afterChange();
  });
  // Index 3 places the toggle after the caption, name and price, and just above the step list.
  ticket_->body()->insertWidget(3, recipeToggle_, 0, Qt::AlignLeft);
  counterRow->addWidget(ticket_, 3);
  Card* cupCard = newCupCard(cup_, this);
  counterRow->addWidget(cupCard, 2);
  stage_->addLayout(counterRow, 1);
  column->addLayout(stage_);

  message_ = newMessageLine(this);
  column->addWidget(message_);

  stations_ = new StationPad(this);
  connect(stations_, &StationPad::pressed, this, &ShiftPage::press);
  column->addWidget(stations_);

  auto* actions = new QHBoxLayout;
  actions->setSpacing(12);
  pour_ = new QPushButton(u"Đổ bỏ"_s, this);
  pour_->setIcon(keyCapIcon(u"X"_s));
  setStyleRole(pour_, "brmRole", u"secondary"_s);
  connect(pour_, &QPushButton::clicked, this, &ShiftPage::pour);
  actions->addWidget(pour_);
  serve_ = new QPushButton(u"Đưa khách"_s, this);
  serve_->setIcon(keyCapIcon(u"G"_s));
  connect(serve_, &QPushButton::clicked, this, &ShiftPage::serve);
  actions->addWidget(serve_);
  actions->addStretch(1);
  auto* endEarlyButton = new QPushButton(u"Kết thúc ca sớm"_s, this);
  setStyleRole(endEarlyButton, "brmRole", u"link"_s);
  connect(endEarlyButton, &QPushButton::clicked, this, &ShiftPage::endEarly);
  actions->addWidget(endEarlyButton);
  column->addLayout(actions);
  column->addStretch(1);

  // The pause panel covers the whole counter, so nothing under it can be clicked.
  veil_ = new QFrame(this);
  veil_->setObjectName(u"gamePause"_s);
  setStyleRole(veil_, "brmRole", u"gameVeil"_s);
  auto* veilColumn = new QVBoxLayout(veil_);
  veilColumn->setContentsMargins(24, 120, 24, 24);
  auto* panel = new Card(veil_);
  panel->setFixedWidth(380);
  addHeading(panel->body(), panel, u"Đang tạm dừng"_s, HeadingLevel::Section,
             u"Khách đứng chờ, thời gian không chạy."_s);
  resume_ = new QPushButton(u"Chơi tiếp"_s, panel);
  connect(resume_, &QPushButton::clicked, this, &ShiftPage::resume);
  panel->body()->addWidget(resume_, 0, Qt::AlignLeft);
  veilColumn->addWidget(panel, 0, Qt::AlignHCenter | Qt::AlignTop);
  veilColumn->addStretch(1);
  veil_->hide();
}

ShiftPage::~ShiftPage() = default;

void ShiftPage::start(const game::ShiftDef& shift, std::uint32_t seed) {
  const qint64 now = monotonicMs_();
  // Any earlier run is replaced.
  run_ = std::make_unique<game::ShiftRun>(shift, seed, now);
  // Departures are counted from zero again, so the previous run's count cannot hold back the
  // warning tone.
  leftSeen_ = 0;
  showRecipe_ = false;
  shiftName_->setText(shift.name);
  // The bar spans game time from 0 to the shift's end.
  shiftTime_->setSpan(0, run_->state().endsAt);
  veil_->hide();
  // An empty tone, rather than no tone, clears any colour left over from before.
  afterChange(QString());
}

void ShiftPage::abandon() {
  // The timer stops before the run goes, so no frame is pending for a run that no longer exists.
  timer_.stop();
  run_.reset();
  veil_->hide();
}

void ShiftPage::setCalm(bool calm) {
  calm_ = calm;
  cup_->setCalm(calm);
}

bool ShiftPage::handleKey(const QKeyEvent& event) {
  // No run, or a finished one: every key passes on.
  if (!run_ || run_->ended()) return false;
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter clicks the focused button, such as "Chơi tiếp" on the pause panel. Otherwise it
      // serves.
      if (auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget())) {
        button->click();
      } else {
        serve();
      }
      return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_X:
      pour();
      return true;
    case Qt::Key_G:
      serve();
      return true;
    case Qt::Key_Escape:
    case Qt::Key_H:
      if (run_->paused())
        resume();
      else
        pause();
      return true;
    default:
      break;
  }
  const QString code = stations_->codeForKey(event);
  if (code.isEmpty()) return false;
  press(code);
  return true;
}

void ShiftPage::pause() {
  // The run refuses a pause that does not apply, and then nothing is redrawn.
  if (!run_ || !run_->pause(monotonicMs_())) return;
  afterChange();
  // With focus on the resume button, Enter resumes.
  resume_->setFocus();
}

void ShiftPage::resume() {
  if (!run_ || !run_->resume(monotonicMs_())) return;
  afterChange();
  // Focus goes back to the page, since the resume button is now hidden.
  setFocus();
}

void ShiftPage::endEarly() {
  if (!run_ || !run_->endEarly(monotonicMs_())) return;
  afterChange();
}

void ShiftPage::press(const QString& code) {
  if (!run_) return;
  const std::optional<game::PressResult> result = run_->press(code, monotonicMs_());
  if (!result) return;
  // No result means the press was ignored. A result other than Ok turns the message to a warning.
  afterChange(*result == game::PressResult::Ok ? QString() : kWarning);
}

void ShiftPage::pour() {
  if (!run_ || !run_->pour(monotonicMs_())) return;
  afterChange(QString());
}

void ShiftPage::serve() {
  if (!run_) return;
  // Comparing the served count before and after tells a successful serve from a refused one, which
  // gets a warning tone.
  const int before = servedCount(run_->state());
  if (!run_->serve(monotonicMs_())) return;
  afterChange(servedCount(run_->state()) > before ? kSuccess : kWarning);
}

void ShiftPage::advance() {
  if (!run_) return;
  const qint64 now = monotonicMs_();
  const std::optional<qint64> nextAt = run_->nextEventAt();
  // An event is due once the run's game clock, not the real clock, has reached it.
  if (nextAt && run_->clockNow(now) >= *nextAt) {
    run_->wake(now);
    afterChange();
    return;
  }
  // Only the bars and the cup move between events.
  showClock(now);
  schedule(now);
}

// With no `tone` (std::nullopt), the message keeps its colour unless a customer has left. An empty
// string clears the colour.
void ShiftPage::afterChange(std::optional<QString> tone) {
  const qint64 now = monotonicMs_();
  const game::ShiftState& state = run_->state();
  const int served = servedCount(state);
  // Customers with status Left are counted here and compared with `leftSeen_` below, to notice new
  // departures.
  const int left = int(std::count_if(
      state.customers.cbegin(), state.customers.cend(),
      [](const game::Customer& c) { return c.status == game::CustomerStatus::Left; }));
  served_->setText(u"Đã phục vụ "_s + QString::number(served) + u'/' +
                   QString::number(state.customers.size()));

  queue_->setQueue(run_->queue(), state.endsAt);
  const game::Customer* front = run_->front();
  const game::Drink* drink = front ? game::findDrink(front->drinkId) : nullptr;
  // A spoiled cup marks no steps as done.
  ticket_->setDrink(drink, state.spoiled ? 0 : int(state.cup.size()), false);
  ticket_->setStepsVisible(showRecipe_ && drink != nullptr);
  recipeToggle_->setText(showRecipe_ ? u"Ẩn công thức"_s : u"Xem công thức"_s);
  cup_->setCup(state.cup, state.spoiled, now);

  message_->setText(run_->message());
  // An action's own message has its tone; a customer leaving warns; other events keep the line.
  if (tone)
    setStyleRole(message_, "tone", *tone);
  else if (left > leftSeen_)
    setStyleRole(message_, "tone", kWarning);
  leftSeen_ = left;

  const bool paused = run_->paused();
  // Stations, pour and serve work only while the run is neither paused nor ended.
  const bool running = !paused && !run_->ended();
  stations_->setStationsEnabled(running);
  pour_->setEnabled(running && !state.cup.isEmpty());
  serve_->setEnabled(running && run_->cupReady());
  pauseButton_->setText(paused ? u"Chơi tiếp"_s : u"Tạm dừng"_s);
  veil_->setVisible(paused && !run_->ended());
  // Raising keeps the veil above the counter's widgets, so nothing under it takes clicks.
  if (veil_->isVisible()) veil_->raise();

  showClock(now);
  schedule(now);
  // The signal is emitted last: the receiving screen abandons the run during this emit, so nothing
  // after it may read `run_`.
  if (run_->ended()) emit ended();
}

void ShiftPage::showClock(qint64 realMs) {
  // Bars and queue timers follow game time, which the run reports from real time and which does
  // not run while paused. The cup animates on real time.
  const qint64 gameNow = run_->clockNow(realMs);
  shiftTime_->setNow(gameNow);
  queue_->setNow(gameNow);
  cup_->setNow(realMs);
}

void ShiftPage::schedule(qint64 realMs) {
  // When the run reports no next event, the timer stays stopped.
  const std::optional<qint64> event = run_->nextEventDelay(realMs);
  if (!event) {
    timer_.stop();
    return;
  }
  // With an event 1000 ms away, the timer fires in 16 ms while the cup animates and in 250 ms
  // otherwise. An event 40 ms away fires in 40 ms, and an overdue (negative) delay is clamped to
  // 0.
  const qint64 repaint = cup_->animating(realMs) ? kFrameMs : kBarStepMs;
  timer_.start(int(std::clamp<qint64>(std::min(*event, repaint), 0, kBarStepMs)));
}

void ShiftPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The veil always covers the whole page.
  veil_->setGeometry(rect());
  // Wide enough: the ticket and the cup stand beside the queue, so the stations stay in view.
  const bool wide = width() >= kWideStage;
  // Nothing changes while the arrangement already matches the width.
  if (wide == (stage_->direction() == QBoxLayout::LeftToRight)) return;
  stage_->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  // The counter row turns the other way: wide, the ticket sits above the cup in a column beside
  // the queue.
  counterRow_->setDirection(wide ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
  // Stacked, each part keeps the height it asks for.
  stage_->setStretch(0, wide ? 3 : 0);
  stage_->setStretch(1, wide ? 1 : 0);
  // The page's height for its width changes with the arrangement: let the scroll area ask again.
  layout()->invalidate();
  updateGeometry();
}

}  // namespace brelmora

/*
 * Shows one of four pages (menu, practice, running shift, summary) in a single column, chosen by
 * `mode_`, and keeps the player's save in between. The save is read from the preference store once
 * at construction and written back only when the energy setting changes or a result replaces a
 * stored best. An application-wide event filter passes bare key presses to the practice or shift
 * page. A filter on the current window pauses a running shift when that window is hidden or
 * minimised. The pages must exist before `applyCalm()` runs, because it calls into the practice
 * and shift pages.
 */
#include "ui/screens/game/GameScreen.h"

#include "game/GameCatalog.h"
#include "game/Mulberry32.h"
#include "storage/Preferences.h"
#include "ui/screens/game/GameMenuPage.h"
#include "ui/screens/game/PracticePage.h"
#include "ui/screens/game/ShiftPage.h"
#include "ui/screens/game/SummaryPage.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// Keys typed into a text field or a choice list belong to it.
bool takesTyping(const QObject* receiver) {
  // Returning true leaves the key with the widget that has focus, so typing into a field never
  // presses a station.
  return qobject_cast<const QLineEdit*>(receiver) || qobject_cast<const QTextEdit*>(receiver) ||
         qobject_cast<const QPlainTextEdit*>(receiver) ||
         qobject_cast<const QComboBox*>(receiver) ||
         qobject_cast<const QAbstractSpinBox*>(receiver);
}

}  // namespace

GameScreen::GameScreen(ScreenContext& context, GameEnvironment environment, QWidget* parent)
    : Screen(context, parent), env_(std::move(environment)) {
  setObjectName(u"gameScreen"_s);
  // Without a store, or without stored text under the key, `save_` keeps its default value.
  if (env_.preferences) {
    if (const std::optional<QString> text =
            env_.preferences->value(QString::fromLatin1(game::kGameSaveKey)))
      save_ = game::readGameSave(*text);
  }

  // All four pages are built before the first `applyCalm()` below, which calls into `practice_`
  // and `shift_`.
  menu_ = new GameMenuPage(navigator(), this);
  practice_ = new PracticePage(env_.monotonicMs, this);
  shift_ = new ShiftPage(env_.monotonicMs, this);
  summary_ = new SummaryPage(navigator(), this);
  // Only the shown page takes part in the layout, so the menu is not as tall as the counter.
  for (QWidget* w : {static_cast<QWidget*>(menu_), static_cast<QWidget*>(practice_),
                     static_cast<QWidget*>(shift_), static_cast<QWidget*>(summary_)}) {
    page()->addWidget(w);
    w->hide();
  }
  page()->addStretch(1);

  connect(menu_, &GameMenuPage::practiceChosen, this, &GameScreen::startPractice);
  connect(menu_, &GameMenuPage::shiftChosen, this, &GameScreen::startShift);
  connect(menu_, &GameMenuPage::energyChosen, this, &GameScreen::setEnergy);
  connect(practice_, &PracticePage::backToMenu, this, &GameScreen::showMenu);
  connect(shift_, &ShiftPage::ended, this, &GameScreen::finishShift);
  // Replay reuses the id that the last `startShift` accepted, and `startShift` checks the lock
  // again.
  connect(summary_, &SummaryPage::replay, this, [this] { startShift(shiftId_); });
  connect(summary_, &SummaryPage::backToMenu, this, &GameScreen::showMenu);

  applyCalm();
  showMenu();
  // Filtering the whole application lets key presses aimed at any child widget reach `handleKey`.
  // The destructor removes this filter again.
  qApp->installEventFilter(this);
}

GameScreen::~GameScreen() {
  qApp->removeEventFilter(this);
}

void GameScreen::show(Mode mode) {
  mode_ = mode;
  menu_->setVisible(mode == Mode::Menu);
  practice_->setVisible(mode == Mode::Practice);
  shift_->setVisible(mode == Mode::Shift);
  summary_->setVisible(mode == Mode::Summary);
}

void GameScreen::showMenu() {
  // Any shift still held is dropped first, so its timer stops before the menu shows.
  shift_->abandon();
  menu_->showSave(save_);
  show(Mode::Menu);
}

void GameScreen::startPractice() {
  // The system motion facts are read again at each start, so a change takes effect on the next
  // practice or shift.
  applyCalm();
  practice_->open();
  show(Mode::Practice);
  practice_->setFocus();
}

void GameScreen::startShift(const QString& shiftId) {
  const game::ShiftDef* shift = game::findShift(shiftId);
  // An unknown or locked shift changes nothing, and the current page stays up.
  if (!shift || !game::isShiftOpen(save_, shiftId)) return;
  shiftId_ = shiftId;
  applyCalm();
  show(Mode::Shift);
  // The seed comes from the wall clock, so runs differ from one another. The page itself times the
  // run with the monotonic clock.
  shift_->start(*shift, game::reduceSeed(env_.wallClockMs()));
  shift_->setFocus();
}

void GameScreen::finishShift() {
  const game::ShiftRun* run = shift_->run();
  // This is reached through the page's `ended` signal. A run without a summary has not finished,
  // so it is ignored.
  if (!run || !run->summary()) return;
  // The summary is copied because `abandon()` further down destroys the run that owns it.
  const game::ShiftSummary summary = *run->summary();
  const game::RecordOutcome outcome = game::recordResult(save_, shiftId_, summary);
  // The store is written only when `recordResult` replaced a stored result.
  if (outcome.replaced) store();
  summary_->showSummary(run->shift(), summary, outcome.newRecord);
  shift_->abandon();
  show(Mode::Summary);
  summary_->replayButton()->setFocus();
}

void GameScreen::setEnergy(game::Energy energy) {
  // Choosing the current energy again writes nothing.
  if (energy == save_.energy) return;
  save_.energy = energy;
  store();
  applyCalm();
}

void GameScreen::applyCalm() {
  // Without a motion source, a default `SystemMotion` is used.
  const game::SystemMotion motion = env_.systemMotion ? env_.systemMotion() : game::SystemMotion{};
  const bool calm = game::isCalm(save_.energy, motion);
  practice_->setCalm(calm);
  shift_->setCalm(calm);
}

void GameScreen::store() {
  // A store that fails keeps quiet; the game goes on with what it holds in memory.
  if (env_.preferences)
    env_.preferences->setValue(QString::fromLatin1(game::kGameSaveKey), game::gameSaveText(save_));
}

void GameScreen::showEvent(QShowEvent* event) {
  Screen::showEvent(event);
  QWidget* w = window();
  // The screen may be shown inside a different window than before. The filter moves to the new
  // window, and `QPointer` clears itself if the old window is destroyed.
  if (w != watchedWindow_) {
    if (watchedWindow_) watchedWindow_->removeEventFilter(this);
    watchedWindow_ = w;
    w->installEventFilter(this);
  }
}

void GameScreen::hideEvent(QHideEvent* event) {
  // Hidden with its window (or minimised): the shift waits until the player resumes it.
  if (mode_ == Mode::Shift) shift_->pause();
  Screen::hideEvent(event);
}

bool GameScreen::eventFilter(QObject* watched, QEvent* event) {
  // Only a running shift reacts: hiding the window, or minimising it, pauses the shift.
  if (watched == watchedWindow_ && mode_ == Mode::Shift) {
    if (event->type() == QEvent::Hide ||
        (event->type() == QEvent::WindowStateChange && watchedWindow_->isMinimized()))
      shift_->pause();
  }
  if (event->type() == QEvent::KeyPress)
    return handleKey(watched, static_cast<const QKeyEvent&>(*event));
  return false;
}

bool GameScreen::handleKey(QObject* receiver, const QKeyEvent& event) {
  // On the menu and summary pages, keys keep their normal behaviour.
  if (mode_ != Mode::Practice && mode_ != Mode::Shift) return false;
  auto* widget = qobject_cast<QWidget*>(receiver);
  // Keys count only while this screen is visible and the target widget is in the screen's own
  // window.
  if (!widget || !isVisible() || widget->window() != window()) return false;
  // An open dialog or popup keeps its keys.
  if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
  // Keys with Ctrl, Alt or Meta stay shortcuts and are not game keys.
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  if (takesTyping(receiver)) return false;
  // The page's result decides whether the key is consumed.
  return mode_ == Mode::Shift ? shift_->handleKey(event) : practice_->handleKey(event);
}

}  // namespace brelmora

/*
 * Runs one counting session for a site. refresh sets the counter up once; board clicks and key
 * presses become CounterEvents that apply passes through applyCounterEvent, and render repaints
 * the TallyBoard. Saves go through the project provider, and revision_ tells the commit callback
 * whether tallies arrived meanwhile. While state_ is dirty, several things stay active: a
 * single-shot timer writes a crash copy, the navigator's leave guard asks before going, and an
 * application-wide event filter holds window close and maps keys to events. discardAndLeave sets
 * leaving_, which releases all of these.
 */
#include "ui/screens/sites/TrafficCountScreen.h"

#include "domain/Clock.h"
#include "domain/Id.h"
#include "domain/Time.h"
#include "domain/format/Display.h"
#include "domain/project/Codes.h"
#include "domain/sites/CounterDraft.h"
#include "domain/sites/SiteEdits.h"
#include "host/MessageService.h"
#include "storage/ProjectProvider.h"
#include "storage/UserMessage.h"
#include "ui/HostServices.h"
#include "ui/kit/Card.h"
#include "ui/kit/Commit.h"
#include "ui/kit/Heading.h"
#include "ui/kit/Label.h"
#include "ui/kit/LinkButton.h"
#include "ui/kit/Notice.h"
#include "ui/kit/Theme.h"
#include "ui/screens/sites/CounterDraftFile.h"
#include "ui/screens/sites/TallyBoard.h"
#include "ui/shell/Navigator.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// Shared by the leave dialog and the window-close question, and also used as the dialog's
// accessible name.
const QString kLeaveTitle = u"Có số đếm chưa lưu"_s;

bool takesText(const QWidget* widget) {
  if (widget == nullptr) return false;
  // A combo box counts as a text input only when editable, so a plain drop-down leaves the number
  // keys to the counter.
  if (auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->isEditable();
  return qobject_cast<const QLineEdit*>(widget) != nullptr ||
         qobject_cast<const QPlainTextEdit*>(widget) != nullptr ||
         qobject_cast<const QTextEdit*>(widget) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

QString draftFolderOf(const ScreenContext& context, const QString& given) {
  // A folder given in the services wins. With neither a folder nor a host the result stays empty,
  // and refresh then creates no draft file.
  if (!given.isEmpty() || context.host == nullptr) return given;
  try {
    return context.host->dataDir().path();
  } catch (...) {
    return {};  // no data folder: counting works, only without a crash copy
  }
}

QString timestampText(qint64 ms) {
  // The milliseconds are read as UTC, turned into an ISO timestamp, then into display form.
  return formatTimestamp(formatIsoTimestampUtc(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC)));
}

}  // namespace

TrafficCountScreen::TrafficCountScreen(ScreenContext& context, const RouteMatch& match,
                                       TrafficCountServices services, QWidget* parent)
    : ProjectScreen(context, parent),
      services_(std::move(services)),
      siteId_(match.param(u"siteId"_s)),
      continueId_(match.location.queryValue(u"phien"_s).value_or(QString())) {
  setObjectName(u"trafficCountScreen"_s);
  // A caller may pass its own message service; otherwise the host's is used. With neither,
  // eventFilter skips the close question.
  if (services_.messages == nullptr && context.host != nullptr)
    services_.messages = &context.host->messages();
  services_.draftFolder = draftFolderOf(context, services_.draftFolder);
  // The opening time stands in for the day-type time until the counter starts, and it goes into
  // saves and crash copies.
  openedAtMs_ = nowMs();
  // The guard answers whether to hold a navigation. holdLeave keeps resume to run once the user
  // agrees to leave.
  navigator().setLeaveGuard(
      this, [this](std::function<void()> resume) { return holdLeave(std::move(resume)); });
  // The filter sits on the application, so key presses and the window's close event reach
  // eventFilter whichever widget receives them.
  qApp->installEventFilter(this);
  follow();
}

TrafficCountScreen::~TrafficCountScreen() {
  qApp->removeEventFilter(this);
  // Whatever happens to the screen without a save or a decision to leave, the tallies stay on
  // disk for the next visit; the file's destructor waits for the write.
  if (draft_ && state_.dirty && !leaving_) writeDraft();
}

qint64 TrafficCountScreen::nowMs() const {
  // Every timestamp comes from the context clock, so events, the stopwatch and draft stamps share
  // one time source.
  return context().clock->now().toMSecsSinceEpoch();
}

QWidget* TrafficCountScreen::createContent() {
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(16);
  notFound_ = roleLabel(u"Không tìm thấy mặt bằng."_s, {}, content);
  notFound_->setObjectName(u"siteNotFound"_s);
  notFound_->hide();
  layout->addWidget(notFound_);

  body_ = new QWidget(content);
  auto* column = new QVBoxLayout(body_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(16);
  back_ = new LinkButton(u"← "_s, sitePath(siteId_, u"luu-luong"_s), navigator(), LinkStyle::Link,
                         body_);
  back_->setObjectName(u"backToSite"_s);
  column->addWidget(back_, 0, Qt::AlignLeft);
  brelmora::addHeading(column, body_, u"Đếm lưu lượng"_s, HeadingLevel::Page);

  offer_ = new Notice(Tone::Info, u"Khôi phục buổi đếm chưa lưu"_s, body_);
  offer_->setObjectName(u"draftOffer"_s);
  offerText_ = static_cast<Notice*>(offer_)->addText({});
  auto* offerButtons = new QHBoxLayout;
  auto* restore = new QPushButton(u"Khôi phục buổi đếm chưa lưu"_s, offer_);
  restore->setObjectName(u"restoreDraft"_s);
  restore->setAutoDefault(false);
  auto* drop = new QPushButton(u"Bỏ buổi đếm này"_s, offer_);
  drop->setObjectName(u"dropDraft"_s);
  drop->setAutoDefault(false);
  setStyleRole(drop, "brmRole", u"secondary"_s);
  offerButtons->addWidget(restore);
  offerButtons->addWidget(drop);
  offerButtons->addStretch(1);
  static_cast<Notice*>(offer_)->body()->addLayout(offerButtons);
  offer_->hide();
  column->addWidget(offer_);
  connect(restore, &QPushButton::clicked, this, [this] {
    // The file is read again at click time, so the copy restored is whatever is on disk now.
    const std::optional<CounterDraft> draft = draft_ ? draft_->read() : std::nullopt;
    offer_->hide();
    if (!draft) return;
    state_ = draft->state;
    openedAtMs_ = draft->openedAtMs;
    weather_->setText(draft->weather);
    notes_->setPlainText(draft->notes);
    // Bumping the revision keeps a save already in flight from marking the restored tallies as
    // saved.
    ++revision_;
    render();
  });
  connect(drop, &QPushButton::clicked, this, [this] {
    offer_->hide();
    // Once the current session is dirty, the file may already hold that session's own crash copy,
    // so it is left in place.
    if (draft_ && !state_.dirty) draft_->remove();
  });

  board_ = new TallyBoard(body_);
  column->addWidget(board_);
  connect(board_, &TallyBoard::eventAsked, this, [this](CounterEventKind kind, const QString& key) {
    // Each board request is stamped with the current time before it reaches apply.
    apply({kind, nowMs(), key});
  });
  connect(board_, &TallyBoard::saveAsked, this, &TrafficCountScreen::save);

  auto* card = new Card(body_);
  auto* weatherLabel = roleLabel(u"Thời tiết, sự kiện bất thường"_s, u"fieldLabel"_s, card);
  weather_ = new QLineEdit(card);
  weather_->setObjectName(u"weatherNote"_s);
  weather_->setPlaceholderText(u"Nắng, mưa, có sự kiện gần đó…"_s);
  weather_->setAccessibleName(weatherLabel->text());
  weatherLabel->setBuddy(weather_);
  auto* notesLabel = roleLabel(u"Ghi chú quan sát"_s, u"fieldLabel"_s, card);
  notes_ = new QPlainTextEdit(card);
  notes_->setObjectName(u"observationNotes"_s);
  notes_->setAccessibleName(notesLabel->text());
  notes_->setTabChangesFocus(true);
  notes_->setFixedHeight(96);
  notesLabel->setBuddy(notes_);
  QLabel* footnote = roleLabel(
      u"Số đếm là dữ liệu quan sát của bạn. Người qua lại không đồng "
      u"nghĩa với khách sẽ vào quán."_s,
      u"hint"_s, card);
  footnote->setWordWrap(true);
  card->body()->addWidget(weatherLabel);
  card->body()->addWidget(weather_);
  card->body()->addWidget(notesLabel);
  card->body()->addWidget(notes_);
  card->body()->addWidget(footnote);
  column->addWidget(card);
  // The notes alone do not make the counter unsaved, but they travel with its crash copy.
  connect(weather_, &QLineEdit::textEdited, this, &TrafficCountScreen::scheduleDraft);
  // textChanged also fires on setPlainText, as when refresh or a restore fills the notes.
  // scheduleDraft ignores those calls unless the state is dirty.
  connect(notes_, &QPlainTextEdit::textChanged, this, &TrafficCountScreen::scheduleDraft);
  layout->addWidget(body_);

  // A one-second tick refreshes only the clock text. render starts it while running and stops it
  // otherwise.
  clockTimer_ = new QTimer(content);
  clockTimer_->setInterval(1000);
  connect(clockTimer_, &QTimer::timeout, this,
          [this] { board_->showClock(counterClockText(activeMinutesAt(state_, nowMs()))); });
  draftTimer_ = new QTimer(content);
  // Single-shot and never restarted while active. With 3000 ms, taps at 0, 1 and 2 s give one
  // write at 3 s that holds all three.
  draftTimer_->setSingleShot(true);
  draftTimer_->setInterval(services_.draftIntervalMs);
  connect(draftTimer_, &QTimer::timeout, this, &TrafficCountScreen::writeDraft);
  return content;
}

void TrafficCountScreen::refresh(const Project& project) {
  const Site* site = nullptr;
  // The first site with a matching id is used.
  for (const Site& candidate : project.sites) {
    if (candidate.id == siteId_) {
      site = &candidate;
      break;
    }
  }
  siteFound_ = site != nullptr;
  notFound_->setVisible(!siteFound_);
  body_->setVisible(siteFound_);
  // Without the site nothing is set up, so started_ stays false and handleKey ignores keys.
  if (!siteFound_) return;
  back_->setText(u"← "_s + site->name);
  if (started_) return;
  // The counter is set up once, from the first version that has the site; later versions are
  // this screen's own saves and leave it alone.
  started_ = true;
  // initialCounterState gets both the `phien` value and a fresh id. The loop below fills the note
  // fields only if the resulting session id is already stored on the site.
  state_ = initialCounterState(*site, continueId_, newId());
  for (const TrafficSession& session : site->trafficSessions) {
    if (session.id == state_.sessionId) {
      weather_->setText(session.weatherNote.value_or(QString()));
      notes_->setPlainText(session.notes.value_or(QString()));
    }
  }
  // With no folder there is no draft file, and every crash-copy path checks draft_ first.
  if (!services_.draftFolder.isEmpty())
    draft_ = std::make_unique<CounterDraftFile>(services_.draftFolder, project.id, siteId_);
  offerDraft();
  render();
}

void TrafficCountScreen::offerDraft() {
  // Nothing is offered when there is no draft file or read() returns nothing.
  const std::optional<CounterDraft> draft = draft_ ? draft_->read() : std::nullopt;
  if (!draft) return;
  const TrafficCounts& c = draft->state.counts;
  offerText_->setText(u"Có một buổi đếm chưa lưu lúc "_s + timestampText(draft->savedAtMs) +
                      u": "_s + formatNumber(c.pedestrian) + u" người đi bộ, "_s +
                      formatNumber(c.motorbike) + u" xe máy, "_s + formatNumber(c.car) +
                      u" ô tô."_s);
  offer_->show();
}

void TrafficCountScreen::apply(const CounterEvent& event) {
  const CounterState next = applyCounterEvent(state_, event);
  // An event the reducer does not take leaves these fields equal; then nothing is bumped,
  // repainted or written. History is compared by size only.
  if (next.status == state_.status && next.counts == state_.counts &&
      next.samples == state_.samples && next.history.size() == state_.history.size() &&
      next.dirty == state_.dirty) {
    return;  // the event does not apply now
  }
  state_ = next;
  // Every accepted change bumps revision_, which save's commit callback compares against.
  ++revision_;
  // A new session on the way replaces the copy on offer.
  if (state_.dirty) offer_->hide();
  render();
  scheduleDraft();
}

void TrafficCountScreen::render() {
  const qint64 now = nowMs();
  // The day type follows the session's start, or the screen's opening time before counting has
  // started.
  const QString dayType = dayTypeAt(state_.startedAtMs.value_or(openedAtMs_));
  board_->showState(state_, dayTypes().label(dayType),
                    counterClockText(activeMinutesAt(state_, now)));
  const bool running = state_.status == CounterStatus::Running;
  // Starting only when inactive keeps the tick's phase, instead of restarting it on every tap.
  if (running && !clockTimer_->isActive()) clockTimer_->start();
  if (!running) clockTimer_->stop();
}

CounterNotes TrafficCountScreen::notesNow() const {
  return {weather_->text(), notes_->toPlainText()};
}

void TrafficCountScreen::showNotice(Tone tone, const QString& text) {
  // Deleting the previous notice keeps one at a time in the slot. On the first save the pointer is
  // null and delete does nothing.
  delete notice_;
  notice_ = new Notice(tone, {}, board_);
  notice_->setObjectName(u"saveNotice"_s);
  notice_->addText(text);
  board_->noticeSlot()->addWidget(notice_);
}

void TrafficCountScreen::save(bool finishing) {
  // A second save while one runs, or a save without the site, is dropped.
  if (saving_ || !siteFound_) return;
  const qint64 now = nowMs();
  // saveStateFor may change the status for a finishing save. Only then is the state replaced and
  // the revision bumped, before the revision is captured below.
  const CounterState from = saveStateFor(state_, now, finishing);
  if (from.status != state_.status) {
    state_ = from;  // a finishing save pauses a running counter first
    ++revision_;
  }
  const TrafficSession record = counterRecord(state_, now, finishing, openedAtMs_, notesNow());
  // Captured after any status change above, so that change counts as covered by this save.
  const quint64 revision = revision_;
  saving_ = true;
  board_->setSaving(true);
  // Repaints at once so the new status and the disabled save buttons show while the commit runs.
  render();
  const QFuture<void> saved(provider().updateProject(saveTrafficSession(siteId_, record)));
  whenCommitted(saved, this, [this, finishing, revision](std::exception_ptr error) {
    saving_ = false;
    board_->setSaving(false);
    // On failure the state stays dirty, so the crash copy, leave guard and close question stay
    // active.
    if (error) {
      showNotice(Tone::Danger, userMessage(error));
      render();
      return;
    }
    // Tallies made while the save was on its way are not in it and stay unsaved.
    if (revision == revision_) state_ = applyCounterEvent(state_, {CounterEventKind::Saved, 0, {}});
    showNotice(Tone::Success,
               finishing ? u"Đã lưu buổi đếm."_s : u"Đã lưu tạm. Bạn có thể đếm tiếp."_s);
    render();
    // Example: a save captures revision 5, then two taps arrive before it commits and revision_
    // reaches 7. Saved is skipped and state_ stays dirty, so this return keeps the draft file and
    // the screen, even for a finishing save.
    if (state_.dirty) return;
    draftTimer_->stop();
    if (draft_) draft_->remove();
    // By now the state is clean and the file is gone, so holdLeave lets this navigation pass.
    if (finishing) navigator().navigate(sitePath(siteId_, u"luu-luong"_s));
  });
}

void TrafficCountScreen::scheduleDraft() {
  // The countdown starts only when none is running, so steady tapping cannot keep pushing the
  // write back.
  if (draft_ && state_.dirty && !draftTimer_->isActive()) draftTimer_->start();
}

void TrafficCountScreen::writeDraft() {
  // After a decision to leave, no new copy is written, so the removed file stays removed.
  if (!draft_ || !state_.dirty || leaving_) return;
  draft_->write(counterDraftJson(counterDraftAt(state_, nowMs(),
                                                shownProject() ? shownProject()->id : QString(),
                                                siteId_, openedAtMs_, notesNow())));
}

void TrafficCountScreen::discardAndLeave() {
  // With leaving_ set, holdLeave, eventFilter, writeDraft and the destructor all let the screen go
  // without asking or writing again.
  leaving_ = true;
  draftTimer_->stop();
  if (draft_) draft_->remove();
}

bool TrafficCountScreen::holdLeave(std::function<void()> resume) {
  // Returning false lets the navigation go on at once. Returning true holds it until the dialog
  // answers.
  if (!state_.dirty || leaving_) return false;
  heldLeave_ = std::move(resume);
  // If the question is already open, a newer navigation replaces the held one and reuses the
  // dialog.
  if (leaveDialog_ != nullptr) return true;
  leaveDialog_ = new QMessageBox(QMessageBox::Warning, kLeaveTitle,
                                 u"Có số đếm chưa lưu. Rời trang sẽ mất phần chưa lưu."_s,
                                 QMessageBox::NoButton, this);
  leaveDialog_->setObjectName(u"leaveDialog"_s);
  leaveDialog_->setAccessibleName(kLeaveTitle);
  QPushButton* stay = leaveDialog_->addButton(u"Ở lại"_s, QMessageBox::RejectRole);
  stay->setObjectName(u"stay"_s);
  QPushButton* leave = leaveDialog_->addButton(u"Rời trang"_s, QMessageBox::DestructiveRole);
  leave->setObjectName(u"leave"_s);
  // Enter and Escape both choose to stay.
  leaveDialog_->setDefaultButton(stay);
  leaveDialog_->setEscapeButton(stay);
  leaveDialog_->setWindowModality(Qt::WindowModal);
  connect(leaveDialog_, &QMessageBox::finished, this, [this, leave] {
    // Any way of closing other than the leave button, Escape included, counts as staying, and the
    // held navigation is dropped.
    const bool leaving = leaveDialog_->clickedButton() == leave;
    // deleteLater is used because this runs from the dialog's own signal.
    leaveDialog_->deleteLater();
    leaveDialog_ = nullptr;
    // The held resume is taken out first, so the next hold starts empty.
    std::function<void()> resume = std::exchange(heldLeave_, {});
    if (!leaving || !resume) return;
    // Runs before resume, so leaving_ is already set while the navigation continues.
    discardAndLeave();
    resume();
  });
  leaveDialog_->open();
  return true;
}

void TrafficCountScreen::askBeforeClose() {
  services_.messages->confirm(kLeaveTitle,
                              u"Có số đếm chưa lưu. Đóng cửa sổ sẽ mất phần chưa lưu. Vẫn đóng?"_s,
                              [this, guard = QPointer<TrafficCountScreen>(this)](bool yes) {
                                // The QPointer covers the screen being gone by the time the answer
                                // arrives.
                                if (guard.isNull() || !yes) return;
                                discardAndLeave();
                                // Closed again once this question's event has finished.
                                QTimer::singleShot(0, window(), &QWidget::close);
                              });
}

bool TrafficCountScreen::eventFilter(QObject* watched, QEvent* event) {
  // Only close events of the top-level window count. When the screen is itself the window, its
  // close is not held.
  if (event->type() == QEvent::Close && watched == window() && watched != this) {
    if (state_.dirty && !leaving_ && services_.messages != nullptr) {
      // ignore() plus returning true keeps the window open while the question is asked. The
      // repeated close, with leaving_ set, passes.
      event->ignore();
      askBeforeClose();
      return true;
    }
    return false;
  }
  // Every key press in the application passes here, so handleKey must filter by window and focus.
  if (event->type() == QEvent::KeyPress) return handleKey(watched, static_cast<QKeyEvent*>(event));
  return ProjectScreen::eventFilter(watched, event);
}

bool TrafficCountScreen::handleKey(QObject* watched, QKeyEvent* key) {
  // Keys are ignored before setup, while hidden and while the leave dialog is open, so the
  // dialog's buttons get their keys.
  if (!siteFound_ || !started_ || !isVisible() || leaveDialog_ != nullptr) return false;
  auto* target = qobject_cast<QWidget*>(watched);
  if (target == nullptr || target->window() != window()) return false;
  // Only while the counter has the keyboard: not in a text input, not in the sidebar.
  QWidget* focus = QApplication::focusWidget();
  if (takesText(focus) || takesText(target)) return false;
  // The focus must be inside this screen or one of its ancestors. Focus elsewhere in the window
  // keeps its keys.
  if (focus != nullptr && !isAncestorOf(focus) && !focus->isAncestorOf(this)) return false;
  // The keypad flag is masked out, so numpad 1–3 count like the top row. Any other modifier, such
  // as Ctrl+1, passes through.
  if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  CounterEvent event{CounterEventKind::Increment, nowMs(), {}};
  switch (key->key()) {
    case Qt::Key_1:
      event.key = u"pedestrian"_s;
      break;
    case Qt::Key_2:
      event.key = u"motorbike"_s;
      break;
    case Qt::Key_3:
      event.key = u"car"_s;
      break;
    case Qt::Key_Backspace:
      event.kind = CounterEventKind::Undo;
      break;
    case Qt::Key_Space:
      // Space before starting is left to the focused widget, for example to press the start
      // button.
      if (state_.status == CounterStatus::Idle) return false;
      event.kind = state_.status == CounterStatus::Running ? CounterEventKind::Pause
                                                           : CounterEventKind::Resume;
      break;
    default:
      return false;
  }
  // A held key repeats: one press is one passer-by.
  if (!key->isAutoRepeat()) apply(event);
  // Repeats are still consumed, so a held key neither counts again nor reaches the focused widget.
  return true;
}

}  // namespace brelmora

/*
 * Builds the practice counter around a `game::PracticeRun`, which holds all the state. Each input
 * (a drink chip, a station button or key, emptying the cup) calls one method on the run, then
 * `refresh()`, which redraws the whole page from the run. A single-shot timer is armed again after
 * each frame only while the cup view reports an animation, so it stops by itself when the cup
 * settles.
 */
#include "ui/screens/game/PracticePage.h"

#include "ui/kit/Card.h"
#include "ui/kit/FlowLayout.h"
#include "ui/kit/Label.h"
#include "ui/kit/Theme.h"
#include "ui/screens/game/CupView.h"
#include "ui/screens/game/GameArt.h"
#include "ui/screens/game/GameWidgets.h"
#include "ui/screens/game/PaintedView.h"
#include "ui/screens/game/RecipeTicket.h"
#include "ui/screens/game/StationPad.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {
// About one frame at 60 frames a second.
constexpr int kFrameMs = 16;
}  // namespace

PracticePage::PracticePage(std::function<qint64()> monotonicMs, QWidget* parent)
    : QWidget(parent), monotonicMs_(std::move(monotonicMs)) {
  // Single-shot so that a frame is only ever scheduled by `refresh` or `animate`.
  animation_.setSingleShot(true);
  connect(&animation_, &QTimer::timeout, this, &PracticePage::animate);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(14);

  auto* scene = new PaintedView([](QPainter& p, const QRectF& r) { paintBackdrop(p, r, true); },
                                QSize(600, 130), this);
  scene->setFixedHeight(130);
  column->addWidget(scene);

  auto* counterRow = new QHBoxLayout;
  counterRow->setSpacing(14);
  ticket_ = new RecipeTicket(u"Học công thức"_s, this);
  counterRow->addWidget(ticket_, 3);
  Card* cupCard = newCupCard(cup_, this);
  counterRow->addWidget(cupCard, 2);
  column->addLayout(counterRow);

  column->addWidget(roleLabel(u"Chọn món để luyện"_s, u"fieldLabel"_s, this));
  auto* chipBox = new QWidget(this);
  auto* chips = new FlowLayout(chipBox, 8);
  chips->setContentsMargins(0, 0, 0, 0);
  // One checkable chip per catalogue drink. The object name holds the drink id, and `refresh`
  // compares against it to check the current drink's chip.
  for (const game::Drink& drink : game::drinks()) {
    auto* chip = new QPushButton(drink.name, chipBox);
    chip->setCheckable(true);
    chip->setObjectName(drink.id);
    setStyleRole(chip, "brmRole", u"choice"_s);
    // The id is copied so the lambda owns its own value.
    const QString id = drink.id;
    connect(chip, &QPushButton::clicked, this, [this, id] { choose(id); });
    chips->addWidget(chip);
    chips_ << chip;
  }
  column->addWidget(chipBox);

  message_ = newMessageLine(this);
  column->addWidget(message_);

  stations_ = new StationPad(this);
  connect(stations_, &StationPad::pressed, this, &PracticePage::press);
  column->addWidget(stations_);

  auto* actions = new QHBoxLayout;
  actions->setSpacing(12);
  redo_ = new QPushButton(u"Làm lại ly này"_s, this);
  setStyleRole(redo_, "brmRole", u"secondary"_s);
  // Both buttons empty the cup. `refresh` shows only one of them at a time: redo while the drink
  // is unfinished, another when it is complete.
  connect(redo_, &QPushButton::clicked, this, &PracticePage::empty);
  actions->addWidget(redo_);
  another_ = new QPushButton(u"Pha ly khác"_s, this);
  connect(another_, &QPushButton::clicked, this, &PracticePage::empty);
  actions->addWidget(another_);
  counter_ = roleLabel({}, u"strong"_s, this);
  actions->addWidget(counter_);
  actions->addStretch(1);
  auto* back = new QPushButton(u"Về menu trò chơi"_s, this);
  setStyleRole(back, "brmRole", u"link"_s);
  connect(back, &QPushButton::clicked, this, &PracticePage::backToMenu);
  actions->addWidget(back);
  column->addLayout(actions);
  column->addStretch(1);
}

void PracticePage::open() {
  // Assigning a new run resets the count and the chosen drink.
  run_ = game::PracticeRun();
  refresh();
}

void PracticePage::setCalm(bool calm) {
  cup_->setCalm(calm);
  // Calm mode stops any running frame timer at once, rather than letting it finish.
  if (calm) animation_.stop();
}

bool PracticePage::handleKey(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_X:
      empty();
      return true;
    default:
      break;
  }
  const QString code = stations_->codeForKey(event);
  // A key that maps to no station is not consumed.
  if (code.isEmpty()) return false;
  press(code);
  return true;
}

void PracticePage::press(const QString& code) {
  // A press that the run rejects leaves the page as it is.
  if (!run_.press(code)) return;
  refresh();
}

void PracticePage::choose(const QString& drinkId) {
  run_.choose(drinkId);
  refresh();
}

void PracticePage::empty() {
  run_.empty();
  refresh();
}

void PracticePage::refresh() {
  const qint64 now = monotonicMs_();
  const game::Drink& drink = run_.drink();
  // The number of layers in the cup is the number of steps done. The next step is marked only
  // while the drink is incomplete.
  ticket_->setDrink(&drink, int(run_.cup().size()), !run_.complete());
  cup_->setCup(run_.cup(), false, now);
  for (QPushButton* chip : chips_)
    chip->setChecked(chip->objectName() == drink.id);
  message_->setText(run_.message());
  const game::MessageTone tone = run_.tone();
  // Neutral messages clear the `tone` property, so the default colour applies.
  setStyleRole(message_, "tone",
               tone == game::MessageTone::Warning   ? u"warning"_s
               : tone == game::MessageTone::Success ? u"success"_s
                                                    : QString());
  stations_->setHighlighted(run_.nextStep());
  stations_->setStationsEnabled(!run_.complete());
  redo_->setVisible(!run_.complete());
  // Redo is enabled only when the cup already holds something.
  redo_->setEnabled(!run_.cup().isEmpty());
  another_->setVisible(run_.complete());
  counter_->setText(u"Đã pha đúng: "_s + QString::number(run_.completedCount()) + u" ly"_s);
  // The frame timer starts only while the cup view reports it is animating at `now`.
  if (cup_->animating(now)) animation_.start(kFrameMs);
}

void PracticePage::animate() {
  const qint64 now = monotonicMs_();
  cup_->setNow(now);
  if (cup_->animating(now)) animation_.start(kFrameMs);
}

}  // namespace brelmora

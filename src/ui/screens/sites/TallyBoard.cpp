/*
 * Builds the counter's panel and repaints it from a CounterState, without holding any counter
 * logic of its own. The constructor lays out several parts: a status row, one tally button per
 * tallyKeys() entry, a start button, a running_ strip of controls, a notice slot and the sample
 * chips. Buttons and count labels are kept in hashes keyed by entry code. Clicks only emit
 * eventAsked or saveAsked. The owner applies the event and then calls showState, which rewrites
 * every count, label and enabled flag. setSaving stores a flag that later showState calls keep
 * honouring, so the save buttons stay off until the owner clears it.
 */
#include "ui/screens/sites/TallyBoard.h"

#include "domain/format/Display.h"
#include "ui/kit/Badge.h"
#include "ui/kit/Collapsible.h"
#include "ui/kit/FlowLayout.h"
#include "ui/kit/Label.h"
#include "ui/kit/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// Maps a tally code to its field. Any code other than the two named ones, such as "car" or an
// unknown code, reads the car count.
int countOf(const TrafficCounts& counts, QStringView key) {
  if (key == u"pedestrian") return counts.pedestrian;
  if (key == u"motorbike") return counts.motorbike;
  return counts.car;
}

// Works the same way for the sample groups: any unmatched code, "other" included, falls to the
// other field.
int sampleOf(const TrafficSamples& samples, QStringView key) {
  if (key == u"office") return samples.office;
  if (key == u"student") return samples.student;
  if (key == u"tourist") return samples.tourist;
  if (key == u"family") return samples.family;
  return samples.other;
}

// The labels inside a button only show; the button takes the clicks.
QLabel* buttonLabel(const QString& text, const QString& role, QWidget* button) {
  QLabel* label = roleLabel(text, role, button);
  label->setAlignment(Qt::AlignCenter);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

QPushButton* controlButton(const QString& text, const QString& role, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  // Stops the button from becoming an auto-default button inside an enclosing dialog, where Enter
  // would press it.
  button->setAutoDefault(false);
  // An empty role leaves the button without a role style, as for the start and finish buttons.
  if (!role.isEmpty()) setStyleRole(button, "brmRole", role);
  return button;
}

}  // namespace

TallyBoard::TallyBoard(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(16);

  auto* statusRow = new QHBoxLayout;
  statusRow->setSpacing(12);
  dayType_ = new Badge({}, Tone::Info, this);
  dayType_->setObjectName(u"counterDayType"_s);
  statusRow->addWidget(dayType_);
  statusRow->addWidget(roleLabel(u"Thời gian đếm"_s, u"muted"_s, this));
  clock_ = roleLabel({}, u"strong"_s, this);
  clock_->setObjectName(u"counterClock"_s);
  clock_->setAccessibleName(u"Thời gian đếm"_s);
  clock_->setWordWrap(false);
  statusRow->addWidget(clock_);
  status_ = roleLabel({}, {}, this);
  status_->setObjectName(u"counterStatus"_s);
  status_->setWordWrap(false);
  statusRow->addWidget(status_);
  statusRow->addStretch(1);
  layout->addLayout(statusRow);

  auto* tallyRow = new QHBoxLayout;
  tallyRow->setSpacing(12);
  // Numbers the key hints 1, 2, 3 in tallyKeys() order. The screen's key handler binds 1 to
  // pedestrian, 2 to motorbike and 3 to car, so the hints match the keys only while the entries
  // come in that order.
  int keyNumber = 1;
  for (const CodeEntry& entry : tallyKeys().entries()) {
    auto* button = new QPushButton(this);
    button->setObjectName(u"tally-"_s + entry.code);
    button->setAutoDefault(false);
    button->setMinimumHeight(132);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setStyleRole(button, "brmRole", u"tally"_s);
    auto* inside = new QVBoxLayout(button);
    inside->setSpacing(2);
    QLabel* count = buttonLabel(u"0"_s, u"figure"_s, button);
    inside->addWidget(count);
    inside->addWidget(buttonLabel(entry.label, u"strong"_s, button));
    inside->addWidget(buttonLabel(u"Phím "_s + QString::number(keyNumber++), u"hint"_s, button));
    connect(button, &QPushButton::clicked, this,
            [this, key = entry.code] { emit eventAsked(CounterEventKind::Increment, key); });
    // Both hashes use the same code keys. showState looks up every tallyKeys() entry in them, so
    // each code must be inserted here.
    tallies_.insert(entry.code, button);
    tallyCounts_.insert(entry.code, count);
    tallyRow->addWidget(button, 1);
  }
  layout->addLayout(tallyRow);

  start_ = controlButton(u"Bắt đầu đếm"_s, {}, this);
  start_->setMinimumHeight(44);
  connect(start_, &QPushButton::clicked, this,
          [this] { emit eventAsked(CounterEventKind::Start, {}); });
  layout->addWidget(start_);

  // Holds the controls shown once counting has started. showState toggles it against start_, so
  // only one of the two is visible at a time.
  running_ = new QWidget(this);
  auto* controls = new QHBoxLayout(running_);
  controls->setContentsMargins(0, 0, 0, 0);
  controls->setSpacing(8);
  pause_ = controlButton({}, {}, running_);
  pause_->setToolTip(u"Phím cách"_s);
  undo_ = controlButton(u"Hoàn tác"_s, u"secondary"_s, running_);
  undo_->setToolTip(u"Phím Backspace"_s);
  draft_ = controlButton(u"Lưu tạm"_s, u"secondary"_s, running_);
  finish_ = controlButton(u"Kết thúc và lưu"_s, {}, running_);
  controls->addWidget(pause_);
  controls->addWidget(undo_);
  controls->addStretch(1);
  controls->addWidget(draft_);
  controls->addWidget(finish_);
  connect(pause_, &QPushButton::clicked, this, [this] {
    // The choice reads the button's own text, which showState sets to the pause label only while
    // running. Any other text asks to resume.
    emit eventAsked(
        pause_->text() == u"Tạm dừng"_s ? CounterEventKind::Pause : CounterEventKind::Resume, {});
  });
  connect(undo_, &QPushButton::clicked, this,
          [this] { emit eventAsked(CounterEventKind::Undo, {}); });
  connect(draft_, &QPushButton::clicked, this, [this] { emit saveAsked(false); });
  connect(finish_, &QPushButton::clicked, this, [this] { emit saveAsked(true); });
  layout->addWidget(running_);
  QLabel* keys = roleLabel(
      u"Phím tắt: 1, 2, 3 để đếm · phím cách để tạm dừng hoặc đếm tiếp · "
      u"Backspace để hoàn tác."_s,
      u"hint"_s, this);
  keys->setWordWrap(true);
  layout->addWidget(keys);

  noticeSlot_ = new QVBoxLayout;
  noticeSlot_->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(noticeSlot_);

  samplesSection_ =
      new Collapsible(u"Phân loại một số người qua lại (không bắt buộc)"_s, false, this);
  // The title stays at the left edge rather than in the middle of its row.
  if (QLayoutItem* titleRow = samplesSection_->layout()->itemAt(0); titleRow && titleRow->layout())
    titleRow->layout()->setAlignment(samplesSection_->header(), Qt::AlignLeft);
  QLabel* hint = roleLabel(u"Chỉ cần ghi mẫu vài người bạn nhận ra, không cần phân loại tất cả."_s,
                           u"hint"_s, samplesSection_);
  hint->setWordWrap(true);
  samplesSection_->body()->addWidget(hint);
  auto* chips = new QWidget(samplesSection_);
  auto* flow = new FlowLayout(chips, 8);
  flow->setContentsMargins(0, 0, 0, 0);
  for (const CodeEntry& entry : sampleGroups().entries()) {
    // Chips start without text; showState fills in each group's label and sample count.
    QPushButton* chip = controlButton({}, u"secondary"_s, chips);
    chip->setObjectName(u"sample-"_s + entry.code);
    connect(chip, &QPushButton::clicked, this,
            [this, key = entry.code] { emit eventAsked(CounterEventKind::Sample, key); });
    flow->addWidget(chip);
    samples_.insert(entry.code, chip);
  }
  samplesSection_->body()->addWidget(chips);
  layout->addWidget(samplesSection_);
}

void TallyBoard::showState(const CounterState& state, const QString& dayType,
                           const QString& clock) {
  // Only Running enables the tallies and chips, and only Idle shows the start button. Any other
  // status shows the running controls with the tallies off and the pause button offering to
  // resume.
  const bool running = state.status == CounterStatus::Running;
  const bool idle = state.status == CounterStatus::Idle;
  dayType_->setText(dayType);
  showClock(clock);
  status_->setText(counterStatusText(state));
  for (const CodeEntry& entry : tallyKeys().entries()) {
    const int count = countOf(state.counts, entry.code);
    const QString shown = formatNumber(count);
    // value() would give null for a code missing from the hash. The constructor inserted every
    // tallyKeys() code, so the lookup finds a label while that list stays the same.
    tallyCounts_.value(entry.code)->setText(shown);
    QPushButton* button = tallies_.value(entry.code);
    // The accessible name carries the current formatted count, so a screen reader hears the figure
    // with the button's name after each repaint.
    button->setAccessibleName(u"Thêm 1 "_s + entry.label + u", hiện có "_s + shown);
    button->setEnabled(running);
  }
  for (const CodeEntry& entry : sampleGroups().entries()) {
    QPushButton* chip = samples_.value(entry.code);
    chip->setText(entry.label + u": "_s + formatNumber(sampleOf(state.samples, entry.code)));
    chip->setEnabled(running);
  }
  start_->setVisible(idle);
  running_->setVisible(!idle);
  pause_->setText(running ? u"Tạm dừng"_s : u"Đếm tiếp"_s);
  // Undo is enabled whenever the state has history, also while paused.
  undo_->setEnabled(!state.history.isEmpty());
  // Repaints keep the save buttons off while a save runs, because saving_ comes from setSaving and
  // not from the state.
  draft_->setEnabled(!saving_);
  finish_->setEnabled(!saving_);
}

void TallyBoard::showClock(const QString& clock) {
  clock_->setText(clock);
}

void TallyBoard::setSaving(bool saving) {
  // Stored so that later showState calls keep both save buttons disabled until this is called with
  // false.
  saving_ = saving;
  draft_->setEnabled(!saving);
  finish_->setEnabled(!saving);
}

QString TallyBoard::clockText() const {
  return clock_->text();
}

QString TallyBoard::statusText() const {
  return status_->text();
}

}  // namespace brelmora

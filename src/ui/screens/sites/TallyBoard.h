#pragma once

#include "domain/sites/TrafficCounter.h"

#include <QHash>
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace brelmora {

class Badge;
class Collapsible;

// The counter's controls: the status row (day type, clock, status), the three large tally
// buttons, the start/pause/undo/save buttons, a place for the save notice and the optional
// sample chips. It shows a counter state and asks for events; the screen owns the state.
class TallyBoard : public QWidget {
  Q_OBJECT

 public:
  explicit TallyBoard(QWidget* parent = nullptr);

  // Everything that follows from the state; cheap enough for every tally.
  void showState(const CounterState& state, const QString& dayType, const QString& clock);
  void showClock(const QString& clock);
  // While a save is on its way the save buttons wait.
  void setSaving(bool saving);

  // Where the save notice goes: between the controls and the samples.
  QVBoxLayout* noticeSlot() const { return noticeSlot_; }

  QPushButton* tallyButton(const QString& key) const { return tallies_.value(key); }
  QPushButton* sampleButton(const QString& key) const { return samples_.value(key); }
  QPushButton* startButton() const { return start_; }
  QPushButton* pauseButton() const { return pause_; }
  QPushButton* undoButton() const { return undo_; }
  QPushButton* draftButton() const { return draft_; }
  QPushButton* finishButton() const { return finish_; }
  Collapsible* samplesSection() const { return samplesSection_; }
  QString clockText() const;
  QString statusText() const;

 signals:
  void eventAsked(brelmora::CounterEventKind kind, const QString& key);
  void saveAsked(bool finishing);

 private:
  QLabel* dayType_ = nullptr;
  QLabel* clock_ = nullptr;
  QLabel* status_ = nullptr;
  QHash<QString, QPushButton*> tallies_;
  QHash<QString, QLabel*> tallyCounts_;
  QHash<QString, QPushButton*> samples_;
  QPushButton* start_ = nullptr;
  QWidget* running_ = nullptr;  // the controls once started
  QPushButton* pause_ = nullptr;
  QPushButton* undo_ = nullptr;
  QPushButton* draft_ = nullptr;
  QPushButton* finish_ = nullptr;
  QVBoxLayout* noticeSlot_ = nullptr;
  Collapsible* samplesSection_ = nullptr;
  bool saving_ = false;
};

}  // namespace brelmora

#pragma once

#include "game/ShiftRun.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QBoxLayout;
class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace brelmora {

class CupView;
class QueueView;
class RecipeTicket;
class StationPad;
class TimerBar;

// The counter during a shift. It drives the rules with one single-shot timer, armed only while
// the shift runs: for the next game event, or sooner for the next visible step of a timer bar or
// an animation frame. Paused or ended, no timer is armed.
class ShiftPage : public QWidget {
  Q_OBJECT

 public:
  ShiftPage(std::function<qint64()> monotonicMs, QWidget* parent = nullptr);
  ~ShiftPage() override;

  void start(const game::ShiftDef& shift, std::uint32_t seed);
  // Drops the run without a result (leaving the page).
  void abandon();
  void setCalm(bool calm);
  bool handleKey(const QKeyEvent& event);

  void pause();
  void resume();
  void endEarly();
  // What the timer does when it fires: the game's events up to now, the bars, the next timer.
  void advance();

  const game::ShiftRun* run() const { return run_.get(); }
  const QTimer& timer() const { return timer_; }
  QueueView* queueView() const { return queue_; }
  StationPad* stations() const { return stations_; }
  CupView* cupView() const { return cup_; }
  QLabel* messageLabel() const { return message_; }
  QFrame* pausePanel() const { return veil_; }

 signals:
  void ended();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void press(const QString& code);
  void pour();
  void serve();
  // Shows the state after a call into the rules and arms the timer again. A player action gives
  // the tone of its message; the game's own events give none.
  void afterChange(std::optional<QString> tone = std::nullopt);
  void showClock(qint64 realMs);
  void schedule(qint64 realMs);

  std::function<qint64()> monotonicMs_;
  std::unique_ptr<game::ShiftRun> run_;
  bool calm_ = false;
  bool showRecipe_ = false;
  int leftSeen_ = 0;
  QTimer timer_;

  QBoxLayout* stage_;
  QBoxLayout* counterRow_;
  QLabel* shiftName_;
  QLabel* served_;
  TimerBar* shiftTime_;
  QPushButton* pauseButton_;
  QueueView* queue_;
  RecipeTicket* ticket_;
  QPushButton* recipeToggle_;
  CupView* cup_;
  QLabel* message_;
  StationPad* stations_;
  QPushButton* pour_;
  QPushButton* serve_;
  QFrame* veil_;
  QPushButton* resume_;
};

}  // namespace brelmora

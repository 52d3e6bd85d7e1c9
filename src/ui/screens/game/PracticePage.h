#pragma once

#include "game/PracticeRun.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class QKeyEvent;
class QLabel;
class QPushButton;

namespace brelmora {

class CupView;
class RecipeTicket;
class StationPad;

// "Học công thức": one drink at a time, no clock, wrong presses only warn.
class PracticePage : public QWidget {
  Q_OBJECT

 public:
  PracticePage(std::function<qint64()> monotonicMs, QWidget* parent = nullptr);

  // A fresh practice: the counter at zero, "Nâu đá" chosen.
  void open();
  void setCalm(bool calm);
  // Backspace, Delete and X empty the cup; station letters press stations.
  bool handleKey(const QKeyEvent& event);

  const game::PracticeRun& run() const { return run_; }
  StationPad* stations() const { return stations_; }
  CupView* cupView() const { return cup_; }
  QLabel* messageLabel() const { return message_; }

 signals:
  void backToMenu();

 private:
  void press(const QString& code);
  void choose(const QString& drinkId);
  void empty();
  void refresh();
  void animate();

  std::function<qint64()> monotonicMs_;
  game::PracticeRun run_;
  RecipeTicket* ticket_;
  CupView* cup_;
  QList<QPushButton*> chips_;
  QLabel* message_;
  StationPad* stations_;
  QPushButton* redo_;
  QPushButton* another_;
  QLabel* counter_;
  // Runs only while the newest band pours or a cup shakes.
  QTimer animation_;
};

}  // namespace brelmora

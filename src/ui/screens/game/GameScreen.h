#pragma once

#include "game/GameSave.h"
#include "ui/screens/game/GameEnvironment.h"
#include "ui/shell/Screen.h"

#include <QPointer>

namespace brelmora {

class GameMenuPage;
class PracticePage;
class ShiftPage;
class SummaryPage;

// "Quầy pha chế": the menu, practice, a running shift and its summary. Works without a project;
// best results and the energy setting live in the per-user preferences.
class GameScreen : public Screen {
  Q_OBJECT

 public:
  enum class Mode { Menu, Practice, Shift, Summary };

  GameScreen(ScreenContext& context, GameEnvironment environment, QWidget* parent = nullptr);
  ~GameScreen() override;

  Mode mode() const { return mode_; }
  const game::GameSave& save() const { return save_; }
  GameMenuPage* menuPage() const { return menu_; }
  PracticePage* practicePage() const { return practice_; }
  ShiftPage* shiftPage() const { return shift_; }
  SummaryPage* summaryPage() const { return summary_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void show(Mode mode);
  void showMenu();
  void startPractice();
  void startShift(const QString& shiftId);
  void finishShift();
  void setEnergy(game::Energy energy);
  void applyCalm();
  void store();
  bool handleKey(QObject* receiver, const QKeyEvent& event);

  GameEnvironment env_;
  game::GameSave save_;
  Mode mode_ = Mode::Menu;
  QString shiftId_;
  GameMenuPage* menu_;
  PracticePage* practice_;
  ShiftPage* shift_;
  SummaryPage* summary_;
  QPointer<QWidget> watchedWindow_;
};

}  // namespace brelmora

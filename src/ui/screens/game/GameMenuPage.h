#pragma once

#include "game/GameSave.h"

#include <QMap>
#include <QWidget>

class QLabel;

namespace brelmora {

class Badge;
class ChoiceField;
class LinkCard;
class Navigator;

// The game's menu: the hero, practice and the three shifts with their locks and best results,
// how to play with the energy setting, and the related lessons.
class GameMenuPage : public QWidget {
  Q_OBJECT

 public:
  GameMenuPage(Navigator& navigator, QWidget* parent = nullptr);

  void showSave(const game::GameSave& save);
  LinkCard* practiceCard() const { return practice_; }
  LinkCard* shiftCard(const QString& shiftId) const { return shiftCards_.value(shiftId); }
  ChoiceField* energyField() const { return energy_; }

 signals:
  void practiceChosen();
  void shiftChosen(const QString& shiftId);
  void energyChosen(game::Energy energy);

 private:
  struct ShiftCardParts {
    Badge* locked = nullptr;
    QLabel* best = nullptr;
  };

  LinkCard* practice_;
  QMap<QString, LinkCard*> shiftCards_;
  QMap<QString, ShiftCardParts> shiftParts_;
  ChoiceField* energy_;
};

}  // namespace brelmora

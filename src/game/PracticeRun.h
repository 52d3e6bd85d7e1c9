#pragma once

#include "game/GameCatalog.h"

#include <QString>
#include <QStringList>

namespace brelmora::game {

enum class MessageTone { Neutral, Warning, Success };

// Practice without a clock: one drink at a time, wrong presses only warn.
class PracticeRun {
 public:
  PracticeRun();

  // Empties the cup and clears the message; false for an unknown drink.
  bool choose(QStringView drinkId);
  // False for an unknown station or when the cup is complete (nothing happens then).
  bool press(QStringView station);
  void empty();

  const Drink& drink() const { return *drink_; }
  const QStringList& cup() const { return cup_; }
  bool complete() const { return cup_.size() >= drink_->steps.size(); }
  // The station code of the next step; empty once complete.
  QString nextStep() const;
  int completedCount() const { return completedCount_; }
  // The line shown: the last message, or the idle hint when there is none.
  QString message() const;
  MessageTone tone() const { return tone_; }

 private:
  const Drink* drink_;
  QStringList cup_;
  int completedCount_ = 0;
  QString message_;
  MessageTone tone_ = MessageTone::Neutral;
};

}  // namespace brelmora::game

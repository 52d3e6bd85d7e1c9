#pragma once

#include "ui/kit/Card.h"

#include <QList>

class QLabel;
class QVBoxLayout;

namespace brelmora::game {
struct Drink;
}

namespace brelmora {

// The order ticket: an eyebrow, the drink's name and price, and its steps as a numbered list
// with the steps done and the next one marked.
class RecipeTicket : public Card {
  Q_OBJECT

 public:
  explicit RecipeTicket(const QString& eyebrow, QWidget* parent = nullptr);

  // No drink shows "—". `done` steps are marked done; with `markNext` the following one too.
  void setDrink(const game::Drink* drink, int done, bool markNext);
  void setStepsVisible(bool visible);
  QStringList stepTexts() const;
  QLabel* nameLabel() const { return name_; }

 private:
  QLabel* name_;
  QLabel* price_;
  QWidget* steps_;
  QVBoxLayout* stepList_;
  QList<QLabel*> stepLabels_;
};

}  // namespace brelmora

/*
 * Shows an order ticket: a caption, the drink's name and price, and a numbered list of steps. Step
 * labels are created only as needed and then reused. Each `setDrink` hides the labels beyond the
 * current drink's step count and restyles the rest through a `state` property.
 */
#include "ui/screens/game/RecipeTicket.h"

#include "domain/format/Display.h"
#include "game/GameCatalog.h"
#include "ui/kit/Label.h"
#include "ui/kit/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

RecipeTicket::RecipeTicket(const QString& eyebrow, QWidget* parent) : Card(parent) {
  setMinimumWidth(220);
  body()->setSpacing(6);
  body()->addWidget(roleLabel(eyebrow, u"eyebrow"_s, this));
  // The dash is the placeholder shown while there is no drink.
  name_ = roleLabel(u"—"_s, u"h3"_s, this);
  name_->setWordWrap(true);
  body()->addWidget(name_);
  price_ = roleLabel({}, u"gamePrice"_s, this);
  body()->addWidget(price_);
  steps_ = new QWidget(this);
  stepList_ = new QVBoxLayout(steps_);
  stepList_->setContentsMargins(0, 4, 0, 0);
  stepList_->setSpacing(3);
  body()->addWidget(steps_);
  body()->addStretch(1);
}

void RecipeTicket::setDrink(const game::Drink* drink, int done, bool markNext) {
  name_->setText(drink ? drink->name : u"—"_s);
  price_->setText(drink ? formatVnd(double(drink->priceVnd)) : QString());
  price_->setVisible(drink != nullptr);
  // Without a drink the step list is empty, so every existing step label is hidden.
  const QStringList steps = drink ? drink->steps : QStringList();
  // Labels are only ever added, never removed. A shorter recipe hides the extra labels instead.
  while (stepLabels_.size() < steps.size()) {
    QLabel* label = roleLabel({}, u"gameStep"_s, steps_);
    stepList_->addWidget(label);
    stepLabels_ << label;
  }
  for (int i = 0; i < stepLabels_.size(); ++i) {
    QLabel* label = stepLabels_[i];
    label->setVisible(i < steps.size());
    if (i >= steps.size()) continue;
    // A step with no known station is shown as its raw code.
    const game::Station* s = game::findStation(steps[i]);
    const bool isDone = i < done;
    // With `done` at 2 and `markNext` set, steps 1 and 2 get ✓, step 3 gets ➜, and the rest get a
    // blank mark.
    const bool isNext = markNext && i == done;
    const QString mark = isDone ? u"✓"_s : isNext ? u"➜"_s : u" "_s;
    label->setText(mark + u"  "_s + QString::number(i + 1) + u". "_s + (s ? s->label : steps[i]));
    // The accessible name puts the state into words instead of the symbol.
    label->setAccessibleName(QString::number(i + 1) + u". "_s + (s ? s->label : steps[i]) +
                             (isDone   ? u" (đã xong)"_s
                              : isNext ? u" (bước tiếp theo)"_s
                                       : QString()));
    setStyleRole(label, "state", isDone ? u"done"_s : isNext ? u"next"_s : u"todo"_s);
  }
}

void RecipeTicket::setStepsVisible(bool visible) {
  steps_->setVisible(visible);
}

QStringList RecipeTicket::stepTexts() const {
  QStringList out;
  for (QLabel* label : stepLabels_) {
    // Visibility is judged relative to `steps_`, so steps hidden by `setStepsVisible` are still
    // listed.
    if (label->isVisibleTo(steps_)) out << label->text();
  }
  return out;
}

}  // namespace brelmora

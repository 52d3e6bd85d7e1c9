/*
 * Builds two widgets that the practice and shift counters both use: a wrapping message label and a
 * card holding a `CupView`.
 */
#include "ui/screens/game/GameWidgets.h"

#include "ui/kit/Card.h"
#include "ui/kit/Label.h"
#include "ui/screens/game/CupView.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

QLabel* newMessageLine(QWidget* parent) {
  QLabel* line = roleLabel({}, u"gameMessage"_s, parent);
  line->setWordWrap(true);
  return line;
}

Card* newCupCard(CupView*& cup, QWidget* parent) {
  auto* card = new Card(parent);
  // The cup is parented to the card and handed back through `cup`. Stretch 1 lets it fill the
  // card's body.
  cup = new CupView(card);
  card->body()->addWidget(cup, 1);
  return card;
}

}  // namespace brelmora

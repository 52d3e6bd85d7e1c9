/*
 * Lays out one StationButton per catalogue station in a grid and turns both clicks and typed
 * letters into station codes. A click re-emits as pressed with the station's code, and codeForKey
 * maps a key event to that same code, so a key handler can treat both paths alike.
 */
#include "ui/screens/game/StationPad.h"

#include "game/GameCatalog.h"
#include "ui/screens/game/StationButton.h"

#include <QGridLayout>
#include <QKeyEvent>

namespace brelmora {

namespace {
constexpr int kColumns = 7;
}  // namespace

StationPad::StationPad(QWidget* parent) : QWidget(parent) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(8);
  // Each button keeps a reference to an element of this list, so the catalogue list must not
  // change while the pad lives.
  const QList<game::Station>& all = game::stations();
  for (int i = 0; i < all.size(); ++i) {
    auto* button = new StationButton(all[i], this);
    const QString code = all[i].code;
    // The code is captured by value, so the slot does not depend on the loop variable.
    connect(button, &StationButton::clicked, this, [this, code] { emit pressed(code); });
    // With seven columns, station index 9 lands in row 1, column 2.
    grid->addWidget(button, i / kColumns, i % kColumns);
    buttons_ << button;
  }
}

QString StationPad::codeForKey(const QKeyEvent& event) const {
  const QString text = event.text();
  // Keys that type nothing or several characters yield an empty code. The typed letter is
  // upper-cased before comparing.
  if (text.size() != 1) return {};
  const QChar upper = text.front().toUpper();
  for (const StationButton* b : buttons_) {
    if (b->station().key == upper) return b->station().code;
  }
  return {};
}

StationButton* StationPad::station(const QString& code) const {
  for (StationButton* b : buttons_) {
    if (b->station().code == code) return b;
  }
  return nullptr;
}

void StationPad::setHighlighted(const QString& code) {
  // An empty code turns every highlight off.
  for (StationButton* b : buttons_)
    b->setHighlighted(!code.isEmpty() && b->station().code == code);
}

void StationPad::setStationsEnabled(bool enabled) {
  for (StationButton* b : buttons_)
    b->setEnabled(enabled);
}

}  // namespace brelmora

#pragma once

class QLabel;
class QWidget;

namespace brelmora {

class Card;
class CupView;

// Parts the practice and the shift counters share.

// The message line under the counter; its "tone" property colours it.
QLabel* newMessageLine(QWidget* parent);

// A card holding the cup in progress; `cup` receives the view.
Card* newCupCard(CupView*& cup, QWidget* parent);

}  // namespace brelmora

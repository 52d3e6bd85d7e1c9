#include "ui/kit/CardGrid.h"

#include <QGridLayout>
#include <QResizeEvent>

#include <algorithm>

namespace brelmora {

CardGrid::CardGrid(QWidget* parent) : QWidget(parent) {
  grid_ = new QGridLayout(this);
  grid_->setContentsMargins(0, 0, 0, 0);
  grid_->setHorizontalSpacing(14);
  grid_->setVerticalSpacing(14);
}

void CardGrid::addCard(QWidget* card) {
  cards_.append(card);
  card->setParent(this);
  arrange(columns_);
}

void CardGrid::setCards(const QList<QWidget*>& cards) {
  for (QWidget* card : std::as_const(cards_)) {
    if (!cards.contains(card)) {
      grid_->removeWidget(card);
      delete card;
    }
  }
  cards_.clear();
  for (QWidget* card : cards) {
    if (card->parentWidget() != this) card->setParent(this);
    cards_.append(card);
  }
  arrange(columns_);
}

void CardGrid::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int fit = std::max(1, (event->size().width() + grid_->horizontalSpacing()) /
                                  (kMinColumnWidth + grid_->horizontalSpacing()));
  const int wanted = std::min(3, fit);
  if (wanted != columns_) arrange(wanted);
}

void CardGrid::arrange(int columns) {
  for (QWidget* card : cards_)
    grid_->removeWidget(card);
  for (int c = 0; c < std::max(columns, columns_); ++c)
    grid_->setColumnStretch(c, 0);
  columns_ = columns;
  for (qsizetype i = 0; i < cards_.size(); ++i) {
    grid_->addWidget(cards_.at(i), static_cast<int>(i / columns), static_cast<int>(i % columns));
  }
  for (int c = 0; c < columns; ++c)
    grid_->setColumnStretch(c, 1);
}

}  // namespace brelmora

#pragma once

#include <QList>
#include <QWidget>

class QGridLayout;

namespace brelmora {

// Cards in as many equal columns as the width allows (each at least kMinColumnWidth wide).
class CardGrid : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMinColumnWidth = 280;

  explicit CardGrid(QWidget* parent = nullptr);
  void addCard(QWidget* card);
  // Shows exactly these cards, in this order; shown cards missing from the list are deleted.
  // Cards already shown keep their widgets (and focus).
  void setCards(const QList<QWidget*>& cards);
  const QList<QWidget*>& cards() const { return cards_; }
  int columns() const { return columns_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void arrange(int columns);

  QGridLayout* grid_;
  QList<QWidget*> cards_;
  int columns_ = 2;
};

}  // namespace brelmora

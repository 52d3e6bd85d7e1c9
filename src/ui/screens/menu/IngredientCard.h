#pragma once

#include "ui/kit/Card.h"
#include "ui/screens/menu/MenuServices.h"
#include "ui/screens/menu/MenuViews.h"

class QLabel;
class QPushButton;

namespace brelmora {

class Badge;
class NumberField;

// One ingredient of the library: package and price per base unit, the purchase price field,
// when the price was set and how many recipes use it, and its removal.
class IngredientCard : public Card {
  Q_OBJECT

 public:
  IngredientCard(const MenuServices& services, const IngredientView& view,
                 QWidget* parent = nullptr);

  void setView(const IngredientView& view);

  QLabel* nameLabel() const { return name_; }
  QLabel* packageLabel() const { return package_; }
  QLabel* usageLabel() const { return usage_; }
  NumberField* priceField() const { return price_; }
  QPushButton* removeButton() const { return remove_; }

 signals:
  void removeRequested(const QString& id);

 private:
  void ensurePriceField();

  MenuServices services_;
  IngredientView view_;
  QLabel* name_ = nullptr;
  Badge* category_ = nullptr;
  QLabel* package_ = nullptr;
  QLabel* usage_ = nullptr;
  QWidget* side_ = nullptr;
  NumberField* price_ = nullptr;
  QString priceLabel_;
  QPushButton* remove_ = nullptr;
};

}  // namespace brelmora

/*
 * Shows one ingredient as a card: name with a category badge, its package and price per base unit,
 * a line with the price date and usage count, and a bottom row with a purchase-price field and a
 * remove button. setView refills every label from an IngredientView and then calls
 * ensurePriceField. That call rebuilds the price field only when its label text would change. A
 * commit in the field saves an ingredient update through the services. The remove button emits
 * removeRequested with the id of the ingredient shown when it is clicked.
 */
#include "ui/screens/menu/IngredientCard.h"

#include "domain/Numeric.h"
#include "domain/format/Display.h"
#include "domain/menu/MenuDisplay.h"
#include "domain/menu/RecipeCosting.h"
#include "domain/project/Codes.h"
#include "ui/kit/Badge.h"
#include "ui/kit/NumberField.h"
#include "ui/kit/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

IngredientCard::IngredientCard(const MenuServices& services, const IngredientView& view,
                               QWidget* parent)
    : Card(parent), services_(services), view_(view) {
  body()->setContentsMargins(16, 12, 16, 12);
  body()->setSpacing(4);
  auto* titleRow = new QHBoxLayout;
  titleRow->setSpacing(8);
  name_ = new QLabel(this);
  setStyleRole(name_, "brmRole", u"cardTitle"_s);
  category_ = new Badge(QString(), std::nullopt, this);
  titleRow->addWidget(name_);
  titleRow->addWidget(category_);
  titleRow->addStretch(1);
  body()->addLayout(titleRow);
  package_ = new QLabel(this);
  body()->addWidget(package_);
  usage_ = new QLabel(this);
  setStyleRole(usage_, "brmRole", u"muted"_s);
  body()->addWidget(usage_);

  // The price and the removal share the last row; the field is placed in front of the button.
  side_ = new QWidget(this);
  auto* side = new QHBoxLayout(side_);
  side->setContentsMargins(0, 0, 0, 0);
  side->setSpacing(12);
  remove_ = new QPushButton(u"Xóa"_s, side_);
  setStyleRole(remove_, "brmRole", u"secondary"_s);
  side->addWidget(remove_, 0, Qt::AlignBottom);
  side->addStretch(1);
  body()->addSpacing(6);
  body()->addWidget(side_);
  // view_ is read at click time, not captured, so after a later setView the signal carries the
  // current ingredient's id.
  connect(remove_, &QPushButton::clicked, this,
          [this] { emit removeRequested(view_.ingredient.id); });

  view_ = {};
  setView(view);
}

void IngredientCard::ensurePriceField() {
  const QString label = u"Giá mua "_s + packageText(view_.ingredient);
  // A new price alone keeps the same field; only a different package text replaces it.
  if (price_ != nullptr && label == priceLabel_) return;
  // The label names the package; a package changed by an import needs a new field.
  delete price_;
  priceLabel_ = label;
  price_ = new NumberField({.label = label,
                            .unit = u"đồng"_s,
                            .maximum = kMaxSafeInteger,
                            .display = FieldDisplay::Compact},
                           side_);
  // Room for "Giá mua 380 g (đồng)" on one line.
  price_->setMinimumWidth(200);
  const QString id = view_.ingredient.id;
  // Each commit saves an ingredient update under the id copied above and returns the save's result
  // to the field.
  price_->setCommitAction([this, id](std::optional<double> value) {
    IngredientChanges changes;
    // An emptied field clears the stored price. A number is cut to whole đồng by the cast, so
    // 12500.9 is saved as 12500.
    changes.purchasePriceVnd =
        value ? std::optional<qint64>(qint64(*value)) : std::optional<qint64>();
    return services_.save(updateIngredient(id, changes, *services_.clock));
  });
  // Index 0 puts the field before the remove button and the stretch. The tab order is set again
  // because the field is created after the button.
  static_cast<QHBoxLayout*>(side_->layout())->insertWidget(0, price_);
  setTabOrder(price_, remove_);
}

void IngredientCard::setView(const IngredientView& view) {
  view_ = view;
  const Ingredient& ingredient = view.ingredient;
  name_->setText(ingredient.name);
  category_->setText(ingredientCategories().label(ingredient.category));
  // The badge is hidden when the category has no label.
  category_->setVisible(!category_->text().isEmpty());
  package_->setText(u"Quy cách: "_s + packageText(ingredient) + u" · "_s +
                    basePriceText(pricePerBaseUnit(ingredient)));
  // Falls back to the "no price yet" text when the ingredient has no price date.
  const QString stamp = ingredient.priceUpdatedAt
                            ? u"Cập nhật giá: "_s + formatDate(ingredient.priceUpdatedAt)
                            : u"Chưa cập nhật giá"_s;
  usage_->setText(stamp + u" · Dùng trong "_s + QString::number(view.recipeCount) +
                  u" công thức"_s);
  ensurePriceField();
  // Pushes the stored price into the field, or empties the field when there is none.
  price_->setValue(ingredient.purchasePriceVnd
                       ? std::optional<double>(double(*ingredient.purchasePriceVnd))
                       : std::nullopt);
  remove_->setAccessibleName(u"Xóa "_s + ingredient.name);
}

}  // namespace brelmora

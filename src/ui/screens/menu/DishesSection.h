/*
 * Declares the "Món & công thức" section. showMenu takes a shared analysed menu. The section shows
 * recipe cards through a keyed list that card() looks up by recipe id, with a show-more button and
 * an empty label. A form with a name field, a price field and an add button feeds addDishFromForm.
 * The accessors hand out the child widgets, which the widget tree owns.
 */
#pragma once

#include "ui/kit/KeyedList.h"
#include "ui/screens/menu/MenuServices.h"
#include "ui/screens/menu/MenuViews.h"
#include "ui/screens/menu/RecipeCard.h"

#include <QFuture>
#include <QWidget>

#include <memory>
#include <variant>

class QLabel;
class QPushButton;

namespace brelmora {

struct AnalysedMenu;
class FormError;
class ShowMoreButton;
class InputField;

// "Món & công thức": one card per recipe, then the form that adds a dish.
class DishesSection : public QWidget {
  Q_OBJECT

 public:
  explicit DishesSection(const MenuServices& services, QWidget* parent = nullptr);

  // Views are built for the cards shown, not for every recipe.
  void showMenu(std::shared_ptr<const AnalysedMenu> menu);

  RecipeCard* card(const QString& recipeId) const { return cards_->row(recipeId); }
  qsizetype cardCount() const { return cards_->size(); }
  QLabel* emptyLabel() const { return empty_; }
  ShowMoreButton* showMoreButton() const { return more_; }
  InputField* nameField() const { return name_; }
  InputField* priceField() const { return price_; }
  QPushButton* addButton() const { return add_; }
  FormError* error() const { return error_; }

 private:
  // Returns either text or a future. This is the same shape IngredientLibrary::addFromForm gives
  // its AddForm: the text is the form's error and the future is the pending save.
  std::variant<QString, QFuture<void>> addDishFromForm();

  MenuServices services_;
  void showCards();

  QLabel* empty_ = nullptr;
  ShowMoreButton* more_ = nullptr;
  std::shared_ptr<const AnalysedMenu> menu_;
  // Keyed by recipe id, as card() looks rows up by it; one RecipeCard per RecipeView.
  std::unique_ptr<KeyedList<RecipeView, RecipeCard>> cards_;
  QList<IngredientChoice> libraryOrder_;
  IngredientChoices library_;
  InputField* name_ = nullptr;
  InputField* price_ = nullptr;
  QPushButton* add_ = nullptr;
  FormError* error_ = nullptr;
};

}  // namespace brelmora

/*
 * Declares the ingredient library widget. showLibrary feeds it a project. The accessors then
 * expose cards by ingredient id, the warning notice and the add form's fields.
 */
#pragma once

#include "ui/kit/KeyedList.h"
#include "ui/screens/menu/IngredientCard.h"
#include "ui/screens/menu/MenuServices.h"
#include "ui/screens/menu/MenuViews.h"

#include <QFuture>
#include <QWidget>

#include <memory>
#include <variant>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace brelmora {

class ChoiceField;
class FormError;
class ShowMoreButton;
class InputField;
class Notice;

// "Thư viện nguyên liệu": one card per ingredient, the warning of a refused removal, and the
// form that adds an ingredient.
class IngredientLibrary : public QWidget {
  Q_OBJECT

 public:
  explicit IngredientLibrary(const MenuServices& services, QWidget* parent = nullptr);

  // Rebuilds the card views from the project and shows the current page of them.
  void showLibrary(const Project& project);

  IngredientCard* card(const QString& id) const { return cards_->row(id); }
  qsizetype cardCount() const { return cards_->size(); }
  QLabel* emptyLabel() const { return empty_; }
  ShowMoreButton* showMoreButton() const { return more_; }
  // The warning of the last refused removal, or null.
  Notice* warning() const { return warning_; }
  InputField* nameField() const { return name_; }
  ChoiceField* categoryField() const { return category_; }
  InputField* sizeField() const { return size_; }
  ChoiceField* unitField() const { return unit_; }
  InputField* priceField() const { return price_; }
  QPushButton* addButton() const { return add_; }
  FormError* error() const { return error_; }

 private:
  void remove(const QString& id);
  void setWarning(const QString& text);
  // Returns the form's error text, or the future of the save.
  std::variant<QString, QFuture<void>> addFromForm();
  QWidget* buildForm();

  MenuServices services_;
  QVBoxLayout* layout_ = nullptr;
  // Owned as a child widget; setWarning deletes and replaces it on each removal.
  Notice* warning_ = nullptr;
  void showCards();

  QLabel* empty_ = nullptr;
  ShowMoreButton* more_ = nullptr;
  // The views from the last showLibrary, kept so the show-more button can repage without the
  // project.
  QList<IngredientView> views_;
  std::unique_ptr<KeyedList<IngredientView, IngredientCard>> cards_;
  InputField* name_ = nullptr;
  ChoiceField* category_ = nullptr;
  InputField* size_ = nullptr;
  ChoiceField* unit_ = nullptr;
  InputField* price_ = nullptr;
  QPushButton* add_ = nullptr;
  FormError* error_ = nullptr;
};

}  // namespace brelmora

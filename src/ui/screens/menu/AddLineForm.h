#pragma once

#include "domain/project/SectionRecords.h"
#include "ui/screens/menu/MenuViews.h"

#include <QFuture>
#include <QWidget>

#include <functional>
#include <variant>

class QLabel;
class QPushButton;

namespace brelmora {

class ChoiceField;
class FormError;
class InputField;

// The form that adds a line to a recipe: an ingredient of the library, a quantity in one of the
// units of its package's family, and the waste. Once the line is saved the quantity and waste
// are cleared; the choices stay for the next line.
class AddLineForm : public QWidget {
  Q_OBJECT

 public:
  // Saves a line that passed the checks.
  using Save = std::function<QFuture<void>(const RecipeLine&)>;

  explicit AddLineForm(Save save, QWidget* parent = nullptr);

  void setLibrary(const IngredientChoices& library);

  ChoiceField* ingredientField() const { return ingredient_; }
  InputField* quantityField() const { return quantity_; }
  ChoiceField* unitField() const { return unit_; }
  InputField* wasteField() const { return waste_; }
  QPushButton* addButton() const { return add_; }
  FormError* error() const { return error_; }

 private:
  void chooseIngredient(const QString& id);
  std::variant<QString, QFuture<void>> submit();

  Save save_;
  IngredientChoices library_;
  QLabel* empty_ = nullptr;
  QWidget* form_ = nullptr;
  ChoiceField* ingredient_ = nullptr;
  InputField* quantity_ = nullptr;
  ChoiceField* unit_ = nullptr;
  InputField* waste_ = nullptr;
  QPushButton* add_ = nullptr;
  FormError* error_ = nullptr;
};

}  // namespace brelmora

#pragma once

#include "domain/project/SectionRecords.h"
#include "ui/screens/menu/MenuViews.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace brelmora {

class ChoiceField;
class FormError;
class InputField;

// The form that adds a line to a recipe: an ingredient of the library, a quantity in one of the
// units of its package's family, and the waste.
class AddLineForm : public QWidget {
  Q_OBJECT

 public:
  explicit AddLineForm(QWidget* parent = nullptr);

  void setLibrary(const IngredientChoices& library);
  // After the line was saved: the quantity and waste are cleared, the choices stay.
  void lineSaved();
  void showError(const QString& message);

  ChoiceField* ingredientField() const { return ingredient_; }
  InputField* quantityField() const { return quantity_; }
  ChoiceField* unitField() const { return unit_; }
  InputField* wasteField() const { return waste_; }
  QPushButton* addButton() const { return add_; }
  FormError* error() const { return error_; }

 signals:
  // The typed line passed the checks.
  void lineReady(const RecipeLine& line);

 private:
  void chooseIngredient(const QString& id);
  void submit();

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

#pragma once

#include "ui/screens/menu/MenuServices.h"
#include "ui/screens/menu/MenuViews.h"

#include <QFuture>
#include <QList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace brelmora {

class AddLineForm;
class ChoiceField;
class Notice;
class NumberField;
class TextField;

// The opened recipe card: name and category, the menu item, the lines with their costs, the
// add-line form, packaging and preparation time, the cost summary and the removal of the dish.
class RecipeEditor : public QWidget {
  Q_OBJECT

 public:
  RecipeEditor(const MenuServices& services, const RecipeView& view, QWidget* parent = nullptr);

  void setView(const RecipeView& view);
  void setLibrary(const IngredientChoices& library);

  TextField* nameField() const { return name_; }
  ChoiceField* categoryField() const { return category_; }
  NumberField* priceField() const { return price_; }
  NumberField* mixField() const { return mix_; }
  QCheckBox* onMenuBox() const { return onMenu_; }
  AddLineForm* addLineForm() const { return addLine_; }
  NumberField* packagingField() const { return packaging_; }
  NumberField* prepField() const { return prep_; }
  QPushButton* deleteButton() const { return delete_; }
  // The line rows' texts and their remove buttons, in line order.
  QStringList lineTexts() const;
  QList<QPushButton*> removeButtons() const;
  QStringList summaryTexts() const;

 private:
  struct LineRow {
    QWidget* row;
    QLabel* text;
    QLabel* cost;
    QPushButton* remove;
  };

  void showLines();
  void showSummary();
  void removeLine(int index);
  QFuture<void> appendLine(const RecipeLine& line);
  void confirmDelete();

  MenuServices services_;
  RecipeView view_;
  TextField* name_ = nullptr;
  ChoiceField* category_ = nullptr;
  NumberField* price_ = nullptr;
  NumberField* mix_ = nullptr;
  QCheckBox* onMenu_ = nullptr;
  QVBoxLayout* lines_ = nullptr;
  QList<LineRow> rows_;
  AddLineForm* addLine_ = nullptr;
  NumberField* packaging_ = nullptr;
  NumberField* prep_ = nullptr;
  QLabel* noLines_ = nullptr;
  QLabel* total_ = nullptr;
  QLabel* breakdown_ = nullptr;
  Notice* errors_ = nullptr;
  QVBoxLayout* summary_ = nullptr;
  QPushButton* delete_ = nullptr;
};

}  // namespace brelmora

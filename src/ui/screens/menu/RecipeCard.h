#pragma once

#include "ui/kit/Card.h"
#include "ui/screens/menu/MenuServices.h"
#include "ui/screens/menu/MenuViews.h"

namespace brelmora {

class Collapsible;
class RecipeEditor;

// One dish, closed to its name and summary; its editor is built the first time it opens.
class RecipeCard : public Card {
  Q_OBJECT

 public:
  RecipeCard(const MenuServices& services, const RecipeView& view, const IngredientChoices& library,
             QWidget* parent = nullptr);

  void setView(const RecipeView& view);
  void setLibrary(const IngredientChoices& library);

  Collapsible* section() const { return section_; }
  // Null until the card has been opened once.
  RecipeEditor* editor() const { return editor_; }

 private:
  void showHeader();
  void open(bool expanded);

  MenuServices services_;
  RecipeView view_;
  IngredientChoices library_;
  Collapsible* section_ = nullptr;
  RecipeEditor* editor_ = nullptr;
};

}  // namespace brelmora

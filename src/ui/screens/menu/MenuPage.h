#pragma once

#include "ui/screens/menu/MenuServices.h"

#include <QWidget>

#include <memory>

namespace brelmora {

class DishesSection;
class IngredientLibrary;
class MenuMetricsCard;
struct AnalysedMenu;

// The content of the menu page: the menu metrics, the dishes and the ingredient library, all
// worked out from one menu analysis per document version.
class MenuPage : public QWidget {
  Q_OBJECT

 public:
  explicit MenuPage(const MenuServices& services, QWidget* parent = nullptr);

  void showMenu(const std::shared_ptr<const AnalysedMenu>& menu);

  MenuMetricsCard* metrics() const { return metrics_; }
  DishesSection* dishes() const { return dishes_; }
  IngredientLibrary* library() const { return library_; }

 private:
  MenuMetricsCard* metrics_ = nullptr;
  DishesSection* dishes_ = nullptr;
  IngredientLibrary* library_ = nullptr;
};

}  // namespace brelmora

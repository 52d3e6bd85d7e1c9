#include "ui/screens/menu/MenuPage.h"

#include "domain/menu/MenuAnalysisCache.h"
#include "ui/screens/menu/DishesSection.h"
#include "ui/screens/menu/IngredientLibrary.h"
#include "ui/screens/menu/MenuMetricsCard.h"

#include <QVBoxLayout>

namespace brelmora {

MenuPage::MenuPage(const MenuServices& services, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(28);
  metrics_ = new MenuMetricsCard(this);
  dishes_ = new DishesSection(services, this);
  library_ = new IngredientLibrary(services, this);
  layout->addWidget(metrics_);
  layout->addWidget(dishes_);
  layout->addWidget(library_);
}

void MenuPage::showMenu(const std::shared_ptr<const AnalysedMenu>& menu) {
  metrics_->setAnalysis(menu->analysis);
  dishes_->showMenu(menu);
  library_->showLibrary(*menu->project);
}

}  // namespace brelmora

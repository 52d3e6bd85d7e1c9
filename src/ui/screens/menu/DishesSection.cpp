#include "ui/screens/menu/DishesSection.h"

#include "domain/menu/MenuAnalysisCache.h"
#include "domain/menu/MenuForms.h"
#include "ui/kit/AddForm.h"
#include "ui/kit/FormError.h"
#include "ui/kit/Heading.h"
#include "ui/kit/InputField.h"
#include "ui/kit/ShowMoreButton.h"
#include "ui/kit/Theme.h"
#include "ui/screens/menu/RecipeCard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

DishesSection::DishesSection(const MenuServices& services, QWidget* parent)
    : QWidget(parent), services_(services) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(10);
  addHeading(layout, this, u"Món & công thức"_s, HeadingLevel::Section,
             u"Bấm vào món để sửa giá bán, định lượng và bao bì."_s);
  empty_ = new QLabel(u"Chưa có món nào."_s, this);
  layout->addWidget(empty_);

  auto* list = new QVBoxLayout;
  list->setSpacing(8);
  layout->addLayout(list);
  library_ = std::make_shared<const QList<IngredientChoice>>();
  cards_ = std::make_unique<KeyedList<RecipeView, RecipeCard>>(
      list, [](const RecipeView& view) { return view.recipe.id; },
      [this](const RecipeView& view) { return new RecipeCard(services_, view, library_, this); },
      [](RecipeCard* card, const RecipeView& view) { card->setView(view); });
  more_ = new ShowMoreButton(u"món"_s, 50, this);
  connect(more_, &ShowMoreButton::grown, this, &DishesSection::showCards);
  layout->addWidget(more_, 0, Qt::AlignLeft);

  // The "Thêm món" form.
  auto* form = new QWidget(this);
  auto* formLayout = new QVBoxLayout(form);
  formLayout->setContentsMargins(0, 8, 0, 0);
  addHeading(formLayout, form, u"Thêm món"_s, HeadingLevel::Group);
  auto* row = new QHBoxLayout;
  row->setSpacing(12);
  name_ = new InputField(u"Tên món"_s, u"Ví dụ: Bạc xỉu"_s, FieldDisplay::Normal, form);
  price_ = new InputField(u"Giá bán (đồng)"_s, u"Chưa biết"_s, FieldDisplay::Normal, form);
  add_ = new QPushButton(u"Thêm món"_s, form);
  row->addWidget(name_, 3);
  row->addWidget(price_, 2);
  row->addWidget(add_, 0, Qt::AlignBottom);
  formLayout->addLayout(row);
  error_ = new FormError(form);
  formLayout->addWidget(error_);
  layout->addWidget(form);

  new AddForm(
      add_, {name_, price_}, error_, [this] { return addDishFromForm(); }, this);
}

void DishesSection::showMenu(std::shared_ptr<const AnalysedMenu> menu) {
  const Project& project = *menu->project;
  QList<IngredientChoice> order = ingredientChoices(project.ingredients);
  if (order != libraryOrder_) {
    libraryOrder_ = order;
    library_ = std::make_shared<const QList<IngredientChoice>>(sortedByName(std::move(order)));
    for (const QString& id : cards_->keys())
      cards_->row(id)->setLibrary(library_);
  }
  menu_ = std::move(menu);
  showCards();
  empty_->setVisible(project.recipes.isEmpty());
}

void DishesSection::showCards() {
  if (menu_ == nullptr) return;
  const AnalysedMenu& menu = *menu_;
  showPage(*cards_, menu.project->recipes.size(), *more_, [&menu](qsizetype count) {
    return recipeViews(*menu.project, menu.analysis, menu.ingredients, count);
  });
}

std::variant<QString, QFuture<void>> DishesSection::addDishFromForm() {
  const DishCheck check = checkNewDish(name_->text(), price_->text());
  if (!check.ok()) return check.error;
  return services_.save(addDish(check.name, check.price));
}

}  // namespace brelmora

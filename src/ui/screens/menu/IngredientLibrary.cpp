/*
 * Lists the ingredient library as paged IngredientCards and adds and removes ingredients.
 * showLibrary builds views from the project and hands them to showPage with the keyed card list
 * and the show-more button. Growing the button repages the same views. The keyed list reuses a
 * card by ingredient id and calls setView on it. A removal asks removeIngredient for an outcome,
 * shows its warning above the cards, and saves the edit unless refused. The add form checks its
 * fields with checkNewIngredient and saves the new ingredient.
 */
#include "ui/screens/menu/IngredientLibrary.h"

#include "domain/menu/MenuForms.h"
#include "domain/menu/Units.h"
#include "domain/project/Codes.h"
#include "ui/kit/AddForm.h"
#include "ui/kit/ChoiceField.h"
#include "ui/kit/FormError.h"
#include "ui/kit/Heading.h"
#include "ui/kit/InputField.h"
#include "ui/kit/Notice.h"
#include "ui/kit/ShowMoreButton.h"
#include "ui/kit/Theme.h"
#include "ui/screens/menu/IngredientCard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// One choice per entry of unitTable, in its order, with the unit's code and label.
QList<ChoiceOption> unitOptions() {
  QList<ChoiceOption> options;
  for (const UnitInfo& unit : unitTable())
    options.append({unit.code, unit.label});
  return options;
}

}  // namespace

IngredientLibrary::IngredientLibrary(const MenuServices& services, QWidget* parent)
    : QWidget(parent), services_(services) {
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(10);
  addHeading(layout_, this, u"Thư viện nguyên liệu"_s, HeadingLevel::Section,
             u"Giá mua nhập một lần ở đây. Mọi công thức dùng nguyên liệu sẽ tự tính lại khi giá "
             u"thay đổi."_s);
  // The warning of a refused removal goes here, above the cards.
  empty_ = new QLabel(u"Chưa có nguyên liệu nào."_s, this);
  // empty_ also marks where setWarning inserts a notice: just before this label.
  layout_->addWidget(empty_);
  auto* list = new QVBoxLayout;
  list->setSpacing(8);
  layout_->addLayout(list);
  // Key: the ingredient id. Factory: a new card wired to remove(). Update: setView on a card
  // already built for that id.
  cards_ = std::make_unique<KeyedList<IngredientView, IngredientCard>>(
      list, [](const IngredientView& view) { return view.ingredient.id; },
      [this](const IngredientView& view) {
        auto* card = new IngredientCard(services_, view, this);
        connect(card, &IngredientCard::removeRequested, this, &IngredientLibrary::remove);
        return card;
      },
      [](IngredientCard* card, const IngredientView& view) { card->setView(view); });
  more_ = new ShowMoreButton(u"nguyên liệu"_s, 50, this);
  connect(more_, &ShowMoreButton::grown, this, &IngredientLibrary::showCards);
  layout_->addWidget(more_, 0, Qt::AlignLeft);
  layout_->addWidget(buildForm());
}

QWidget* IngredientLibrary::buildForm() {
  auto* form = new QWidget(this);
  auto* layout = new QVBoxLayout(form);
  layout->setContentsMargins(0, 8, 0, 0);
  addHeading(layout, form, u"Thêm nguyên liệu"_s, HeadingLevel::Group);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(8);
  name_ = new InputField(u"Tên nguyên liệu"_s, u"Ví dụ: Sữa tươi"_s, FieldDisplay::Normal, form);
  category_ =
      new ChoiceField({.label = u"Nhóm"_s, .choices = choicesFrom(ingredientCategories())}, form);
  // Defaults are OTHER and g. addFromForm still falls back to OTHER, and to an empty unit, when no
  // code is chosen.
  category_->setCode(u"OTHER"_s);
  size_ = new InputField(u"Quy cách mua (một gói/hộp/bao)"_s, u"1"_s, FieldDisplay::Normal, form);
  unit_ = new ChoiceField({.label = u"Đơn vị quy cách"_s,
                           .choices = unitOptions(),
                           .display = FieldDisplay::HiddenLabel},
                          form);
  unit_->setCode(u"g"_s);
  price_ = new InputField(u"Giá mua mỗi gói (đồng)"_s, u"Chưa biết"_s, FieldDisplay::Normal, form);
  auto* package = new QHBoxLayout;
  package->setSpacing(8);
  package->addWidget(size_, 1);
  package->addWidget(unit_, 0, Qt::AlignBottom);
  grid->addWidget(name_, 0, 0);
  grid->addWidget(category_, 0, 1);
  grid->addLayout(package, 1, 0);
  grid->addWidget(price_, 1, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  layout->addLayout(grid);
  add_ = new QPushButton(u"Thêm nguyên liệu"_s, form);
  layout->addWidget(add_, 0, Qt::AlignLeft);
  error_ = new FormError(form);
  layout->addWidget(error_);

  // The AddForm is parented to this widget. It ties the button, the three text fields and the
  // error label to addFromForm.
  new AddForm(
      add_, {name_, size_, price_}, error_, [this] { return addFromForm(); }, this);
  return form;
}

void IngredientLibrary::showLibrary(const Project& project) {
  views_ = ingredientViews(project);
  showCards();
  // Follows the project's ingredients, not the page shown.
  empty_->setVisible(project.ingredients.isEmpty());
}

void IngredientLibrary::showCards() {
  showPage(*cards_, views_, *more_);
}

void IngredientLibrary::remove(const QString& id) {
  const Project* current = services_.current();
  // With no current project there is nothing to remove from.
  if (current == nullptr) return;
  const IngredientRemoval removal = removeIngredient(*current, id);
  // Called on every removal, so an empty warning clears the previous notice.
  setWarning(removal.warning);
  // A refused removal saves nothing; only its warning shows.
  if (!removal.refused) services_.save(removal.edit);
}

void IngredientLibrary::setWarning(const QString& text) {
  // The old notice is deleted first, so at most one is ever shown.
  delete warning_;
  warning_ = nullptr;
  if (text.isEmpty()) return;
  warning_ = new Notice(Tone::Warning, {}, this);
  warning_->addText(text);
  // Inserting at empty_'s index places the notice above the empty label and the cards.
  layout_->insertWidget(layout_->indexOf(empty_), warning_);
}

std::variant<QString, QFuture<void>> IngredientLibrary::addFromForm() {
  const IngredientCheck check =
      checkNewIngredient({name_->text(), category_->code().value_or(u"OTHER"_s), size_->text(),
                          unit_->code().value_or(QString()), price_->text()});
  // The check's error text goes back to the form and nothing is saved.
  if (!check.ingredient) return check.error;
  // The checked ingredient is saved with the service clock's time; the returned future tells the
  // form when the save ends.
  return services_.save(addIngredient(*check.ingredient, *services_.clock));
}

}  // namespace brelmora

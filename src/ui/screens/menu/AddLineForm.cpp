#include "ui/screens/menu/AddLineForm.h"

#include "domain/menu/MenuForms.h"
#include "domain/menu/Units.h"
#include "ui/kit/AddForm.h"
#include "ui/kit/ChoiceField.h"
#include "ui/kit/FormError.h"
#include "ui/kit/InputField.h"
#include "ui/kit/Theme.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

AddLineForm::AddLineForm(Save save, QWidget* parent) : QWidget(parent), save_(std::move(save)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  empty_ = new QLabel(u"Thêm nguyên liệu vào thư viện trước để đưa vào công thức."_s, this);
  empty_->setWordWrap(true);
  setStyleRole(empty_, "brmRole", u"muted"_s);
  layout->addWidget(empty_);

  form_ = new QWidget(this);
  auto* grid = new QGridLayout(form_);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(8);
  ingredient_ = new ChoiceField(
      {.label = u"Nguyên liệu"_s, .emptyOption = u"Chọn…"_s, .display = FieldDisplay::Compact},
      form_);
  quantity_ = new InputField(u"Định lượng"_s, {}, FieldDisplay::Compact, form_);
  unit_ = new ChoiceField({.label = u"Đơn vị"_s, .display = FieldDisplay::Compact}, form_);
  unit_->setEnabled(false);
  waste_ = new InputField(u"Hao hụt (%)"_s, u"0"_s, FieldDisplay::Compact, form_);
  grid->addWidget(ingredient_, 0, 0);
  grid->addWidget(quantity_, 0, 1);
  grid->addWidget(unit_, 1, 0);
  grid->addWidget(waste_, 1, 1);
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 2);
  add_ = new QPushButton(u"Thêm vào công thức"_s, form_);
  setStyleRole(add_, "brmRole", u"secondary"_s);
  grid->addWidget(add_, 2, 0, Qt::AlignLeft);
  error_ = new FormError(form_);
  grid->addWidget(error_, 3, 0, 1, 2);
  layout->addWidget(form_);

  connect(ingredient_, &ChoiceField::chosen, this,
          [this](const std::optional<QString>& id) { chooseIngredient(id.value_or(QString())); });
  new AddForm(
      add_, {quantity_, waste_}, error_, [this] { return submit(); }, this);
  setLibrary(std::make_shared<const QList<IngredientChoice>>());
}

void AddLineForm::setLibrary(const IngredientChoices& library) {
  if (library_ && library && *library_ == *library) return;
  library_ = library;
  const bool any = library_ && !library_->isEmpty();
  empty_->setVisible(!any);
  form_->setVisible(any);
  QList<ChoiceOption> options;
  options.reserve(library_ ? library_->size() : 0);
  if (library_) {
    for (const IngredientChoice& choice : *library_)
      options.append({choice.id, choice.name});
  }
  const std::optional<QString> before = ingredient_->code();
  ingredient_->setChoices(options);
  // An ingredient removed from the library changes the units on offer.
  if (ingredient_->code() != before) chooseIngredient(ingredient_->code().value_or(QString()));
}

void AddLineForm::chooseIngredient(const QString& id) {
  QString family;
  if (library_) {
    for (const IngredientChoice& choice : *library_) {
      if (choice.id == id) {
        family = choice.family;
        break;
      }
    }
  }
  QList<ChoiceOption> units;
  for (const QString& code : unitsOfFamily(family))
    units.append({code, findUnit(code)->label});
  unit_->setChoices(units);
  unit_->setCode(units.isEmpty() ? std::nullopt : std::optional<QString>(units.first().code));
  unit_->setEnabled(!id.isEmpty());
}

std::variant<QString, QFuture<void>> AddLineForm::submit() {
  const LineCheck check = checkRecipeLine(
      {ingredient_->code().value_or(QString()), quantity_->text(),
       unit_->isEnabled() ? unit_->code().value_or(QString()) : QString(), waste_->text()});
  if (!check.line) return check.error;
  return save_(*check.line);
}

}  // namespace brelmora

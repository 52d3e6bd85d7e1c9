#include "ui/screens/workbook/SuppliersTab.h"

#include "domain/Id.h"
#include "domain/project/Project.h"
#include "ui/kit/AddForm.h"
#include "ui/kit/Card.h"
#include "ui/kit/FormError.h"
#include "ui/kit/Heading.h"
#include "ui/kit/InputField.h"
#include "ui/kit/Theme.h"
#include "ui/screens/workbook/SourcingCard.h"
#include "ui/screens/workbook/WorkbookWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

SuppliersTab::SuppliersTab(const WorkbookServices& services, QWidget* parent)
    : WorkbookTab(parent), services_(services) {
  setObjectName(u"suppliersTab"_s);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(16);
  addHeading(layout, this, u"Nhà cung cấp"_s, HeadingLevel::Group);
  empty_ = new QLabel(u"Chưa có nhà cung cấp nào."_s, this);
  empty_->setWordWrap(true);
  setStyleRole(empty_, "brmRole", u"muted"_s);
  layout->addWidget(empty_);
  auto* list = new QVBoxLayout;
  list->setSpacing(12);
  layout->addLayout(list);
  cards_ = std::make_unique<KeyedList<Supplier, SupplierCard>>(
      list, [](const Supplier& s) { return s.id; },
      [this](const Supplier& s) { return new SupplierCard(services_, s, this); },
      [](SupplierCard* card, const Supplier& s) { card->showSupplier(s); });
  layout->addWidget(createAddForm());

  noIngredients_ =
      new QLabel(u"Thêm nguyên liệu ở mục Menu để chọn nhà cung cấp cho từng loại."_s, this);
  noIngredients_->setWordWrap(true);
  setStyleRole(noIngredients_, "brmRole", u"muted"_s);
  layout->addWidget(noIngredients_);
  sourcing_ = new SourcingCard(services_, this);
  layout->addWidget(sourcing_);
}

SuppliersTab::~SuppliersTab() = default;

QWidget* SuppliersTab::createAddForm() {
  auto* card = new Card(this);
  card->setObjectName(u"supplierAddForm"_s);
  addHeading(card->body(), card, u"Thêm nhà cung cấp"_s, HeadingLevel::Group);
  auto* row = new QHBoxLayout;
  row->setSpacing(12);
  name_ = new InputField(u"Tên nhà cung cấp"_s, {}, FieldDisplay::Normal, card);
  row->addWidget(name_, 1);
  add_ = new QPushButton(u"Thêm nhà cung cấp"_s, card);
  row->addWidget(add_, 0, Qt::AlignBottom);
  card->body()->addLayout(row);
  addError_ = new FormError(card);
  card->body()->addWidget(addError_);
  enableWhileFilled(add_, name_);
  new AddForm(
      add_, {name_}, addError_,
      [this]() -> std::variant<QString, QFuture<void>> {
        const QString name = name_->text().trimmed();
        if (name.isEmpty()) return u"Nhập tên nhà cung cấp trước khi thêm."_s;
        return services_.save(addSupplier(newId(), name));
      },
      this);
  return card;
}

void SuppliersTab::showProject(const Project& project) {
  empty_->setVisible(project.suppliers.isEmpty());
  cards_->reconcile(project.suppliers);
  noIngredients_->setVisible(project.ingredients.isEmpty());
  sourcing_->setVisible(!project.ingredients.isEmpty());
  sourcing_->showProject(project);
}

}  // namespace brelmora

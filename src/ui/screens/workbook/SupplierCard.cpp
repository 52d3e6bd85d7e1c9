#include "ui/screens/workbook/SupplierCard.h"

#include "host/MessageService.h"
#include "ui/kit/FormError.h"
#include "ui/kit/NumberField.h"
#include "ui/kit/TextField.h"
#include "ui/kit/Theme.h"
#include "ui/screens/workbook/WorkbookWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace brelmora {

SupplierCard::SupplierCard(const WorkbookServices& services, const Supplier& supplier,
                           QWidget* parent)
    : Card(parent), services_(services), id_(supplier.id) {
  setObjectName(u"supplier-"_s + id_);
  QGridLayout* grid = addFieldGrid(this);
  name_ = addText(u"Tên nhà cung cấp"_s, true, [](Supplier& s, const std::optional<QString>& v) {
    s.name = v.value_or(s.name);
  });
  products_ = addText(u"Mặt hàng"_s, false,
                      [](Supplier& s, const std::optional<QString>& v) { s.products = v; });
  contact_ = addText(u"Liên hệ"_s, false,
                     [](Supplier& s, const std::optional<QString>& v) { s.contact = v; });
  leadTime_ =
      new NumberField({.label = u"Thời gian giao hàng"_s, .unit = u"ngày"_s, .maximum = 365}, this);
  leadTime_->setCommitAction([this](std::optional<double> value) {
    const std::optional<int> days = value ? std::optional<int>(int(*value)) : std::nullopt;
    return services_.save(updateSupplier(id_, [days](Supplier& s) { s.leadTimeDays = days; }));
  });
  terms_ = addText(u"Điều kiện thanh toán"_s, false,
                   [](Supplier& s, const std::optional<QString>& v) { s.paymentTerms = v; });
  notes_ = addText(u"Ghi chú"_s, false,
                   [](Supplier& s, const std::optional<QString>& v) { s.notes = v; });
  grid->addWidget(name_, 0, 0);
  grid->addWidget(products_, 0, 1);
  grid->addWidget(contact_, 1, 0);
  grid->addWidget(leadTime_, 1, 1);
  grid->addWidget(terms_, 2, 0);
  grid->addWidget(notes_, 2, 1);

  remove_ = addCardFooter(this, u"Xóa"_s, error_);
  remove_->setEnabled(services_.messages != nullptr);
  connect(remove_, &QPushButton::clicked, this, &SupplierCard::confirmRemove);
  showSupplier(supplier);
}

TextField* SupplierCard::addText(
    const QString& label, bool required,
    std::function<void(Supplier&, const std::optional<QString>&)> apply) {
  auto* field = new TextField({.label = label, .required = required}, this);
  field->setCommitAction([this, apply](std::optional<QString> value) {
    return services_.save(updateSupplier(id_, [apply, value](Supplier& s) { apply(s, value); }));
  });
  return field;
}

void SupplierCard::showSupplier(const Supplier& supplier) {
  shownName_ = supplier.name;
  setAccessibleName(supplier.name);
  remove_->setAccessibleName(u"Xóa nhà cung cấp "_s + supplier.name);
  name_->setValue(supplier.name);
  products_->setValue(supplier.products);
  contact_->setValue(supplier.contact);
  leadTime_->setValue(supplier.leadTimeDays ? std::optional<double>(*supplier.leadTimeDays)
                                            : std::nullopt);
  terms_->setValue(supplier.paymentTerms);
  notes_->setValue(supplier.notes);
}

void SupplierCard::confirmRemove() {
  if (services_.messages == nullptr) return;
  const QPointer<SupplierCard> self(this);
  const WorkbookServices services = services_;
  const QString id = id_;
  services_.messages->confirm(u"Xóa nhà cung cấp"_s, u"Xóa nhà cung cấp “"_s + shownName_ + u"”?"_s,
                              [self, services, id](bool yes) {
                                if (!yes) return;
                                if (self) {
                                  saveAction(services, self->error_, removeSupplier(id));
                                } else {
                                  services.save(removeSupplier(id));
                                }
                              });
}

}  // namespace brelmora

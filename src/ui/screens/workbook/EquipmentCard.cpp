/*
 * Edits one equipment item in place, with each field saving on its own. Every edit is a
 * ProjectEdit from change, which binds a mutation of the item to this card's id, and goes out
 * through services_.save, saveChoice or saveAction. The constructor wires the fields and then
 * calls showRecord. The owning list also calls showRecord to refresh an existing card, and it
 * writes every widget from the record. Only the id is fixed for the card's life, so one card can
 * show newer versions of its item.
 */
#include "ui/screens/workbook/EquipmentCard.h"

#include "domain/Numeric.h"
#include "domain/project/Codes.h"
#include "ui/kit/ChoiceField.h"
#include "ui/kit/FormError.h"
#include "ui/kit/NumberField.h"
#include "ui/kit/TextField.h"
#include "ui/kit/Theme.h"
#include "ui/screens/workbook/WorkbookWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

EquipmentCard::EquipmentCard(const WorkbookServices& services, const EquipmentCardRecord& record,
                             QWidget* parent)
    : Card(parent), services_(services), id_(record.item.id) {
  // The card is named after the item id, so each card on a tab has its own name.
  setObjectName(u"equipment-"_s + id_);
  QGridLayout* grid = addFieldGrid(this);

  name_ = new TextField({.label = u"Tên thiết bị"_s, .required = true}, this);
  name_->setCommitAction([this](std::optional<QString> value) {
    // An emptied name keeps the stored name; the field is required.
    return services_.save(change([value](Equipment& e) { e.name = value.value_or(e.name); }));
  });
  supplier_ = new ChoiceField({.label = u"Nhà cung cấp"_s, .emptyOption = u"Chưa chọn"_s}, this);
  // Choosing the empty option passes no code, which clears supplierId.
  connect(supplier_, &ChoiceField::chosen, this, [this](const std::optional<QString>& code) {
    saveChoice(services_, supplier_, change([code](Equipment& e) { e.supplierId = code; }));
  });
  priority_ = new ChoiceField(
      {.label = u"Mức cần thiết"_s, .choices = choicesFrom(equipmentPriorities())}, this);
  connect(priority_, &ChoiceField::chosen, this, [this](const std::optional<QString>& code) {
    // Priority and category have no empty option; a choice with no code is ignored rather than
    // saved.
    if (code)
      saveChoice(services_, priority_, change([code](Equipment& e) { e.priority = *code; }));
  });
  category_ =
      new ChoiceField({.label = u"Nhóm"_s, .choices = choicesFrom(equipmentCategories())}, this);
  connect(category_, &ChoiceField::chosen, this, [this](const std::optional<QString>& code) {
    if (code)
      saveChoice(services_, category_, change([code](Equipment& e) { e.category = *code; }));
  });
  // Quantity stays within 1 to 1000.
  quantity_ = new NumberField({.label = u"Số lượng"_s, .minimum = 1, .maximum = 1000}, this);
  quantity_->setCommitAction([this](std::optional<double> value) {
    // An emptied quantity means one unit.
    const int quantity = value ? int(*value) : 1;
    return services_.save(change([quantity](Equipment& e) { e.quantity = quantity; }));
  });
  showWhenEmptied(quantity_, 1);
  unitCost_ = new NumberField(
      {.label = u"Giá mỗi cái"_s, .unit = u"đồng"_s, .maximum = kMaxSafeInteger}, this);
  unitCost_->setCommitAction([this](std::optional<double> value) {
    return services_.save(change([value](Equipment& e) { e.unitCostVnd = wholeNumber(value); }));
  });
  power_ = new NumberField({.label = u"Công suất điện"_s,
                            .unit = u"W"_s,
                            .hint = u"Xem trên nhãn máy hoặc catalogue."_s,
                            .maximum = 100000},
                           this);
  power_->setCommitAction([this](std::optional<double> value) {
    // An emptied power field stores no value, leaving the wattage unknown rather than zero.
    const std::optional<int> watts = value ? std::optional<int>(int(*value)) : std::nullopt;
    return services_.save(change([watts](Equipment& e) { e.powerWatts = watts; }));
  });
  grid->addWidget(name_, 0, 0);
  grid->addWidget(supplier_, 0, 1);
  grid->addWidget(priority_, 1, 0);
  grid->addWidget(category_, 1, 1);
  grid->addWidget(quantity_, 2, 0);
  grid->addWidget(unitCost_, 2, 1);
  grid->addWidget(power_, 3, 0);

  auto* checks = new QVBoxLayout;
  checks->setSpacing(6);
  water_ = new QCheckBox(u"Cần cấp nước"_s, this);
  drain_ = new QCheckBox(u"Cần thoát nước"_s, this);
  checks->addWidget(water_);
  checks->addWidget(drain_);
  checks->addStretch(1);
  grid->addLayout(checks, 3, 1);
  // clicked fires only on user action, not on setChecked, so showRecord never triggers these
  // saves.
  connect(water_, &QCheckBox::clicked, this, [this](bool on) {
    saveAction(services_, error_, change([on](Equipment& e) { e.needsWater = on; }));
  });
  connect(drain_, &QCheckBox::clicked, this, [this](bool on) {
    saveAction(services_, error_, change([on](Equipment& e) { e.needsDrain = on; }));
  });

  notes_ = new TextField({.label = u"Ghi chú"_s}, this);
  notes_->setCommitAction([this](std::optional<QString> value) {
    return services_.save(change([value](Equipment& e) { e.notes = value; }));
  });
  body()->addWidget(notes_);

  remove_ = addCardFooter(this, u"Xóa thiết bị"_s, error_);
  connect(remove_, &QPushButton::clicked, this,
          [this] { saveAction(services_, error_, removeEquipment(id_)); });
  // Widgets are filled only after all handlers are connected.
  showRecord(record);
}

// Every field edit goes through this, so all of them target id_.
ProjectEdit EquipmentCard::change(std::function<void(Equipment&)> apply) const {
  return updateEquipment(id_, std::move(apply));
}

void EquipmentCard::showRecord(const EquipmentCardRecord& record) {
  const Equipment& item = record.item;
  // The item name goes into both accessible names so cards and their remove buttons can be told
  // apart.
  setAccessibleName(item.name);
  remove_->setAccessibleName(u"Xóa thiết bị "_s + item.name);
  name_->setValue(item.name);
  priority_->setCode(item.priority);
  category_->setCode(item.category);
  quantity_->setValue(double(item.quantity));
  unitCost_->setValue(shownNumber(item.unitCostVnd));
  power_->setValue(item.powerWatts ? std::optional<double>(*item.powerWatts) : std::nullopt);
  // Choices are replaced before the code is set, so the current supplier list decides whether the
  // code can be shown.
  supplier_->setChoices(supplierChoices(record.suppliers));
  // A supplier that is no longer there shows as "Chưa chọn".
  supplier_->setCode(item.supplierId);
  water_->setChecked(item.needsWater);
  drain_->setChecked(item.needsDrain);
  notes_->setValue(item.notes);
}

}  // namespace brelmora

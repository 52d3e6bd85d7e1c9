#include "ui/kit/DateField.h"

#include "ui/kit/OptionalDateEdit.h"
#include "ui/kit/Theme.h"

#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace brelmora {

DateField::DateField(const QString& label, const QString& hint, QWidget* parent)
    : FieldFrame(label, QString(), hint, FieldDisplay::Normal, parent) {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(12);
  edit_ = new OptionalDateEdit(row);
  edit_->setAccessibleName(label);
  edit_->setMinimumWidth(160);
  layout->addWidget(edit_);
  clear_ = new QPushButton(u"Bỏ chọn"_s, row);
  clear_->setAutoDefault(false);
  clear_->setAccessibleName(u"Bỏ chọn: "_s % label);
  setStyleRole(clear_, "brmRole", u"link"_s);
  clear_->setVisible(false);
  layout->addWidget(clear_);
  layout->addStretch(1);
  setEditor(row);
  setFocusProxy(edit_);

  connect(edit_, &QDateEdit::dateChanged, this, [this] {
    clear_->setVisible(value().has_value());
    emit changed(value());
  });
  connect(clear_, &QPushButton::clicked, this, [this] {
    edit_->setFocus();
    edit_->clearDate();
  });
}

std::optional<QString> DateField::value() const {
  return edit_->isoDate();
}

void DateField::setValue(const std::optional<QString>& value) {
  edit_->setIsoDate(value);
}

}  // namespace brelmora

#include "ui/kit/InputField.h"

#include <QLineEdit>

namespace brelmora {

InputField::InputField(const QString& label, const QString& placeholder, FieldDisplay display,
                       QWidget* parent)
    : FieldFrame(label, QString(), QString(), display, parent) {
  edit_ = new QLineEdit(this);
  edit_->setPlaceholderText(placeholder);
  setEditor(edit_);
  setFocusProxy(edit_);
  connect(edit_, &QLineEdit::returnPressed, this, &InputField::submitted);
}

QString InputField::text() const {
  return edit_->text();
}

void InputField::clear() {
  edit_->clear();
}

void InputField::clearInput() {
  clear();
  clearError();
}

}  // namespace brelmora

/*
 * Forwards a user's date edit to the save callback only when it differs from shown_; showValue
 * records the value in shown_ first, so a changed signal raised by setValue compares equal and
 * saves nothing.
 */
#include "ui/screens/opening/SavedDateField.h"

namespace brelmora {

SavedDateField::SavedDateField(const QString& label, const QString& hint, Save save,
                               QWidget* parent)
    : DateField(label, hint, parent), save_(std::move(save)) {
  connect(this, &DateField::changed, this, [this](const std::optional<QString>& value) {
    if (value == shown_) return;
    shown_ = value;
    save_(value);
  });
}

void SavedDateField::showValue(const std::optional<QString>& value) {
  if (value == shown_ && DateField::value() == value) return;
  shown_ = value;
  setValue(value);
}

}  // namespace brelmora

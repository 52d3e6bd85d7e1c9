#include "ui/kit/ChoiceField.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace brelmora {

ChoiceField::ChoiceField(const QString& label, QList<Option> options, const QString& placeholder,
                         FieldDisplay display, QWidget* parent)
    : FieldFrame(label, QString(), QString(), display, parent), placeholder_(placeholder) {
  box_ = new QComboBox(this);
  box_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  box_->setMinimumContentsLength(8);
  setEditor(box_);
  setFocusProxy(box_);
  setOptions(std::move(options));
  connect(box_, &QComboBox::activated, this, [this] { emit chosen(code()); });
}

void ChoiceField::setOptions(QList<Option> options) {
  const QString kept = code();
  options_ = std::move(options);
  const QSignalBlocker block(box_);
  box_->clear();
  if (!placeholder_.isEmpty()) box_->addItem(placeholder_, QString());
  for (const auto& [code, label] : std::as_const(options_))
    box_->addItem(label, code);
  setCode(kept);
}

QString ChoiceField::code() const {
  return box_->currentData().toString();
}

void ChoiceField::setCode(const QString& code) {
  const QSignalBlocker block(box_);
  const int index = code.isEmpty() ? -1 : box_->findData(code);
  box_->setCurrentIndex(index >= 0 ? index : (placeholder_.isEmpty() ? -1 : 0));
}

}  // namespace brelmora

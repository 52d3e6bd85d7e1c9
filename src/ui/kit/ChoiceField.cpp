#include "ui/kit/ChoiceField.h"

#include "ui/kit/Theme.h"

#include <QComboBox>

namespace brelmora {

QList<ChoiceOption> choicesFrom(const CodeList& codes) {
  QList<ChoiceOption> out;
  for (const CodeEntry& entry : codes.entries())
    out.append({entry.code, entry.label});
  return out;
}

ChoiceField::ChoiceField(ChoiceFieldOptions options, QWidget* parent)
    : FieldFrame(options.label, QString(), options.hint, options.display, parent),
      options_(std::move(options)) {
  combo_ = new QComboBox(this);
  combo_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  combo_->setMaximumWidth(420);
  useInputColors(combo_);
  if (options_.emptyOption) combo_->addItem(*options_.emptyOption, QString());
  for (const ChoiceOption& choice : options_.choices)
    combo_->addItem(choice.label, choice.code);
  setEditor(combo_);
  setFocusProxy(combo_);
  connect(combo_, &QComboBox::activated, this, [this] { emit chosen(code()); });
}

std::optional<QString> ChoiceField::code() const {
  const QString value = combo_->currentData().toString();
  if (value.isEmpty()) return std::nullopt;
  return value;
}

void ChoiceField::setCode(const std::optional<QString>& code) {
  const int at = code ? combo_->findData(*code) : -1;
  combo_->setCurrentIndex(at >= 0 ? at : 0);
}

}  // namespace brelmora

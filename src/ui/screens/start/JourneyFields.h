#pragma once

#include "ui/kit/TextField.h"

#include <QString>

#include <utility>

namespace brelmora {

// A form text field named for tests and fragments.
inline TextField* formTextField(const char* name, TextFieldOptions options, QWidget* parent) {
  auto* field = new TextField(std::move(options), parent);
  field->setObjectName(QString::fromLatin1(name));
  return field;
}

}  // namespace brelmora

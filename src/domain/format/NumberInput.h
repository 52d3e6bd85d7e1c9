#pragma once

#include <QString>

#include <optional>

namespace brelmora {

// What a typed number reads as: a value, nothing (null), or a message for the user.
struct NumberInput {
  std::optional<double> value;  // set when a number was read
  QString error;                // non-empty when the text is not a number

  bool isError() const { return !error.isEmpty(); }
  bool isNull() const { return !value && error.isEmpty(); }
};

// Reads typed text such as "25.000.000" or (decimal) "12,5"; signed also takes one leading "-".
NumberInput parseNumberInput(const QString& text, bool decimal, bool signedMode = false);

}  // namespace brelmora

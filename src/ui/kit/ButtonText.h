#pragma once

#include <QString>

namespace brelmora {

// Button text shown as written: "&" is a literal ampersand ("Menu & công thức"), never a
// keyboard mnemonic marker.
inline QString literalButtonText(const QString& text) {
  QString out = text;
  out.replace(u'&', QStringLiteral("&&"));
  return out;
}

}  // namespace brelmora

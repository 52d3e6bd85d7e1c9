#include "domain/Id.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QUuid>

#include <array>

namespace brelmora {

QString newId() {
  // The system generator is the operating system's cryptographically secure source.
  std::array<quint32, 4> words{};
  QRandomGenerator::system()->fillRange(words.data(), words.size());
  QByteArray bytes(reinterpret_cast<const char*>(words.data()), 16);
  bytes[6] = static_cast<char>((static_cast<quint8>(bytes[6]) & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<char>((static_cast<quint8>(bytes[8]) & 0x3F) | 0x80);  // variant 10
  return QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces);
}

}  // namespace brelmora

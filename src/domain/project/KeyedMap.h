#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace brelmora {

// A JSON object with free keys, kept in document order (insertion order matters to some maps).
template <class V>
using KeyedMap = QList<std::pair<QString, V>>;

template <class V>
const V* findKey(const KeyedMap<V>& map, QStringView key) {
  for (const auto& entry : map) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

}  // namespace brelmora

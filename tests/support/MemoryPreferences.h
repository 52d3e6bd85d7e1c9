#pragma once

#include "storage/Preferences.h"

#include <QHash>

namespace brelmora {

// An in-memory preference store; `failing` makes every read come back empty and every write
// vanish, as a broken platform store would.
class MemoryPreferences : public Preferences {
 public:
  std::optional<QString> value(const QString& key) const override {
    if (failing || !values.contains(key)) return std::nullopt;
    return values.value(key);
  }
  void setValue(const QString& key, const QString& value) override {
    if (!failing) values.insert(key, value);
  }
  void remove(const QString& key) override {
    if (!failing) values.remove(key);
  }

  QHash<QString, QString> values;
  bool failing = false;
};

}  // namespace brelmora

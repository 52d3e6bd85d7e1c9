#pragma once

#include <QString>

#include <optional>

namespace brelmora {

// The per-user key-value preference store. Failures to read or write are swallowed by the
// implementations: reading then yields nothing.
class Preferences {
 public:
  virtual ~Preferences() = default;
  virtual std::optional<QString> value(const QString& key) const = 0;
  virtual void setValue(const QString& key, const QString& value) = 0;
  virtual void remove(const QString& key) = 0;
};

}  // namespace brelmora

#pragma once

#include "storage/Preferences.h"

#include <QString>

#include <memory>

class QSettings;

namespace brelmora {

// Preferences kept by QSettings: the platform's per-user store, or an INI file at a given path
// (used when the application runs on another data folder).
class SettingsPreferences : public Preferences {
 public:
  // The platform's per-user store for this application identifier.
  explicit SettingsPreferences(const QString& applicationId);
  // An INI file at `path`.
  static std::unique_ptr<SettingsPreferences> atFile(const QString& path);
  ~SettingsPreferences() override;

  std::optional<QString> value(const QString& key) const override;
  void setValue(const QString& key, const QString& value) override;
  void remove(const QString& key) override;

 private:
  explicit SettingsPreferences(std::unique_ptr<QSettings> settings);
  std::unique_ptr<QSettings> settings_;
};

}  // namespace brelmora

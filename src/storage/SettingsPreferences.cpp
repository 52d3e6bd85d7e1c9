#include "storage/SettingsPreferences.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace brelmora {

SettingsPreferences::SettingsPreferences(const QString& applicationId)
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            applicationId, u"preferences"_s)) {}

SettingsPreferences::SettingsPreferences(std::unique_ptr<QSettings> settings)
    : settings_(std::move(settings)) {}

std::unique_ptr<SettingsPreferences> SettingsPreferences::atFile(const QString& path) {
  return std::unique_ptr<SettingsPreferences>(
      new SettingsPreferences(std::make_unique<QSettings>(path, QSettings::IniFormat)));
}

SettingsPreferences::~SettingsPreferences() = default;

std::optional<QString> SettingsPreferences::value(const QString& key) const {
  if (settings_->status() != QSettings::NoError) return std::nullopt;
  const QVariant v = settings_->value(key);
  if (!v.isValid() || v.typeId() != QMetaType::QString) return std::nullopt;
  return v.toString();
}

void SettingsPreferences::setValue(const QString& key, const QString& value) {
  settings_->setValue(key, value);
  settings_->sync();
}

void SettingsPreferences::remove(const QString& key) {
  settings_->remove(key);
  settings_->sync();
}

}  // namespace brelmora

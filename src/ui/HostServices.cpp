#include "ui/HostServices.h"

#include "host/CommandChannel.h"
#include "host/Migrations.h"
#include "host/SqliteService.h"
#include "host/vault/Vault.h"
#include "host/vault/VaultFiles.h"
#include "storage/SettingsPreferences.h"
#include "ui/platform/QtFileDialogService.h"
#include "ui/platform/QtMessageService.h"
#include "ui/platform/QtOpenerService.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace brelmora {

HostServices::HostServices(AppDataDir dataDir)
    : dataDir_(std::move(dataDir)),
      database_(std::make_shared<SqliteService>(dataDir_)),
      fileDialogs_(std::make_unique<QtFileDialogService>()),
      messages_(std::make_unique<QtMessageService>()),
      opener_(std::make_unique<QtOpenerService>()),
      vault_(std::make_unique<Vault>(dataDir_, *opener_, systemVaultFiles())),
      commands_(std::make_unique<CommandChannel>()) {
  database_->registerMigrations(QString::fromLatin1(kDatabaseConnection), migrationList());
  registerVaultCommands(*commands_, *vault_);
  // A folder given on the command line keeps its preferences beside its data, so tests and a
  // second data folder never touch the user's own preferences.
  if (dataDir_.isOverridden()) {
    preferences_ =
        SettingsPreferences::atFile(QDir(dataDir_.path()).filePath(u"preferences.ini"_s));
  } else {
    preferences_ = std::make_unique<SettingsPreferences>(QString::fromLatin1(kApplicationId));
  }
}

HostServices::~HostServices() = default;

FileDialogService& HostServices::fileDialogs() {
  return *fileDialogs_;
}

MessageService& HostServices::messages() {
  return *messages_;
}

Preferences& HostServices::preferences() {
  return *preferences_;
}

void HostServices::setParentWindow(QWidget* window) {
  fileDialogs_->setParentWindow(window);
  messages_->setParentWindow(window);
}

}  // namespace brelmora

#pragma once

#include "host/AppDataDir.h"

#include <memory>

class QWidget;

namespace brelmora {

class CommandChannel;
class FileDialogService;
class MessageService;
class OpenerService;
class Preferences;
class QtFileDialogService;
class QtMessageService;
class SqliteService;
class Vault;

// What the host registers at start: the database service with its migration list, the dialog,
// message and opener services, the preference store, the document vault and the command channel
// with its commands. Constructing it opens nothing on disk.
class HostServices {
 public:
  explicit HostServices(AppDataDir dataDir);
  ~HostServices();

  const AppDataDir& dataDir() const { return dataDir_; }
  SqliteService& database() { return *database_; }
  std::shared_ptr<SqliteService> databasePtr() const { return database_; }
  CommandChannel& commands() { return *commands_; }
  FileDialogService& fileDialogs();
  MessageService& messages();
  OpenerService& opener() { return *opener_; }
  Preferences& preferences();
  Vault& vault() { return *vault_; }

  // Dialogs and message boxes open over this window.
  void setParentWindow(QWidget* window);

 private:
  AppDataDir dataDir_;
  std::shared_ptr<SqliteService> database_;
  std::unique_ptr<QtFileDialogService> fileDialogs_;
  std::unique_ptr<QtMessageService> messages_;
  std::unique_ptr<OpenerService> opener_;
  std::unique_ptr<Preferences> preferences_;
  std::unique_ptr<Vault> vault_;
  // Declared last so that it is destroyed first: its commands use the services above.
  std::unique_ptr<CommandChannel> commands_;
};

}  // namespace brelmora

#pragma once

#include "host/AppDataDir.h"
#include "storage/HostApi.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace brelmora {

class CommandChannel;
class OpenerService;
class VaultFiles;

// A file stored in the vault: under which name, the name the caller knew it by, and its size.
struct StoredFile {
  QString storedName;
  QString originalName;
  qint64 sizeBytes = 0;
};

Json storedFileJson(const StoredFile& file);

// The document vault: copies of the user's files under vault/{projectId}/{category}/{name} in
// the data folder. Every name is checked before the disk is touched; every failure is a
// HostError with a Vietnamese sentence. New files are written under a hidden temporary name and
// renamed into place, so a stored name never refers to partly written bytes.
class Vault {
 public:
  Vault(AppDataDir dataDir, OpenerService& opener, std::unique_ptr<VaultFiles> files);
  ~Vault();

  StoredFile add(const QString& projectId, const QString& category, const QString& sourcePath);
  StoredFile write(const QString& projectId, const QString& category, const QString& name,
                   const QByteArray& bytes);
  QByteArray read(const QString& projectId, const QString& category, const QString& storedName);
  bool exists(const QString& projectId, const QString& category, const QString& storedName);
  void remove(const QString& projectId, const QString& category, const QString& storedName);
  void removeProject(const QString& projectId);
  void open(const QString& projectId, const QString& category, const QString& storedName);
  void reveal(const QString& projectId, const QString& category, const QString& storedName);

  // The checked path of a stored file (INVALID_PROJECT, INVALID_CATEGORY, INVALID_NAME).
  QString resolveVaultFile(const QString& projectId, const QString& category,
                           const QString& storedName) const;

 private:
  QString root() const;
  QString categoryFolder(const QString& projectId, const QString& category) const;
  QString prepareFolder(const QString& projectId, const QString& category);

  AppDataDir dataDir_;
  OpenerService& opener_;
  std::unique_ptr<VaultFiles> files_;
};

// vault_add, vault_write, vault_read, vault_exists, vault_remove, vault_remove_project,
// vault_open and vault_reveal on the channel; the vault must outlive it.
void registerVaultCommands(CommandChannel& channel, Vault& vault);

}  // namespace brelmora

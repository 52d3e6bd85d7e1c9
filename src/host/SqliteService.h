#pragma once

#include "host/AppDataDir.h"
#include "host/Migrations.h"
#include "storage/SqlDatabase.h"

#include <QList>
#include <QMap>
#include <QString>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>

namespace brelmora {

class SqliteConnection;

// What a load did with one migration of the list.
struct MigrationOutcome {
  qint64 version = 0;
  QString description;
  bool appliedNow = false;  // false: it was already recorded in the ledger
};

// The host's database service. Migration lists are registered per connection text; the first
// load of a connection creates the data folder and the file, then applies pending migrations
// before it answers. Callers arriving while a load runs wait for it and share its connection;
// a failed load keeps nothing, so the next call starts over. A connection whose file was
// removed or replaced is dropped, and the next load opens the file at its path again.
class SqliteService : public SqlLoader {
 public:
  explicit SqliteService(AppDataDir dataDir);
  ~SqliteService() override;

  void registerMigrations(const QString& connectionText, QList<Migration> migrations);

  // How long a statement waits for a lock held by another process (default 5000 ms).
  void setBusyTimeout(int milliseconds) { busyTimeoutMs_ = milliseconds; }

  // Throws HostError (data folder) or DatabaseError (file, migrations, ledger).
  std::shared_ptr<SqlConnection> load(const QString& connectionText) override;

  // The migration outcomes of the load that opened `connectionText`; empty before it.
  QList<MigrationOutcome> outcomes(const QString& connectionText) const;

  // The name of the table that records applied migrations.
  static QString ledgerTable();

 private:
  struct Opened {
    std::shared_ptr<SqliteConnection> connection;
    QList<MigrationOutcome> outcomes;
  };

  Opened open(const QString& connectionText, const QList<Migration>& migrations) const;

  AppDataDir dataDir_;
  std::atomic<int> busyTimeoutMs_{5000};
  mutable std::mutex mutex_;
  QMap<QString, QList<Migration>> migrations_;
  QMap<QString, Opened> opened_;
  // Loads in progress; callers arriving meanwhile wait for the same outcome.
  QMap<QString, std::shared_future<Opened>> pending_;
};

// Applies the pending migrations of `list` to an open connection after checking the ledger.
// Throws DatabaseError when a recorded migration is unknown, changed or failed.
QList<MigrationOutcome> applyMigrations(SqliteConnection& connection, const QList<Migration>& list);

}  // namespace brelmora

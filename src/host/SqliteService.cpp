#include "host/SqliteService.h"

#include "host/IoFailure.h"
#include "host/SqliteConnection.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>

#include <algorithm>
#include <filesystem>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

QByteArray checksumOf(const Migration& m) {
  return QCryptographicHash::hash(m.sql.toUtf8(), QCryptographicHash::Sha384);
}

void ensureFolder(const QString& path) {
  std::error_code error;
  const std::filesystem::path folder(path.toStdU16String());
  std::filesystem::create_directories(folder, error);
  if (!error && !std::filesystem::is_directory(folder, error)) {
    error = std::make_error_code(std::errc::not_a_directory);
  }
  if (error) throw ioFailure(u"Không tạo được thư mục dữ liệu của ứng dụng"_s, error);
}

}  // namespace

SqliteService::SqliteService(AppDataDir dataDir) : dataDir_(std::move(dataDir)) {}

SqliteService::~SqliteService() = default;

QString SqliteService::ledgerTable() {
  return u"schema_migrations"_s;
}

void SqliteService::registerMigrations(const QString& connectionText, QList<Migration> migrations) {
  std::sort(migrations.begin(), migrations.end(),
            [](const Migration& a, const Migration& b) { return a.version < b.version; });
  std::lock_guard lock(mutex_);
  migrations_.insert(connectionText, std::move(migrations));
}

std::shared_ptr<SqlConnection> SqliteService::load(const QString& connectionText) {
  std::shared_future<Opened> outcome;
  std::promise<Opened> promise;
  QList<Migration> migrations;
  bool owner = false;
  {
    std::lock_guard lock(mutex_);
    if (auto it = opened_.find(connectionText); it != opened_.end()) {
      if (!it->connection->isStale()) return it->connection;
      opened_.erase(it);
    }
    if (auto it = pending_.constFind(connectionText); it != pending_.cend()) {
      outcome = *it;
    } else {
      outcome = promise.get_future().share();
      pending_.insert(connectionText, outcome);
      migrations = migrations_.value(connectionText);
      owner = true;
    }
  }
  if (owner) {
    try {
      Opened opened = open(connectionText, migrations);
      std::lock_guard lock(mutex_);
      opened_.insert(connectionText, opened);
      pending_.remove(connectionText);
      promise.set_value(std::move(opened));
    } catch (...) {
      // Every waiter gets this failure; the next call starts a new load.
      std::lock_guard lock(mutex_);
      pending_.remove(connectionText);
      promise.set_exception(std::current_exception());
    }
  }
  return outcome.get().connection;
}

SqliteService::Opened SqliteService::open(const QString& connectionText,
                                          const QList<Migration>& migrations) const {
  const QString scheme = u"sqlite:"_s;
  const QString fileName = connectionText.mid(scheme.size());
  if (!connectionText.startsWith(scheme) || fileName.isEmpty() || fileName.contains(u'/') ||
      fileName.contains(u'\\') || fileName == u".."_s) {
    throw DatabaseError(u"unsupported connection text %1"_s.arg(connectionText));
  }
  const QString folder = dataDir_.path();
  ensureFolder(folder);
  auto connection =
      std::make_shared<SqliteConnection>(QDir(folder).filePath(fileName), busyTimeoutMs_);
  QList<MigrationOutcome> outcomes = applyMigrations(*connection, migrations);
  return Opened{std::move(connection), std::move(outcomes)};
}

QList<MigrationOutcome> SqliteService::outcomes(const QString& connectionText) const {
  std::lock_guard lock(mutex_);
  return opened_.value(connectionText).outcomes;
}

QList<MigrationOutcome> applyMigrations(SqliteConnection& connection,
                                        const QList<Migration>& list) {
  const QString ledger = SqliteService::ledgerTable();
  connection.executeScript(
      u"CREATE TABLE IF NOT EXISTS %1 ("
      "version INTEGER PRIMARY KEY, "
      "description TEXT NOT NULL, "
      "installed_on TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP, "
      "success BOOLEAN NOT NULL, "
      "checksum BLOB NOT NULL, "
      "execution_time INTEGER NOT NULL)"_s.arg(ledger));

  const auto findMigration = [&list](qint64 version) -> const Migration* {
    for (const Migration& m : list) {
      if (m.version == version) return &m;
    }
    return nullptr;
  };

  // Every recorded migration must still be in the list, unchanged and successful.
  const DbRows recorded = connection.select(
      u"SELECT version, success, checksum FROM %1 ORDER BY version"_s.arg(ledger));
  for (const DbRow& row : recorded) {
    const qint64 version = row.value(u"version"_s).toLongLong();
    const Migration* known = findMigration(version);
    if (!known) {
      throw DatabaseError(
          u"migration %1 was previously applied but is missing from the migration list"_s.arg(
              version));
    }
    if (row.value(u"checksum"_s).toByteArray() != checksumOf(*known)) {
      throw DatabaseError(
          u"migration %1 was previously applied but has been modified"_s.arg(version));
    }
    if (row.value(u"success"_s).toLongLong() == 0) {
      throw DatabaseError(u"migration %1 is recorded as failed"_s.arg(version));
    }
  }

  QList<MigrationOutcome> outcomes;
  for (const Migration& m : list) {
    // Each migration and its ledger row commit together, so an interrupted migration leaves
    // nothing recorded; the immediate lock keeps two processes from applying the same one.
    connection.executeScript(u"BEGIN IMMEDIATE"_s);
    try {
      const bool present =
          !connection.select(u"SELECT 1 FROM %1 WHERE version = $1"_s.arg(ledger), {m.version})
               .isEmpty();
      if (!present) {
        QElapsedTimer timer;
        timer.start();
        connection.executeScript(m.sql);
        connection.execute(
            u"INSERT INTO %1 (version, description, success, checksum, "
            "execution_time) VALUES ($1, $2, 1, $3, $4)"_s.arg(ledger),
            {m.version, m.description, checksumOf(m), timer.nsecsElapsed()});
      }
      connection.executeScript(u"COMMIT"_s);
      outcomes.append({m.version, m.description, !present});
    } catch (const DatabaseError& e) {
      try {
        connection.executeScript(u"ROLLBACK"_s);
      } catch (const DatabaseError&) {
        // The failed statement may already have ended the transaction.
      }
      throw DatabaseError(u"migration %1 (%2) failed: %3"_s.arg(m.version).arg(
          m.description, QString::fromUtf8(e.what())));
    }
  }
  return outcomes;
}

}  // namespace brelmora

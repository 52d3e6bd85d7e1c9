#pragma once

#include "storage/SqlDatabase.h"

#include <QString>

#include <mutex>

struct sqlite3;

namespace brelmora {

// One SQLite connection. Statements are serialised by a mutex so the connection can be shared
// between the user-interface thread and background work.
class SqliteConnection : public SqlConnection {
 public:
  // Opens (creating when missing) the database file; throws DatabaseError.
  explicit SqliteConnection(const QString& filePath);
  ~SqliteConnection() override;
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  qint64 execute(const QString& sql, const QVariantList& values = {}) override;
  DbRows select(const QString& sql, const QVariantList& values = {}) override;

  // Runs a script of several statements without parameters.
  void executeScript(const QString& sql);

  const QString& filePath() const { return filePath_; }

 private:
  DbRows run(const QString& sql, const QVariantList& values, qint64* changes);

  QString filePath_;
  sqlite3* db_ = nullptr;
  std::recursive_mutex mutex_;
};

}  // namespace brelmora

#pragma once

#include "domain/FixedClock.h"
#include "domain/Json.h"
#include "host/Migrations.h"
#include "host/SqliteService.h"
#include "storage/DatabaseHandle.h"
#include "storage/ProjectStore.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace brelmora {

// A real database file in a temporary folder, a pinned clock and one store over them.
class StorageFixture : public testing::Test {
 protected:
  StorageFixture()
      : clock_(
            QDateTime::fromString(QStringLiteral("2026-10-09T07:40:48.688Z"), Qt::ISODateWithMs)),
        loader_(
            std::make_shared<SqliteService>(AppDataDir(temp_.filePath(QStringLiteral("data"))))),
        db_(std::make_shared<DatabaseHandle>(loader_, QString::fromLatin1(kDatabaseConnection))),
        store_(std::make_shared<ProjectStore>(*db_, clock_)) {
    loader_->registerMigrations(QString::fromLatin1(kDatabaseConnection), migrationList());
  }

  // The smallest valid document.
  static Json document(const QString& id, const QString& name,
                       const QString& updatedAt = QStringLiteral("2026-01-01T00:00:00.000Z")) {
    return Json{{"schemaVersion", 1},
                {"id", id.toStdString()},
                {"name", name.toStdString()},
                {"city", "HANOI"},
                {"journey", "NO_SHOP_YET"},
                {"lifecycleState", "IDEA"},
                {"createdAt", "2026-01-01T00:00:00.000Z"},
                {"updatedAt", updatedAt.toStdString()}};
  }

  // Writes a row as another program (or a damaged disk) might have left it.
  void insertRawRow(const QString& id, const QString& updatedAt, const QString& data) {
    db_->execute(QStringLiteral("INSERT INTO projects VALUES ($1, 'x', 'NO_SHOP_YET', 'IDEA', 1, "
                                "$2, $3)"),
                 {id, updatedAt, data});
  }

  QTemporaryDir temp_;
  FixedClock clock_;
  std::shared_ptr<SqliteService> loader_;
  std::shared_ptr<DatabaseHandle> db_;
  std::shared_ptr<ProjectStore> store_;
};

}  // namespace brelmora

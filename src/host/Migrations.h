#pragma once

#include <QList>
#include <QString>

namespace brelmora {

// A forward schema migration. Its checksum is the SHA-384 digest of `sql`, so the text of a
// released migration must never change.
struct Migration {
  qint64 version = 0;
  QString description;
  QString sql;
};

// The connection text of the application database.
inline constexpr auto kDatabaseConnection = "sqlite:brelmora.db";

// The migrations registered for the application database, in ascending version order.
const QList<Migration>& migrationList();

}  // namespace brelmora

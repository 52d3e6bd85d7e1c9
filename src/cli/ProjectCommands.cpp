#include "cli/ProjectCommands.h"

#include "domain/JsonInput.h"
#include "domain/SystemClock.h"
#include "domain/project/Codes.h"
#include "domain/project/ProjectErrors.h"
#include "host/AppDataDir.h"
#include "host/Migrations.h"
#include "host/SqliteService.h"
#include "storage/ProjectStore.h"

#include <QFile>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace brelmora {

std::shared_ptr<SqlConnection> openDatabase(const AppDataDir& dataDir) {
  auto service = std::make_shared<SqliteService>(dataDir);
  const QString connection = QString::fromLatin1(kDatabaseConnection);
  service->registerMigrations(connection, migrationList());
  return service->load(connection);
}

int runListCommand(const AppDataDir& dataDir, QTextStream& out, QTextStream& err) {
  auto db = openDatabase(dataDir);
  SystemClock clock;
  ProjectStore store(*db, clock);
  QList<StorageError> unreadable;
  for (const ProjectSummary& p : store.list(&unreadable)) {
    out << p.id << '\t' << p.name << '\t' << lifecycleStages().label(p.lifecycleState) << '\t'
        << p.updatedAt << '\n';
  }
  for (const StorageError& e : unreadable) {
    QString cause;
    try {
      std::rethrow_exception(e.cause());
    } catch (const std::exception& c) {
      cause = QString::fromUtf8(c.what());
    }
    err << "brelmora-cli: " << e.message() << ": " << cause << '\n';
  }
  return 0;
}

int runAddCommand(const AppDataDir& dataDir, const QString& file, QTextStream& out,
                  QTextStream& err) {
  QFile input(file);
  if (!input.open(QIODevice::ReadOnly)) {
    err << "brelmora-cli: cannot read " << file << ": " << input.errorString() << '\n';
    return 2;
  }
  const QByteArray bytes = input.readAll();
  QString parseError;
  const std::optional<Json> document =
      parseJsonText(std::string_view(bytes.constData(), bytes.size()), &parseError);
  if (!document) {
    err << "brelmora-cli: " << file << " is not JSON: " << parseError << '\n';
    return 2;
  }

  auto db = openDatabase(dataDir);
  SystemClock clock;
  ProjectStore store(*db, clock);
  try {
    const Project created = store.create(*document);
    out << created.id << '\t' << created.name << '\n';
    return 0;
  } catch (const ProjectValidationError& e) {
    err << "brelmora-cli: " << e.message() << '\n';
    for (const ValidationIssue& issue : e.issues()) {
      err << issue.pathText() << '\t' << issue.code << '\t' << issue.message << '\n';
    }
  } catch (const UnsupportedSchemaVersionError& e) {
    err << "brelmora-cli: " << e.message() << '\n';
  } catch (const StoreError& e) {
    err << "brelmora-cli: " << e.message() << '\n';
  }
  return 1;
}

}  // namespace brelmora

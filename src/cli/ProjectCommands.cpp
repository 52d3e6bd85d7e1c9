#include "cli/ProjectCommands.h"

#include "cli/CliInput.h"
#include "domain/SystemClock.h"
#include "domain/project/Codes.h"
#include "domain/project/ProjectErrors.h"
#include "host/AppDataDir.h"
#include "host/Migrations.h"
#include "host/SqliteService.h"
#include "storage/ProjectStore.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace brelmora {

bool databaseExists(const AppDataDir& dataDir) {
  const QString file = QString::fromLatin1(kDatabaseConnection).section(u':', 1);
  return QFileInfo(QDir(dataDir.path()).filePath(file)).isFile();
}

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
  // A script must not take a partial list for the whole one.
  return unreadable.isEmpty() ? 0 : 1;
}

int runAddCommand(const AppDataDir& dataDir, const QString& file, QTextStream& out,
                  QTextStream& err) {
  const std::optional<Json> document = readJsonFile(file, err);
  if (!document) return 2;

  auto db = openDatabase(dataDir);
  SystemClock clock;
  ProjectStore store(*db, clock);
  try {
    const Project created = store.create(*document);
    out << created.id << '\t' << created.name << '\n';
    return 0;
  } catch (const ProjectValidationError& e) {
    err << "brelmora-cli: " << e.message() << '\n';
    writeValidationIssues(err, e);
  } catch (const UnsupportedSchemaVersionError& e) {
    err << "brelmora-cli: " << e.message() << '\n';
  } catch (const StoreError& e) {
    err << "brelmora-cli: " << e.message() << '\n';
  }
  return 1;
}

}  // namespace brelmora

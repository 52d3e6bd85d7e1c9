#pragma once

#include <QString>

#include <memory>

class QTextStream;

namespace brelmora {

class AppDataDir;
class SqlConnection;

// Whether the data folder holds a database file; looking something up needs none created.
bool databaseExists(const AppDataDir& dataDir);
// Opens (creating and migrating if needed) the database of the data folder.
std::shared_ptr<SqlConnection> openDatabase(const AppDataDir& dataDir);

// `list`: the stored projects, most recently updated first, one per line:
// id, name, stage label and updatedAt separated by tabs. Unreadable rows go to `err` and make
// the exit code 1 after the readable ones are printed.
int runListCommand(const AppDataDir& dataDir, QTextStream& out, QTextStream& err);

// `add FILE.json`: creates a project from a document file. Exit 0 on success, 1 when the store
// refuses the document, 2 when the file cannot be read or is not JSON.
int runAddCommand(const AppDataDir& dataDir, const QString& file, QTextStream& out,
                  QTextStream& err);

}  // namespace brelmora

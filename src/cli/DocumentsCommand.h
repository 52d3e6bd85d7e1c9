#pragma once

#include <QStringList>

class QTextStream;

namespace brelmora {

class AppDataDir;

// `documents PROJECT_ID add FILE --category CODE [--note TEXT]`: stores a copy of the file in
// the project's vault and indexes it; prints the new record as JSON.
// `documents PROJECT_ID list --json`: the project's records as a JSON array, in index order.
// Exit 0 on success; 1 when the store or the vault refuses (first line "CODE: message", nothing
// changed); 2 for bad arguments.
int runDocumentsCommand(const AppDataDir& dataDir, const QStringList& args, QTextStream& out,
                        QTextStream& err);

}  // namespace brelmora

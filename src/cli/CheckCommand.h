#pragma once

#include <QStringList>
#include <QTextStream>

namespace brelmora {

// "check [--normalized] FILE": validates a project JSON file. Exit status 0 for a valid
// document, 1 for an invalid or unsupported one, 2 for a file that cannot be read as JSON.
int runCheckCommand(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace brelmora

#pragma once

#include <QStringList>
#include <QTextStream>

namespace brelmora {

// "game replay SCRIPT.json --json": runs a scripted shift or practice through the game rules and
// prints the result as one JSON object.
int runGameCommand(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace brelmora

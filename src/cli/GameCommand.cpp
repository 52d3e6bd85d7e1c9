#include "cli/GameCommand.h"

#include "cli/CliInput.h"
#include "game/ReplayScript.h"

using namespace Qt::StringLiterals;

namespace brelmora {

int runGameCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
  QString path;
  bool json = false;
  bool usage = args.isEmpty() || args.first() != u"replay"_s;
  for (qsizetype i = 1; i < args.size() && !usage; ++i) {
    if (args[i] == u"--json"_s && !json) {
      json = true;
    } else if (path.isEmpty() && !args[i].isEmpty() && !args[i].startsWith(u"--"_s)) {
      path = args[i];
    } else {
      usage = true;
    }
  }
  if (usage || path.isEmpty() || !json) {
    err << "brelmora-cli: game takes replay SCRIPT.json --json\n";
    return 2;
  }
  const std::optional<Json> script = readJsonFile(path, err);
  if (!script) return 2;
  QString error;
  const std::optional<Json> result = game::runReplay(*script, &error);
  if (!result) {
    err << "brelmora-cli: " << path << ": " << error << '\n';
    return 1;
  }
  out << QString::fromStdString(result->dump(2)) << '\n';
  return 0;
}

}  // namespace brelmora

#include "cli/CheckCommand.h"

#include "cli/CliInput.h"
#include "domain/project/ProjectErrors.h"
#include "domain/project/ProjectJson.h"

using namespace Qt::StringLiterals;

namespace brelmora {

int runCheckCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
  bool normalized = false;
  QString path;
  for (const QString& arg : args) {
    if (arg == u"--normalized"_s && !normalized) {
      normalized = true;
    } else if (path.isEmpty() && !arg.isEmpty()) {
      path = arg;
    } else {
      err << "brelmora-cli: check takes one file and optionally --normalized\n";
      return 2;
    }
  }
  if (path.isEmpty()) {
    err << "brelmora-cli: check needs a file\n";
    return 2;
  }

  const std::optional<Json> document = readJsonFile(path, err);
  if (!document) return 2;

  try {
    const Project project = parseProject(*document);
    if (normalized) {
      out << QString::fromStdString(serializeProject(project)) << '\n';
    } else {
      out << "OK\n";
    }
    return 0;
  } catch (const ProjectValidationError& e) {
    out << e.message() << '\n';
    writeValidationIssues(out, e);
  } catch (const UnsupportedSchemaVersionError& e) {
    out << e.message() << '\n';
  }
  return 1;
}

}  // namespace brelmora

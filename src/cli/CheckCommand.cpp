#include "cli/CheckCommand.h"

#include "domain/JsonInput.h"
#include "domain/project/ProjectErrors.h"
#include "domain/project/ProjectJson.h"

#include <QFile>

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

  const JsonInputLimits limits;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    err << "brelmora-cli: cannot read " << path << ": " << file.errorString() << '\n';
    return 2;
  }
  if (file.size() > qint64(limits.maxBytes)) {
    err << "brelmora-cli: " << path << " is larger than " << limits.maxBytes << " bytes\n";
    return 2;
  }
  const QByteArray bytes = file.readAll();
  QString jsonError;
  const std::optional<Json> document = parseJsonText(
      std::string_view(bytes.constData(), std::size_t(bytes.size())), &jsonError, limits);
  if (!document) {
    err << "brelmora-cli: " << path << " is not JSON: " << jsonError << '\n';
    return 2;
  }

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
    for (const ValidationIssue& issue : e.issues()) {
      out << issue.pathText() << '\t' << issue.code << '\t' << issue.message << '\n';
    }
  } catch (const UnsupportedSchemaVersionError& e) {
    out << e.message() << '\n';
  }
  return 1;
}

}  // namespace brelmora

#include "cli/CliInput.h"

#include "domain/JsonInput.h"

#include <QFile>

#include <string_view>

namespace brelmora {

std::optional<Json> readJsonFile(const QString& path, QTextStream& err) {
  const JsonInputLimits limits;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    err << "brelmora-cli: cannot read " << path << ": " << file.errorString() << '\n';
    return std::nullopt;
  }
  if (file.size() > qint64(limits.maxBytes)) {
    err << "brelmora-cli: " << path << " is larger than " << limits.maxBytes << " bytes\n";
    return std::nullopt;
  }
  const QByteArray bytes = file.readAll();
  QString jsonError;
  std::optional<Json> document = parseJsonText(
      std::string_view(bytes.constData(), std::size_t(bytes.size())), &jsonError, limits);
  if (!document) err << "brelmora-cli: " << path << " is not JSON: " << jsonError << '\n';
  return document;
}

void writeValidationIssues(QTextStream& stream, const ProjectValidationError& error) {
  for (const ValidationIssue& issue : error.issues()) {
    stream << issue.pathText() << '\t' << issue.code << '\t' << issue.message << '\n';
  }
}

}  // namespace brelmora

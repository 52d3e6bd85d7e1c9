#include "cli/CliInput.h"

#include "domain/JsonInput.h"

#include <QFile>

#include <algorithm>
#include <string_view>

namespace brelmora {

std::optional<Json> readJsonFile(const QString& path, QTextStream& err) {
  const JsonInputLimits limits;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    err << "brelmora-cli: cannot read " << path << ": " << file.errorString() << '\n';
    return std::nullopt;
  }
  // The size a file reports proves nothing (devices and pipes report none), so the limit
  // applies to the bytes actually read: one past it is enough to refuse.
  const qint64 cap = qint64(limits.maxBytes) + 1;
  QByteArray bytes;
  if (file.size() > 0) bytes.reserve(qsizetype(std::min(file.size(), cap)));
  QByteArray chunk(qsizetype(1) << 16, Qt::Uninitialized);
  while (bytes.size() < cap) {
    const qint64 got = file.read(chunk.data(), std::min(qint64(chunk.size()), cap - bytes.size()));
    if (got < 0) {
      err << "brelmora-cli: cannot read " << path << ": " << file.errorString() << '\n';
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.append(chunk.constData(), qsizetype(got));
  }
  if (bytes.size() > qsizetype(limits.maxBytes)) {
    err << "brelmora-cli: " << path << " is larger than " << limits.maxBytes << " bytes\n";
    return std::nullopt;
  }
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

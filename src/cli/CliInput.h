#pragma once

#include "domain/Json.h"
#include "domain/project/ProjectErrors.h"

#include <QString>
#include <QTextStream>

#include <optional>

namespace brelmora {

// A JSON file given on the command line, read within the input limits (never more bytes than
// the limit allows, whatever the file claims). On failure, says why on err ("cannot read",
// "is larger than", "is not JSON") and returns nullopt.
std::optional<Json> readJsonFile(const QString& path, QTextStream& err);

// One line per validation issue: path, code and message, tab-separated.
void writeValidationIssues(QTextStream& stream, const ProjectValidationError& error);

}  // namespace brelmora

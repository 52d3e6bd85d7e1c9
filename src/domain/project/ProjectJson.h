#pragma once

#include "domain/Json.h"
#include "domain/project/Project.h"

#include <functional>
#include <map>
#include <string>

namespace brelmora {

// Turns a document of schema version v into one of version v + 1.
using MigrationStep = std::function<Json(const Json&)>;
// Keyed by the version a step starts from; empty while version 1 is the only version.
extern const std::map<qint64, MigrationStep> MIGRATIONS;

// The one entry point of every document: checks the schema version, migrates, validates and
// returns the normalised document. Throws ProjectValidationError or
// UnsupportedSchemaVersionError, and nothing else. Never changes its input.
Project parseProject(const Json& document);

// Validation and normalisation alone (the document must be of the current version). Throws
// ProjectNormalizationError.
Project normalizeProject(const Json& document);

Json projectToJson(const Project& project);
// Compact UTF-8 JSON text, fields in schema order, non-ASCII written as is.
std::string serializeProject(const Project& project);

}  // namespace brelmora

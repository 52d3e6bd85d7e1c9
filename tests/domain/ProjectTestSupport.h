#pragma once

#include "domain/project/ProjectErrors.h"
#include "domain/project/ProjectJson.h"
#include "support/QtPrinters.h"
#include "support/SyntheticProject.h"

#include <gtest/gtest.h>

#include <optional>

namespace brelmora::testing {

// Only the required top-level fields.
inline Json minimalDocument() {
  return {{"schemaVersion", 1},
          {"id", "p1"},
          {"name", "Quán"},
          {"city", "HANOI"},
          {"journey", "NO_SHOP_YET"},
          {"lifecycleState", "IDEA"},
          {"createdAt", "2026-10-09T07:40:48.688Z"},
          {"updatedAt", "2026-10-09T07:40:48.688Z"}};
}

// Every list holds one fully populated element.
inline Json oneOfEachDocument() {
  return syntheticProject({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
}

// The issues of a document that fails validation; nullopt when it is valid.
inline std::optional<QList<ValidationIssue>> issuesOf(const Json& document) {
  try {
    parseProject(document);
    return std::nullopt;
  } catch (const ProjectValidationError& e) {
    EXPECT_EQ(e.message(), QStringLiteral("Project data failed validation"));
    return e.issues();
  }
}

inline QString describe(const QList<ValidationIssue>& issues) {
  QString text;
  for (const ValidationIssue& issue : issues) {
    text += issue.pathText() + u' ' + issue.code + u' ' + issue.message + u'\n';
  }
  return text;
}

}  // namespace brelmora::testing

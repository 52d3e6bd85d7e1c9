/*
 * Builds the messages of the project error types and the text form of an issue path. The
 * schema-version message formats the found version with wholeNumberText, so very large versions
 * stay readable.
 */
#include "domain/project/ProjectErrors.h"

#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// Whole numbers as JavaScript prints them: plain digits below 1e21, exponent form above.
QString wholeNumberText(double n) {
  // Example: 3.0 gives "3"; from 1e21 upwards to_chars gives its shortest form, such as "1e+21".
  if (std::fabs(n) < 1e21) return QString::number(n, 'f', 0);
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
  return QString::fromLatin1(buffer, result.ptr - buffer);
}

}  // namespace

// Index elements print as decimal numbers, and the separator is added before every element except
// the first, so an empty path gives empty text.
QString ValidationIssue::pathText() const {
  QString text;
  for (const IssuePathElement& element : path) {
    if (!text.isEmpty()) text += u'/';
    if (const auto* name = std::get_if<QString>(&element)) {
      text += *name;
    } else {
      text += QString::number(std::get<qsizetype>(element));
    }
  }
  return text;
}

// message_ is declared before what_ and so is initialised first; what_ therefore copies the
// moved-in text, not an empty string.
IssueListError::IssueListError(QString message, QList<ValidationIssue> issues)
    : message_(std::move(message)), issues_(std::move(issues)), what_(message_.toStdString()) {}

// Same order rule: message_ is built before what_ copies it.
UnsupportedSchemaVersionError::UnsupportedSchemaVersionError(double foundVersion,
                                                             int supportedVersion)
    : foundVersion_(foundVersion),
      supportedVersion_(supportedVersion),
      message_(u"Project schema version "_s + wholeNumberText(foundVersion) +
               u" is newer than supported version "_s + QString::number(supportedVersion)),
      what_(message_.toStdString()) {}

ProjectNormalizationError::ProjectNormalizationError(QList<ValidationIssue> issues)
    : IssueListError(u"Project data could not be normalised"_s, std::move(issues)) {}

}  // namespace brelmora

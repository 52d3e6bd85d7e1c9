#pragma once

#include <QList>
#include <QString>

#include <exception>
#include <string>
#include <variant>

namespace brelmora {

// One step of an issue's path: a field name or a list index.
using IssuePathElement = std::variant<QString, qsizetype>;

struct ValidationIssue {
  QList<IssuePathElement> path;
  QString code;
  QString message;

  // The path's components joined by "/", as "ingredients/3/id".
  QString pathText() const;
  bool operator==(const ValidationIssue&) const = default;
};

// A failure that carries a list of validation issues.
class IssueListError : public std::exception {
 public:
  IssueListError(QString message, QList<ValidationIssue> issues);
  const QString& message() const { return message_; }
  const QList<ValidationIssue>& issues() const { return issues_; }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  QString message_;
  QList<ValidationIssue> issues_;
  std::string what_;
};

// Raised by parseProject for a document that is not a valid project.
class ProjectValidationError : public IssueListError {
 public:
  explicit ProjectValidationError(QString message, QList<ValidationIssue> issues = {})
      : IssueListError(std::move(message), std::move(issues)) {}
};

// Raised by parseProject for a document written by a newer version of the application.
class UnsupportedSchemaVersionError : public std::exception {
 public:
  UnsupportedSchemaVersionError(double foundVersion, int supportedVersion);
  const QString& message() const { return message_; }
  // A double, because the document may carry any whole number, however large.
  double foundVersion() const { return foundVersion_; }
  int supportedVersion() const { return supportedVersion_; }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  double foundVersion_;
  int supportedVersion_;
  QString message_;
  std::string what_;
};

// The plain failure of normalizeProject; deliberately not a ProjectValidationError.
class ProjectNormalizationError : public IssueListError {
 public:
  explicit ProjectNormalizationError(QList<ValidationIssue> issues);
};

}  // namespace brelmora

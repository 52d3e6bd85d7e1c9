#pragma once

#include <QString>

#include <cstddef>
#include <exception>
#include <string>

namespace brelmora {

// Base of the project store's own errors; messages are English diagnostics, never shown.
class StoreError : public std::exception {
 public:
  explicit StoreError(QString message)
      : message_(std::move(message)), what_(message_.toStdString()) {}
  const QString& message() const { return message_; }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  QString message_;
  std::string what_;
};

class ProjectNotFoundError : public StoreError {
 public:
  explicit ProjectNotFoundError(const QString& projectId)
      : StoreError(QStringLiteral("Project %1 not found").arg(projectId)), projectId_(projectId) {}
  const QString& projectId() const { return projectId_; }

 private:
  QString projectId_;
};

class ProjectAlreadyExistsError : public StoreError {
 public:
  explicit ProjectAlreadyExistsError(const QString& projectId)
      : StoreError(QStringLiteral("Project %1 already exists").arg(projectId)),
        projectId_(projectId) {}
  const QString& projectId() const { return projectId_; }

 private:
  QString projectId_;
};

// A stored record that cannot be used; `cause` is the underlying failure.
class StorageError : public StoreError {
 public:
  enum class Kind { CorruptRecord };

  StorageError(Kind kind, const QString& recordId, std::exception_ptr cause)
      : StoreError(QStringLiteral("Stored project %1 is unreadable").arg(recordId)),
        kind_(kind),
        recordId_(recordId),
        cause_(std::move(cause)) {}

  Kind kind() const { return kind_; }
  // "CORRUPT_RECORD"
  QString kindCode() const { return QStringLiteral("CORRUPT_RECORD"); }
  const QString& recordId() const { return recordId_; }
  const std::exception_ptr& cause() const { return cause_; }

 private:
  Kind kind_;
  QString recordId_;
  std::exception_ptr cause_;
};

// updateProject was asked for while no project is current.
class NoCurrentProjectError : public StoreError {
 public:
  NoCurrentProjectError() : StoreError(QStringLiteral("No current project")) {}
};

// An edit made on one project reached the save queue after another project became current; it
// is refused so that it never lands in the wrong project.
class ProjectSwitchedError : public StoreError {
 public:
  explicit ProjectSwitchedError(const QString& projectId)
      : StoreError(QStringLiteral("Project %1 is no longer current").arg(projectId)) {}
};

// A document too large to be read back was refused before it was written.
class ProjectTooLargeError : public StoreError {
 public:
  ProjectTooLargeError(const QString& projectId, std::size_t bytes)
      : StoreError(QStringLiteral("Project %1 is %2 bytes of JSON, more than can be read back")
                       .arg(projectId)
                       .arg(bytes)) {}
};

}  // namespace brelmora

#pragma once

#include "storage/HostApi.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace brelmora {

// The user interface's form of a failed vault command: the host's code and Vietnamese sentence.
class VaultError : public std::runtime_error {
 public:
  VaultError(QString code, QString message)
      : std::runtime_error(message.toStdString()),
        code_(std::move(code)),
        message_(std::move(message)) {}
  const QString& code() const { return code_; }
  const QString& message() const { return message_; }

 private:
  QString code_;
  QString message_;
};

struct VaultStoredFile {
  QString storedName;
  QString originalName;
  qint64 sizeBytes = 0;
};

// The vault's host commands for the user interface. Each call waits for its command, so callers
// run it off the user-interface thread; every failure is a VaultError.
class VaultClient {
 public:
  explicit VaultClient(HostChannel& channel) : channel_(channel) {}

  VaultStoredFile addFromPath(const QString& projectId, const QString& category,
                              const QString& sourcePath);
  VaultStoredFile write(const QString& projectId, const QString& category, const QString& name,
                        const QByteArray& bytes);
  QByteArray read(const QString& projectId, const QString& category, const QString& storedName);
  bool exists(const QString& projectId, const QString& category, const QString& storedName);
  void remove(const QString& projectId, const QString& category, const QString& storedName);
  void removeProject(const QString& projectId);
  void open(const QString& projectId, const QString& category, const QString& storedName);
  void reveal(const QString& projectId, const QString& category, const QString& storedName);

 private:
  HostValue run(const QString& command, HostRequest request);
  HostValue runOnFile(const QString& command, const QString& projectId, const QString& category,
                      const QString& storedName);

  HostChannel& channel_;
};

}  // namespace brelmora

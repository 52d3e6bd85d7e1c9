#pragma once

#include <QByteArray>
#include <QFuture>
#include <QMap>
#include <QString>

#include "domain/Json.h"

#include <exception>
#include <optional>
#include <string>
#include <variant>

namespace brelmora {

// The error every host command answers with when it fails: an upper-case code and a complete
// Vietnamese sentence for the user.
class HostError : public std::exception {
 public:
  HostError(QString code, QString message)
      : code_(std::move(code)), message_(std::move(message)), what_(message_.toStdString()) {}

  const QString& code() const { return code_; }
  const QString& message() const { return message_; }
  const char* what() const noexcept override { return what_.c_str(); }

  bool operator==(const HostError& other) const {
    return code_ == other.code_ && message_ == other.message_;
  }

 private:
  QString code_;
  QString message_;
  std::string what_;
};

// Codes and sentences shared by several host commands.
namespace host_codes {
inline constexpr auto kBadRequest = "BAD_REQUEST";
inline constexpr auto kNoDataDir = "NO_DATA_DIR";
inline constexpr auto kNotFound = "NOT_FOUND";
inline constexpr auto kPermissionDenied = "PERMISSION_DENIED";
inline constexpr auto kIoError = "IO_ERROR";
}  // namespace host_codes

// One command invocation: a structured argument object, or a raw byte body with request headers.
struct HostRequest {
  Json args = Json::object();
  std::optional<QByteArray> body;
  // Header names are matched case-insensitively; values are the raw header bytes.
  QMap<QByteArray, QByteArray> headers;

  void setHeader(const QByteArray& name, const QByteArray& value) {
    headers.insert(name.toLower(), value);
  }
  std::optional<QByteArray> header(const QByteArray& name) const {
    auto it = headers.constFind(name.toLower());
    if (it == headers.cend()) return std::nullopt;
    return *it;
  }
};

// A command's result: nothing, a boolean, raw file bytes (never text-encoded) or a JSON value.
using HostValue = std::variant<std::monostate, bool, QByteArray, Json>;

// The channel through which the user interface calls the host. Commands run off the caller's
// thread, one at a time in request order; a failure arrives as a HostError in the future.
class HostChannel {
 public:
  virtual ~HostChannel() = default;
  virtual QFuture<HostValue> invoke(const QString& command, HostRequest request) = 0;
};

}  // namespace brelmora

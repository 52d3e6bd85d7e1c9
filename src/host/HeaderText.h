#pragma once

#include "storage/HostApi.h"

#include <QByteArray>
#include <QString>

namespace brelmora {

// Reads a percent-encoded UTF-8 request header as text. Throws HostError BAD_REQUEST
// "Thiếu thông tin yêu cầu." when the header is absent or holds a byte other than tab and
// visible ASCII, or a control character other than tab once decoded, and "Thông tin yêu cầu
// không hợp lệ." when the decoded bytes are not UTF-8.
QString readHeaderText(const HostRequest& request, const QByteArray& name);

// Percent-decodes: "%" and two hex digits become that byte; anything else stays as it is.
QByteArray percentDecode(const QByteArray& value);

// Encodes text for a request header so that readHeaderText reads it back unchanged; text with
// a control character other than tab is refused there, so callers leave such characters out.
QByteArray encodeHeaderText(const QString& text);

}  // namespace brelmora

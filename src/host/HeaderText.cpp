#include "host/HeaderText.h"

#include <QStringDecoder>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

HostError badRequest(const QString& message) {
  return HostError(QString::fromLatin1(host_codes::kBadRequest), message);
}

}  // namespace

QByteArray percentDecode(const QByteArray& value) {
  QByteArray out;
  out.reserve(value.size());
  for (qsizetype i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '%' && i + 2 < value.size()) {
      const int hi = hexValue(value[i + 1]);
      const int lo = hexValue(value[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out.append(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    out.append(c);
  }
  return out;
}

QString readHeaderText(const HostRequest& request, const QByteArray& name) {
  const std::optional<QByteArray> raw = request.header(name);
  if (!raw) throw badRequest(u"Thiếu thông tin yêu cầu."_s);
  for (const char c : *raw) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte != '\t' && (byte < 32 || byte > 126)) throw badRequest(u"Thiếu thông tin yêu cầu."_s);
  }
  const QByteArray decoded = percentDecode(*raw);
  // A control character is refused encoded as it is refused raw.
  for (const char c : decoded) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte != '\t' && (byte < 32 || byte == 127)) throw badRequest(u"Thiếu thông tin yêu cầu."_s);
  }
  // The text comes back exactly, a leading byte-order mark included.
  QStringDecoder toUtf16(QStringDecoder::Utf8,
                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  QString text = toUtf16.decode(decoded);
  if (toUtf16.hasError()) throw badRequest(u"Thông tin yêu cầu không hợp lệ."_s);
  return text;
}

QByteArray encodeHeaderText(const QString& text) {
  return QUrl::toPercentEncoding(text);
}

}  // namespace brelmora

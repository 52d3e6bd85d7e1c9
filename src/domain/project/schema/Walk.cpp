/*
 * Supports the schema walkers in three parts. Ctx records validation issues, each tagged with the
 * path of field names and indexes pushed while descending. TextSink builds compact JSON text. The
 * free helpers convert Qt's UTF-16 text to UTF-8, trim text, and check date and timestamp strings.
 * TextSink::number and numberJson share one whole-number rule, and TextSink::string and utf8Text
 * share one UTF-16 to UTF-8 conversion, so the written text and the Json values agree.
 */
#include "domain/project/schema/Walk.h"

#include <charconv>
#include <cmath>

namespace brelmora::schema {

// Turns the current path into the issue's path: an index step (index >= 0) becomes a number and
// any other step its name, copied into a QString here so the issue keeps it after the step is
// popped.
void Ctx::fail(QString code, QString message) {
  ValidationIssue issue;
  issue.path.reserve(qsizetype(path_.size()));
  for (const Step& step : path_) {
    if (step.index >= 0) {
      issue.path.append(step.index);
    } else {
      issue.path.append(QString::fromUtf8(step.name.data(), qsizetype(step.name.size())));
    }
  }
  issue.code = std::move(code);
  issue.message = std::move(message);
  issues_.append(std::move(issue));
}

namespace {

constexpr double kExactLimit = 9007199254740992.0;  // 2^53

bool isExactWhole(double value) {
  return std::isfinite(value) && std::floor(value) == value && std::fabs(value) < kExactLimit;
}

// appendText only calls this for code points of 0x80 and above, so there is no one-byte branch;
// U+00E9 gives C3 A9.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x800) {
    out.push_back(char(0xC0 | (c >> 6)));
    out.push_back(char(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(char(0xE0 | (c >> 12)));
    out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(char(0x80 | (c & 0x3F)));
  } else {
    out.push_back(char(0xF0 | (c >> 18)));
    out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(char(0x80 | (c & 0x3F)));
  }
}

bool isTrimSpace(char16_t c) {
  return QChar::isSpace(c) || c == 0xFEFF;
}

// Fails if the text is too short or a character is not a digit, and value may be partly written
// then; counts here are at most 4, so value cannot overflow.
bool digits(std::string_view text, std::size_t from, std::size_t count, int& value) {
  if (from + count > text.size()) return false;
  value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

bool isLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// YYYY-MM-DD at the start of the text, a real calendar date.
bool datePart(std::string_view text) {
  int year = 0;
  int month = 0;
  int day = 0;
  // The first digits call proves four characters, and the size check before text[4] keeps all
  // later indexing inside the first ten.
  if (!digits(text, 0, 4, year) || text.size() < 10 || text[4] != '-' ||
      !digits(text, 5, 2, month) || text[7] != '-' || !digits(text, 8, 2, day)) {
    return false;
  }
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12 || day < 1) return false;
  // Month is range-checked first, so the index is 0 to 11; 2024-02-29 passes with limit 29,
  // 2023-02-29 fails with limit 28.
  const int limit = month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
  return day <= limit;
}

}  // namespace

void TextSink::integer(qint64 value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

void TextSink::number(double value) {
  // 3.0 and -0.0 are written as 3 and 0.
  if (isExactWhole(value)) {
    integer(qint64(value));
    return;
  }
  // The JSON library's own shortest round-trip form, so that the text and projectToJson(...)
  // .dump() agree to the byte.
  char buffer[64];
  const char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, std::size_t(end - buffer));
}

namespace {

// UTF-16 to UTF-8; with escape set, also the JSON escapes of a string's body.
void appendText(std::string& out, QStringView text, bool escape) {
  static constexpr char kHex[] = "0123456789abcdef";
  const char16_t* data = text.utf16();
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size; ++i) {
    const char16_t c = data[i];
    if (c < 0x80) {
      // Printable ASCII other than quote and backslash goes out as is, and with escape unset every
      // ASCII character does; 0x7F is never escaped.
      if (!escape || (c >= 0x20 && c != u'"' && c != u'\\')) {
        out.push_back(char(c));
        continue;
      }
      switch (c) {
        case u'"':
          out.append("\\\"");
          break;
        case u'\\':
          out.append("\\\\");
          break;
        case u'\b':
          out.append("\\b");
          break;
        case u'\f':
          out.append("\\f");
          break;
        case u'\n':
          out.append("\\n");
          break;
        case u'\r':
          out.append("\\r");
          break;
        case u'\t':
          out.append("\\t");
          break;
        default:
          out.append("\\u00");
          out.push_back(kHex[c >> 4]);
          out.push_back(kHex[c & 0xF]);
      }
    } else if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(data[i + 1])) {
      appendUtf8(out, QChar::surrogateToUcs4(c, data[i + 1]));
      ++i;
    } else if (QChar::isSurrogate(c)) {
      appendUtf8(out, 0xFFFD);  // a lone surrogate cannot be written as UTF-8
    } else {
      appendUtf8(out, c);
    }
  }
}

}  // namespace

void TextSink::string(QStringView text) {
  out.push_back('"');
  appendText(out, text, true);
  out.push_back('"');
}

Json numberJson(double value) {
  // Same rule as TextSink::number, so 3.0 becomes the integer 3 in both forms.
  if (isExactWhole(value)) return Json(qint64(value));
  return Json(value);
}

std::string utf8Text(QStringView text) {
  std::string utf8;
  utf8.reserve(std::size_t(text.size()));
  appendText(utf8, text, false);
  return utf8;
}

Json textJson(const QString& text) {
  return Json(utf8Text(text));
}

QString textFromJson(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

QString trimText(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && isTrimSpace(text[begin].unicode()))
    ++begin;
  while (end > begin && isTrimSpace(text[end - 1].unicode()))
    --end;
  // With nothing to trim, empty text included, the original string is returned.
  if (begin == 0 && end == text.size()) return text;
  return text.sliced(begin, end - begin);
}

bool isCalendarDate(std::string_view text) {
  return text.size() == 10 && datePart(text);
}

bool isTimestamp(std::string_view text) {
  int value = 0;
  // Accepts YYYY-MM-DDTHH:MM:SS, an optional fraction of one or more digits, then Z or a ±HH:MM
  // offset; the size check makes text[19] readable. '2024-05-01T08:30:00.5+07:00' ends its
  // fraction at i = 21 and must be 27 long.
  if (!datePart(text) || text.size() < 20 || text[10] != 'T') return false;
  if (!digits(text, 11, 2, value) || value > 23 || text[13] != ':') return false;
  if (!digits(text, 14, 2, value) || value > 59 || text[16] != ':') return false;
  if (!digits(text, 17, 2, value) || value > 59) return false;
  std::size_t i = 19;
  if (text[i] == '.') {
    const std::size_t start = ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
      ++i;
    if (i == start) return false;
  }
  // A timestamp without a zone is rejected.
  if (i >= text.size()) return false;
  if (text[i] == 'Z') return i + 1 == text.size();
  if (text[i] != '+' && text[i] != '-') return false;
  if (text.size() != i + 6 || text[i + 3] != ':') return false;
  int hours = 0;
  int minutes = 0;
  return digits(text, i + 1, 2, hours) && hours <= 23 && digits(text, i + 4, 2, minutes) &&
         minutes <= 59;
}

}  // namespace brelmora::schema

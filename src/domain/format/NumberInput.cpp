#include "domain/format/NumberInput.h"

#include <QList>

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// JavaScript's \s, which includes no-break spaces, plus the byte-order mark it also counts.
bool isWhiteSpace(QChar c) {
  return c.isSpace() || c == QChar(0xFEFF);
}

bool isAsciiDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

bool isSeparator(QChar c) {
  return c == u'.' || c == u',';
}

NumberInput message(QString text) {
  return NumberInput{std::nullopt, std::move(text)};
}

// Plain digits, or 1-3 digits followed by groups of exactly three.
bool isIntegerPart(const QList<QString>& groups, qsizetype count) {
  if (count == 1) {
    return true;
  }
  if (groups[0].size() > 3) {
    return false;
  }
  for (qsizetype i = 1; i < count; ++i) {
    if (groups[i].size() != 3) {
      return false;
    }
  }
  return true;
}

// Correctly rounded like JavaScript's Number(); an overlong digit run that would overflow to
// Infinity gives the largest finite double, which every range check then refuses.
double toDouble(const std::string& ascii) {
  double result = 0.0;
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), result);
  if (error == std::errc::result_out_of_range) {
    return std::numeric_limits<double>::max();
  }
  return result;
}

}  // namespace

NumberInput parseNumberInput(const QString& text, bool decimal, bool signedMode) {
  QString compact;
  compact.reserve(text.size());
  for (const QChar c : text) {
    if (!isWhiteSpace(c)) {
      compact += c;
    }
  }
  if (compact.isEmpty()) {
    return {};
  }

  bool negative = false;
  if (signedMode && compact.startsWith(u'-')) {
    negative = true;
    compact.remove(0, 1);
  }

  // A signed field takes negative numbers, so its message must not say "non-negative".
  const QString notANumber = signedMode ? u"Chỉ nhập số, ví dụ -10 hoặc 25"_s
                                        : u"Chỉ nhập số không âm, ví dụ 25.000.000"_s;
  if (compact.isEmpty() || !isAsciiDigit(compact.front())) {
    return message(notANumber);
  }
  for (const QChar c : compact) {
    if (!isAsciiDigit(c) && !isSeparator(c)) {
      return message(notANumber);
    }
  }

  // Digit groups between separators; an empty group means two separators in a row or one at
  // the end, which no accepted form has.
  QList<QString> groups;
  QString current;
  for (const QChar c : compact) {
    if (isSeparator(c)) {
      groups.append(current);
      current.clear();
    } else {
      current += c;
    }
  }
  groups.append(current);
  const QString badFormat = u"Số chưa đúng định dạng"_s;
  for (const QString& group : groups) {
    if (group.isEmpty()) {
      return message(badFormat);
    }
  }

  std::string ascii;
  const qsizetype count = groups.size();
  // Whole numbers are tried first, so "1.500" and "1,500" are 1500 in decimal mode as well.
  if (isIntegerPart(groups, count)) {
    for (const QString& group : groups) {
      ascii += group.toStdString();
    }
  } else if (decimal && count >= 2 && groups.back().size() <= 2 &&
             isIntegerPart(groups, count - 1)) {
    for (qsizetype i = 0; i < count - 1; ++i) {
      ascii += groups[i].toStdString();
    }
    ascii += '.';
    ascii += groups.back().toStdString();
  } else {
    return message(badFormat);
  }

  const double magnitude = toDouble(ascii);
  // "-0" reads as 0: a negative zero would be stored and shown as "-0".
  return NumberInput{negative && magnitude != 0.0 ? -magnitude : magnitude, QString()};
}

}  // namespace brelmora

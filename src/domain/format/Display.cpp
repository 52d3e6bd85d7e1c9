#include "domain/format/Display.h"

#include <QDateTime>

#include <charconv>
#include <cmath>
#include <string>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

constexpr int kMaxFractionDigits = 3;

// Adds one unit in the last place of a string of decimal digits; may grow it by one digit.
void incrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

QString groupThousands(const std::string& integerDigits) {
  QString grouped;
  const auto length = static_cast<int>(integerDigits.size());
  for (int i = 0; i < length; ++i) {
    if (i > 0 && (length - i) % 3 == 0) {
      grouped += u'.';
    }
    grouped += QLatin1Char(integerDigits[static_cast<std::size_t>(i)]);
  }
  return grouped;
}

bool isAsciiDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// Keeps at most three fraction digits of an ISO timestamp, as a JavaScript Date does;
// Qt would round 59.9999 up into the next minute.
QString truncateSecondFraction(const QString& text) {
  constexpr qsizetype kFractionStart = 20;  // after "YYYY-MM-DDTHH:MM:SS."
  if (text.size() <= kFractionStart + 3 || text.at(kFractionStart - 1) != u'.') {
    return text;
  }
  qsizetype end = kFractionStart;
  while (end < text.size() && isAsciiDigit(text.at(end))) {
    ++end;
  }
  if (end - kFractionStart <= 3) {
    return text;
  }
  return text.left(kFractionStart + 3) + text.mid(end);
}

}  // namespace

QString formatNumber(double value) {
  if (std::isnan(value)) {
    return u"NaN"_s;
  }
  if (std::isinf(value)) {
    return value < 0 ? u"-∞"_s : u"∞"_s;
  }
  // Round the shortest decimal text that reads back as this double (what a person would write),
  // not its binary expansion: 1.0005 shows as 1,001, the way the platform's number formatter does.
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                     std::chars_format::scientific);
  const std::string scientific(buffer, written.ptr);
  const auto exponentAt = scientific.find('e');
  std::string significand = scientific.substr(0, exponentAt);
  if (significand.size() > 1) {
    significand.erase(1, 1);  // drop the decimal point after the first digit
  }
  const int integerDigitCount = std::stoi(scientific.substr(exponentAt + 1)) + 1;

  std::string integerPart;
  std::string fraction;
  const auto significandLength = static_cast<int>(significand.size());
  if (integerDigitCount <= 0) {
    integerPart = "0";
    fraction = std::string(static_cast<std::size_t>(-integerDigitCount), '0') + significand;
  } else if (integerDigitCount >= significandLength) {
    integerPart = significand +
                  std::string(static_cast<std::size_t>(integerDigitCount - significandLength), '0');
  } else {
    integerPart = significand.substr(0, static_cast<std::size_t>(integerDigitCount));
    fraction = significand.substr(static_cast<std::size_t>(integerDigitCount));
  }

  if (fraction.size() > kMaxFractionDigits) {
    const bool roundUp = fraction[kMaxFractionDigits] >= '5';
    fraction.resize(kMaxFractionDigits);
    if (roundUp) {
      std::string digits = integerPart + fraction;
      incrementDigits(digits);
      integerPart = digits.substr(0, digits.size() - kMaxFractionDigits);
      fraction = digits.substr(digits.size() - kMaxFractionDigits);
    }
  }
  while (!fraction.empty() && fraction.back() == '0') {
    fraction.pop_back();
  }

  // A value that rounds to zero shows as "0", never "-0".
  const bool isZero = integerPart.find_first_not_of('0') == std::string::npos && fraction.empty();
  QString text = (value < 0 && !isZero) ? u"-"_s : QString();
  text += groupThousands(integerPart);
  if (!fraction.empty()) {
    text += u',' + QString::fromLatin1(fraction);
  }
  return text;
}

QString formatVnd(std::optional<double> amount) {
  if (!amount) {
    return u"Chưa biết"_s;
  }
  return formatNumber(*amount) + u" đ"_s;
}

QString formatQuantity(std::optional<double> quantity, const std::optional<QString>& unit) {
  if (!quantity) {
    return u"Chưa biết"_s;
  }
  if (!unit || unit->isEmpty()) {
    return formatNumber(*quantity);
  }
  return formatNumber(*quantity) + u' ' + *unit;
}

QString formatDate(const std::optional<QString>& isoDate) {
  if (!isoDate || isoDate->isEmpty()) {
    return u"Chưa có"_s;
  }
  const QString& text = *isoDate;
  // Only the shape is checked: a stored date was validated already, and a display must not
  // invent a date out of text it cannot read.
  static constexpr char16_t kShape[] = u"0000-00-00";
  if (text.size() < 10) {
    return text;
  }
  for (qsizetype i = 0; i < 10; ++i) {
    const bool wantDigit = kShape[i] == u'0';
    if (wantDigit ? !isAsciiDigit(text.at(i)) : text.at(i) != u'-') {
      return text;
    }
  }
  return text.mid(8, 2) + u'/' + text.mid(5, 2) + u'/' + text.left(4);
}

QString formatTimestamp(const std::optional<QString>& isoTimestamp) {
  if (!isoTimestamp || isoTimestamp->isEmpty()) {
    return u"Chưa có"_s;
  }
  const QDateTime instant =
      QDateTime::fromString(truncateSecondFraction(*isoTimestamp), Qt::ISODateWithMs);
  if (!instant.isValid()) {
    return *isoTimestamp;
  }
  return instant.toLocalTime().toString(u"HH:mm dd/MM/yyyy"_s);
}

QString numberFieldText(std::optional<double> value) {
  return value ? formatNumber(*value) : QString();
}

}  // namespace brelmora

#include "domain/format/NumberInput.h"

#include "domain/Numeric.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

using namespace Qt::StringLiterals;

namespace brelmora {
namespace {

const QString kNotANumber = u"Chỉ nhập số không âm, ví dụ 25.000.000"_s;
// A signed field must not ask for non-negative numbers.
const QString kNotASignedNumber = u"Chỉ nhập số, ví dụ -10 hoặc 25"_s;
const QString kBadFormat = u"Số chưa đúng định dạng"_s;

struct Null {};
// What a case expects: nothing typed, a number, or a message.
using Expected = std::variant<Null, double, QString>;

struct Case {
  QString text;
  Expected whole;    // decimal mode off
  Expected decimal;  // decimal mode on
};

void expectResult(const NumberInput& result, const Expected& expected, const QString& text,
                  const char* mode) {
  const std::string what = "text \"" + text.toStdString() + "\" " + mode;
  if (std::holds_alternative<Null>(expected)) {
    EXPECT_TRUE(result.isNull()) << what << " error " << result.error.toStdString();
  } else if (const double* number = std::get_if<double>(&expected)) {
    ASSERT_TRUE(result.value.has_value()) << what << " error " << result.error.toStdString();
    EXPECT_EQ(*result.value, *number) << what;
    EXPECT_FALSE(result.isError()) << what;
  } else {
    EXPECT_FALSE(result.value.has_value()) << what;
    EXPECT_EQ(result.error, std::get<QString>(expected)) << what;
  }
}

void runCases(std::initializer_list<Case> cases, bool signedMode) {
  for (const auto& c : cases) {
    expectResult(parseNumberInput(c.text, false, signedMode), c.whole, c.text,
                 signedMode ? "signed whole" : "whole");
    expectResult(parseNumberInput(c.text, true, signedMode), c.decimal, c.text,
                 signedMode ? "signed decimal" : "decimal");
  }
}

TEST(NumberInputTest, ReadsTypedNumbersInBothModes) {
  runCases(
      {
          // White space of every kind is ignored, no-break spaces included.
          {u""_s, Null{}, Null{}},
          {u"   "_s, Null{}, Null{}},
          {u"\u00A0\u202F\u2007\t\n"_s, Null{}, Null{}},
          {u"25 000 000"_s, 25000000.0, 25000000.0},
          {u"25\u00A0000\u202F000"_s, 25000000.0, 25000000.0},
          {u" 25.000.000\u2007"_s, 25000000.0, 25000000.0},
          {u"0"_s, 0.0, 0.0},
          {u"007"_s, 7.0, 7.0},
          {u"1234567"_s, 1234567.0, 1234567.0},
          // A separator before exactly three digits groups thousands, in both modes.
          {u"1,500"_s, 1500.0, 1500.0},
          {u"1.500"_s, 1500.0, 1500.0},
          {u"1.234,567"_s, 1234567.0, 1234567.0},
          // One or two digits after the last separator are decimals, only in decimal mode.
          {u"1,5"_s, kBadFormat, 1.5},
          {u"2.25"_s, kBadFormat, 2.25},
          {u"1,50"_s, kBadFormat, 1.5},
          {u"12.345,5"_s, kBadFormat, 12345.5},
          {u"1,000.25"_s, kBadFormat, 1000.25},
          {u"1234,5"_s, kBadFormat, 1234.5},
          // Malformed groupings.
          {u"1.2345"_s, kBadFormat, kBadFormat},
          {u"1234,567"_s, kBadFormat, kBadFormat},
          {u"12.34.567"_s, kBadFormat, kBadFormat},
          {u"1,5,5"_s, kBadFormat, kBadFormat},
          {u"1..5"_s, kBadFormat, kBadFormat},
          {u"1,"_s, kBadFormat, kBadFormat},
          {u"1.000,"_s, kBadFormat, kBadFormat},
          // Anything but digits and separators, or a start other than a digit.
          {u".5"_s, kNotANumber, kNotANumber},
          {u",5"_s, kNotANumber, kNotANumber},
          {u"abc"_s, kNotANumber, kNotANumber},
          {u"12a"_s, kNotANumber, kNotANumber},
          {u"1e5"_s, kNotANumber, kNotANumber},
          {u"-5"_s, kNotANumber, kNotANumber},
          {u"+5"_s, kNotANumber, kNotANumber},
          {u"٣"_s, kNotANumber, kNotANumber},  // a non-Latin digit
      },
      false);
}

TEST(NumberInputTest, SignedModeTakesOneLeadingMinus) {
  runCases(
      {
          {u"-15.000"_s, -15000.0, -15000.0},
          {u"- 2,5"_s, kBadFormat, -2.5},
          {u"-1,500"_s, -1500.0, -1500.0},
          {u"15"_s, 15.0, 15.0},
          {u""_s, Null{}, Null{}},
          {u"-"_s, kNotASignedNumber, kNotASignedNumber},
          {u"--5"_s, kNotASignedNumber, kNotASignedNumber},
          {u"5-"_s, kNotASignedNumber, kNotASignedNumber},
          {u"-.5"_s, kNotASignedNumber, kNotASignedNumber},
          {u"-năm"_s, kNotASignedNumber, kNotASignedNumber},
          {u"-1.2345"_s, kBadFormat, kBadFormat},
      },
      true);
  const NumberInput zero = parseNumberInput(u"-0"_s, false, true);
  ASSERT_TRUE(zero.value.has_value());
  EXPECT_FALSE(std::signbit(*zero.value));  // would be stored and shown as "-0"
}

TEST(NumberInputTest, HugeDigitRunsStayFinite) {
  const QString digits(400, u'9');
  for (const QString& text : {digits, QString(digits + u",5"_s), QString(u"-"_s + digits)}) {
    const NumberInput result = parseNumberInput(text, true, true);
    ASSERT_TRUE(result.value.has_value()) << result.error.toStdString();
    EXPECT_TRUE(std::isfinite(*result.value));
    EXPECT_GT(std::fabs(*result.value), kMaxSafeInteger);
  }
  // Just past the exact range, the value is the nearest double, which is no safe integer.
  const NumberInput beyond = parseNumberInput(u"9.007.199.254.740.993"_s, false);
  ASSERT_TRUE(beyond.value.has_value());
  EXPECT_EQ(*beyond.value, 9007199254740992.0);
  EXPECT_FALSE(isSafeInteger(*beyond.value));
}

}  // namespace
}  // namespace brelmora

/*
 * Every rule type has the same read, write and toJson members, so Plain and Nullable can wrap any
 * of them. The constants and builders at the end name the field kinds of the document. A read
 * reports at most one issue per value and writes to its output only on success. A field that fails
 * to read therefore keeps its earlier value while the Ctx collects the issue. The absent and null
 * policy of each field is fixed at compile time by required, defaulted or nullable.
 */
#pragma once

#include "domain/project/Codes.h"
#include "domain/project/KeyedMap.h"
#include "domain/project/schema/Walk.h"

#include <QList>
#include <QString>

#include <cmath>
#include <limits>
#include <optional>

// Value rules of the document's fields. Each rule reads one non-null JSON value (reporting
// issues at the current path), writes it as compact text and as a JSON value. The wrappers
// below add what absence and null mean for a field.
namespace brelmora::schema {

using namespace Qt::StringLiterals;

// This is the largest integer a double holds exactly; integer rules use it as their default
// maximum.
inline constexpr qint64 kMaxSafeInteger = 9007199254740991;  // 2^53 - 1
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

QString describeLength(qsizetype min, qsizetype max);
QString describeRange(double min, bool minOpen, double max, bool maxOpen);

struct TextRule {
  using Value = QString;
  qsizetype min = 0;
  qsizetype max = -1;  // no limit
  bool trim = false;

  // Lengths are counted in QString units after trimming, so with min 1 and max 2, "  ab  " reads
  // as "ab".
  bool read(const Json& j, Value& out, Ctx& ctx) const {
    const auto* text = j.get_ptr<const Json::string_t*>();
    if (!text) {
      ctx.fail(u"INVALID_TYPE"_s, u"Expected a text"_s);
      return false;
    }
    Value value = textFromJson(*text);
    if (trim) value = trimText(value);
    // Below min gives TOO_SHORT; otherwise the text was over max and gives TOO_LONG.
    if (value.size() < min || (max >= 0 && value.size() > max)) {
      ctx.fail(value.size() < min ? u"TOO_SHORT"_s : u"TOO_LONG"_s, describeLength(min, max));
      return false;
    }
    out = std::move(value);
    return true;
  }
  void write(const Value& v, TextSink& s) const { s.string(v); }
  Json toJson(const Value& v) const { return textJson(v); }
};

enum class IntCheck { Ok, NotNumber, NotFinite, NotInteger, OutOfRange };

// Reads a whole number, given as an integer or as a number with a zero fraction (1.0).
IntCheck readInteger(const Json& j, qint64 min, qint64 max, qint64& out);

template <class T>
struct IntRule {
  using Value = T;
  qint64 min = 0;
  // By default any whole number from 0 through 2^53 - 1 is accepted.
  qint64 max = kMaxSafeInteger;

  bool read(const Json& j, Value& out, Ctx& ctx) const {
    qint64 value = 0;
    switch (readInteger(j, min, max, value)) {
      case IntCheck::Ok:
        // The value is cast to T only after the min and max check, so the bounds decide whether it
        // fits T.
        out = T(value);
        return true;
      case IntCheck::NotNumber:
        ctx.fail(u"INVALID_TYPE"_s, u"Expected a number"_s);
        break;
      case IntCheck::NotFinite:
        ctx.fail(u"NOT_FINITE"_s, u"Expected a finite number"_s);
        break;
      case IntCheck::NotInteger:
        ctx.fail(u"NOT_INTEGER"_s, u"Expected a whole number"_s);
        break;
      case IntCheck::OutOfRange:
        // The bounds are closed. Example with the defaults: "Must be at least 0 and at most
        // 9007199254740991".
        ctx.fail(u"OUT_OF_RANGE"_s, describeRange(double(min), false, double(max), false));
        break;
    }
    return false;
  }
  void write(const Value& v, TextSink& s) const { s.integer(qint64(v)); }
  Json toJson(const Value& v) const { return Json(qint64(v)); }
};

struct NumRule {
  using Value = double;
  double min = 0;
  bool minOpen = false;  // true: the bound itself is excluded
  double max = kInfinity;
  bool maxOpen = false;

  bool read(const Json& j, Value& out, Ctx& ctx) const {
    double value = 0;
    if (j.is_number_float()) {
      value = *j.get_ptr<const Json::number_float_t*>();
    } else if (j.is_number_integer() && !j.is_number_unsigned()) {
      value = double(*j.get_ptr<const Json::number_integer_t*>());
    } else if (j.is_number_unsigned()) {
      value = double(*j.get_ptr<const Json::number_unsigned_t*>());
    } else {
      ctx.fail(u"INVALID_TYPE"_s, u"Expected a number"_s);
      return false;
    }
    if (!std::isfinite(value)) {
      ctx.fail(u"NOT_FINITE"_s, u"Expected a finite number"_s);
      return false;
    }
    // Example with an open min of 0: 0 is rejected and 0.001 is accepted.
    if (value < min || (minOpen && value == min) || value > max || (maxOpen && value == max)) {
      ctx.fail(u"OUT_OF_RANGE"_s, describeRange(min, minOpen, max, maxOpen));
      return false;
    }
    // -0.0 equals 0, so it is stored as +0.0 and written back as 0.
    out = value == 0 ? 0.0 : value;  // no negative zero
    return true;
  }
  void write(const Value& v, TextSink& s) const { s.number(v); }
  Json toJson(const Value& v) const { return numberJson(v); }
};

struct BoolRule {
  using Value = bool;
  bool read(const Json& j, Value& out, Ctx& ctx) const {
    if (!j.is_boolean()) {
      ctx.fail(u"INVALID_TYPE"_s, u"Expected true or false"_s);
      return false;
    }
    out = *j.get_ptr<const Json::boolean_t*>();
    return true;
  }
  void write(const Value& v, TextSink& s) const { s.boolean(v); }
  Json toJson(const Value& v) const { return Json(v); }
};

struct CodeRule {
  using Value = QString;
  // A function pointer rather than a stored list, which keeps the rule constexpr; the list is
  // fetched on every read.
  const CodeList& (*list)();

  bool read(const Json& j, Value& out, Ctx& ctx) const {
    const auto* text = j.get_ptr<const Json::string_t*>();
    const QString* code = text ? list().match(*text) : nullptr;
    if (!code) {
      ctx.fail(u"INVALID_CODE"_s, u"Expected one of the codes of the list"_s);
      return false;
    }
    // The stored value is the list's own QString for the matched code.
    out = *code;
    return true;
  }
  void write(const Value& v, TextSink& s) const { s.string(v); }
  Json toJson(const Value& v) const { return textJson(v); }
};

struct TimestampRule {
  using Value = QString;
  bool read(const Json& j, Value& out, Ctx& ctx) const {
    const auto* text = j.get_ptr<const Json::string_t*>();
    // A non-text value and malformed text both give the same INVALID_TIMESTAMP issue.
    if (!text || !isTimestamp(*text)) {
      ctx.fail(u"INVALID_TIMESTAMP"_s, u"Expected an ISO-8601 date and time with a zone"_s);
      return false;
    }
    out = QString::fromLatin1(text->data(), qsizetype(text->size()));
    return true;
  }
  void write(const Value& v, TextSink& s) const { s.string(v); }
  Json toJson(const Value& v) const { return textJson(v); }
};

struct DateRule {
  using Value = QString;
  bool read(const Json& j, Value& out, Ctx& ctx) const {
    const auto* text = j.get_ptr<const Json::string_t*>();
    // A non-text value and malformed text both give INVALID_DATE.
    if (!text || !isCalendarDate(*text)) {
      ctx.fail(u"INVALID_DATE"_s, u"Expected a calendar date YYYY-MM-DD"_s);
      return false;
    }
    out = QString::fromLatin1(text->data(), qsizetype(text->size()));
    return true;
  }
  void write(const Value& v, TextSink& s) const { s.string(v); }
  Json toJson(const Value& v) const { return textJson(v); }
};

// A field that must not be null. When absent it is an issue (required) or keeps the value the
// record's member initialiser gives (the field's default).
template <class Rule>
struct Plain {
  using Value = typename Rule::Value;
  Rule rule;
  bool required = false;

  void read(const Json* j, Value& out, Ctx& ctx) const {
    // An absent defaulted field leaves out untouched, so the member initialiser of the record
    // stands.
    if (!j) {
      if (required) ctx.fail(u"REQUIRED"_s, u"Required"_s);
    } else if (j->is_null()) {
      // Null is an issue even for a defaulted field; only absence falls back to the default.
      ctx.fail(u"INVALID_TYPE"_s, u"Must not be null"_s);
    } else {
      rule.read(*j, out, ctx);
    }
  }
  void write(const Value& v, TextSink& s) const { rule.write(v, s); }
  Json toJson(const Value& v) const { return rule.toJson(v); }
};

// A field that may be null; absent means null.
template <class Rule>
struct Nullable {
  using Value = std::optional<typename Rule::Value>;
  Rule rule;

  void read(const Json* j, Value& out, Ctx& ctx) const {
    // Absent and null read alike, and write always emits null, so an absent field is written back
    // as an explicit null.
    if (!j || j->is_null()) {
      out.reset();
      return;
    }
    typename Rule::Value value{};
    // If the rule fails, out keeps whatever it held before.
    if (rule.read(*j, value, ctx)) out = std::move(value);
  }
  void write(const Value& v, TextSink& s) const {
    if (v) {
      rule.write(*v, s);
    } else {
      s.null();
    }
  }
  Json toJson(const Value& v) const { return v ? rule.toJson(*v) : Json(nullptr); }
};

template <class Rule>
constexpr Plain<Rule> required(Rule rule) {
  return {rule, true};
}
template <class Rule>
constexpr Plain<Rule> defaulted(Rule rule) {
  return {rule, false};
}
template <class Rule>
constexpr Nullable<Rule> nullable(Rule rule) {
  return {rule};
}

// Shared field types of the document.
inline constexpr auto kId = required(TextRule{1, -1, false});
// A bare rule with no absent or null policy, meant to be wrapped or used inside other rules.
inline constexpr auto kNonEmptyText = TextRule{1, -1, false};
// Optional text is trimmed before the check and may hold at most 5000 units.
inline constexpr auto kOptionalText = nullable(TextRule{0, 5000, true});
// Only the type is checked here; empty text passes, since min is 0.
inline constexpr auto kReference = nullable(TextRule{0, -1, false});
inline constexpr auto kMoney = nullable(IntRule<qint64>{0, kMaxSafeInteger});
inline constexpr auto kCount = nullable(IntRule<qint64>{0, kMaxSafeInteger});
inline constexpr auto kMeasure = nullable(NumRule{0, false, kInfinity, false});
inline constexpr auto kTimestamp = required(TimestampRule{});
inline constexpr auto kOptionalTimestamp = nullable(TimestampRule{});
inline constexpr auto kOptionalDate = nullable(DateRule{});
// A bare rule, so the caller decides how absence and null are handled.
inline constexpr auto kProvenance = CodeRule{&provenances};

// Required by default; pass false to have an absent field keep its member default.
constexpr Plain<TextRule> trimmedText(qsizetype min, qsizetype max, bool isRequired = true) {
  return {TextRule{min, max, true}, isRequired};
}
constexpr Plain<CodeRule> requiredCode(const CodeList& (*list)()) {
  return {{list}, true};
}
constexpr Plain<CodeRule> defaultedCode(const CodeList& (*list)()) {
  return {{list}, false};
}
constexpr Nullable<CodeRule> nullableCode(const CodeList& (*list)()) {
  return {{list}};
}
constexpr Nullable<NumRule> nullableNumber(double min, double max) {
  return {NumRule{min, false, max, false}};
}
// A number above zero, at most max.
constexpr NumRule positiveNumber(double max) {
  // The min is open, so 0 itself is out of range.
  return {0, true, max, false};
}
// Both ends are inclusive, so 0 and 100 pass; null is allowed.
constexpr Nullable<NumRule> percent() {
  return nullableNumber(0, 100);
}
template <class T>
constexpr Nullable<IntRule<T>> nullableInt(qint64 min, qint64 max) {
  return {IntRule<T>{min, max}};
}
template <class T>
constexpr Plain<IntRule<T>> requiredInt(qint64 min, qint64 max) {
  return {IntRule<T>{min, max}, true};
}
template <class T>
constexpr Plain<IntRule<T>> defaultedInt(qint64 min, qint64 max) {
  return {IntRule<T>{min, max}, false};
}

}  // namespace brelmora::schema

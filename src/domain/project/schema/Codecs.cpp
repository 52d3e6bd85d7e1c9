/*
 * Message text and whole-number reading shared by the rule types of Codecs.h.
 */
#include "domain/project/schema/Codecs.h"

namespace brelmora::schema {

namespace {

// Infinite bounds print as ∞ or -∞. Finite bounds print with 17 significant digits so they read
// back exactly: 500 gives "500" and 0.1 gives "0.10000000000000001".
QString boundText(double value) {
  if (std::isinf(value)) return value > 0 ? u"∞"_s : u"-∞"_s;
  return QString::number(value, 'g', 17);
}

}  // namespace

QString describeLength(qsizetype min, qsizetype max) {
  // A negative max means no upper limit. Example: describeLength(0, 200) gives "Between 0 and 200
  // characters".
  if (max < 0) return u"At least %1 characters"_s.arg(min);
  return u"Between %1 and %2 characters"_s.arg(min).arg(max);
}

// Example: an open 0 and a closed 100 give "Must be above 0 and at most 100".
QString describeRange(double min, bool minOpen, double max, bool maxOpen) {
  return u"Must be "_s + (minOpen ? u"above "_s : u"at least "_s) + boundText(min) +
         (maxOpen ? u" and below "_s : u" and at most "_s) + boundText(max);
}

IntCheck readInteger(const Json& j, qint64 min, qint64 max, qint64& out) {
  switch (j.type()) {
    case Json::value_t::number_integer: {
      const qint64 value = *j.get_ptr<const Json::number_integer_t*>();
      if (value < min || value > max) return IntCheck::OutOfRange;
      out = value;
      return IntCheck::Ok;
    }
    case Json::value_t::number_unsigned: {
      const auto value = *j.get_ptr<const Json::number_unsigned_t*>();
      // The comparison is done in quint64 so a large unsigned value is not wrapped negative before
      // the range test; a negative max accepts no unsigned value at all.
      if (max < 0 || value > quint64(max) || qint64(value) < min) return IntCheck::OutOfRange;
      out = qint64(value);
      return IntCheck::Ok;
    }
    case Json::value_t::number_float: {
      const double value = *j.get_ptr<const Json::number_float_t*>();
      if (!std::isfinite(value)) return IntCheck::NotFinite;
      // 1.0 passes as 1, while 1.5 gives NotInteger.
      if (std::floor(value) != value) return IntCheck::NotInteger;
      // The default max, 2^53 - 1, is exact as a double, so the bound check does not round.
      if (value < double(min) || value > double(max)) return IntCheck::OutOfRange;
      out = qint64(value);
      return IntCheck::Ok;
    }
    default:
      return IntCheck::NotNumber;
  }
}

}  // namespace brelmora::schema

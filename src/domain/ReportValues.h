#pragma once

#include "domain/project/schema/Walk.h"

#include <QString>

#include <optional>

// The values the report's JSON writers share, written the way the project document writes them.
namespace brelmora::report {

// Whole numbers as integers; non-finite values as null.
inline Json number(double value) {
  return schema::numberJson(value);
}

inline Json optionalNumber(const std::optional<double>& value) {
  return value ? number(*value) : Json(nullptr);
}

inline Json text(const QString& value) {
  return schema::textJson(value);
}

}  // namespace brelmora::report

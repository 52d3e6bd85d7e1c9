#include "domain/Numeric.h"

#include <cmath>

namespace brelmora {

double ceilToOneDecimal(double x) {
  return std::ceil(x * 10.0) / 10.0;
}

double floorToOneDecimal(double x) {
  return std::floor(x * 10.0) / 10.0;
}

bool isSafeInteger(double x) {
  return std::isfinite(x) && std::trunc(x) == x && std::fabs(x) <= kMaxSafeInteger;
}

}  // namespace brelmora

#include "domain/Numeric.h"

#include <array>
#include <cmath>

namespace brelmora {

namespace {

// Powers of ten that a double holds exactly, so the scale step adds no error of its own.
constexpr std::array<double, 23> kExactPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

double powerOfTen(int exponent) {
  if (exponent >= 0 && exponent < static_cast<int>(kExactPowersOfTen.size())) {
    return kExactPowersOfTen[static_cast<std::size_t>(exponent)];
  }
  return std::pow(10.0, exponent);
}

}  // namespace

double roundTo(double x, int decimals) {
  const double scale = powerOfTen(decimals);
  return roundHalfUp(x * scale) / scale;
}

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

#pragma once

#include <array>
#include <cmath>

namespace brelmora {

// Largest integer a double (and a JSON number) holds exactly: 2^53 - 1.
inline constexpr double kMaxSafeInteger = 9007199254740991.0;

// Nearest integer, halves towards +infinity (JavaScript's Math.round); never returns -0.
// Inline: costing rounds twice for every recipe line.
inline double roundHalfUp(double x) {
  // floor(x + 0.5) itself errs where x + 0.5 is inexact (0.49999999999999994 -> 1, odd integers
  // above 2^52 -> the next even one); comparing the exact fraction x - floor(x) does not.
  double result = std::floor(x);
  if (x - result >= 0.5) result += 1.0;
  return result == 0.0 ? 0.0 : result;
}

// Powers of ten that a double holds exactly, so the scale step adds no error of its own.
inline constexpr std::array<double, 23> kExactPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Math.round(x * 10^decimals) / 10^decimals, including its binary quirks (1.005 -> 1.00).
inline double roundTo(double x, int decimals) {
  const double scale = decimals >= 0 && decimals < int(kExactPowersOfTen.size())
                           ? kExactPowersOfTen[std::size_t(decimals)]
                           : std::pow(10.0, decimals);
  return roundHalfUp(x * scale) / scale;
}

// Math.ceil(x * 10) / 10.
double ceilToOneDecimal(double x);

// Math.floor(x * 10) / 10.
double floorToOneDecimal(double x);

// True for a finite integer whose magnitude is at most kMaxSafeInteger.
bool isSafeInteger(double x);

}  // namespace brelmora

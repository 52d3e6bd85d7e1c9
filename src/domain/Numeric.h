#pragma once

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

// Math.round(x * 10^decimals) / 10^decimals, including its binary quirks (1.005 -> 1.00).
double roundTo(double x, int decimals);

// Math.ceil(x * 10) / 10.
double ceilToOneDecimal(double x);

// Math.floor(x * 10) / 10.
double floorToOneDecimal(double x);

// True for a finite integer whose magnitude is at most kMaxSafeInteger.
bool isSafeInteger(double x);

}  // namespace brelmora

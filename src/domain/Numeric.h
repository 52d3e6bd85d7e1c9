#pragma once

namespace brelmora {

// Largest integer a double (and a JSON number) holds exactly: 2^53 - 1.
inline constexpr double kMaxSafeInteger = 9007199254740991.0;

// Nearest integer, halves towards +infinity (JavaScript's Math.round); never returns -0.
double roundHalfUp(double x);

// Math.round(x * 10^decimals) / 10^decimals, including its binary quirks (1.005 -> 1.00).
double roundTo(double x, int decimals);

// Math.ceil(x * 10) / 10.
double ceilToOneDecimal(double x);

// Math.floor(x * 10) / 10.
double floorToOneDecimal(double x);

// True for a finite integer whose magnitude is at most kMaxSafeInteger.
bool isSafeInteger(double x);

}  // namespace brelmora

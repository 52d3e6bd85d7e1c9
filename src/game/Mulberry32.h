#pragma once

#include <cstdint>

namespace brelmora::game {

// The small seeded generator that makes a shift's schedule reproducible from its seed.
class Mulberry32 {
 public:
  explicit Mulberry32(std::uint32_t seed) : state_(seed) {}

  // Next number in [0, 1).
  double next() {
    state_ += 1831565813u;
    std::uint32_t t = state_;
    t = (t ^ (t >> 15)) * (t | 1u);
    t = (t + (t ^ (t >> 7)) * (t | 61u)) ^ t;
    return double(t ^ (t >> 14)) / 4294967296.0;
  }

 private:
  std::uint32_t state_;
};

// Any integer seed reduced modulo 2^32, negatives included.
inline std::uint32_t reduceSeed(std::int64_t seed) {
  return std::uint32_t(std::uint64_t(seed));
}

}  // namespace brelmora::game

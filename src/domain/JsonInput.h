#pragma once

#include "domain/Json.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

namespace brelmora {

// The largest JSON text read or stored as one project: eight times the largest realistic
// project. The store refuses to write a document it could not read back.
inline constexpr std::size_t kMaxJsonInputBytes = std::size_t(64) << 20;

// Limits for JSON text from outside (files given to the command line, stored rows, fuzzing).
// Input past them is refused by a scan before parsing:
// - a project document nests about eight levels deep; far deeper input could exhaust the stack
//   in a recursive step of the JSON library;
// - its objects have a few dozen members (the checklist one per gate item); an ordered object
//   inserts a member by comparing its key with every one before it, so one huge object, or very
//   many large ones, would parse in quadratic time. Both the members of one object and those
//   comparisons over the whole text are bounded (the largest synthetic project needs under 1%
//   of the latter).
struct JsonInputLimits {
  std::size_t maxBytes = kMaxJsonInputBytes;
  int maxDepth = 512;
  int maxObjectMembers = 10000;
  std::int64_t maxKeyComparisons = 100'000'000;
};

// Parses JSON text. On failure returns nothing and sets error to a one-line explanation.
std::optional<Json> parseJsonText(std::string_view text, QString* error,
                                  const JsonInputLimits& limits = {});

}  // namespace brelmora

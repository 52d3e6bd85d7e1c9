#pragma once

#include "domain/Json.h"

#include <QString>

#include <optional>
#include <string_view>

namespace brelmora {

// Limits for JSON text from outside (files given to the command line, fuzzing). A project
// document nests about eight levels deep; far deeper input is refused before parsing so that
// no recursive step of the JSON library can exhaust the stack.
struct JsonInputLimits {
  std::size_t maxBytes = std::size_t(64) << 20;  // eight times the largest realistic project
  int maxDepth = 512;
};

// Parses JSON text. On failure returns nothing and sets error to a one-line explanation.
std::optional<Json> parseJsonText(std::string_view text, QString* error,
                                  const JsonInputLimits& limits = {});

}  // namespace brelmora

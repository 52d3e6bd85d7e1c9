#pragma once

#include "domain/Json.h"

#include <QString>

#include <optional>

namespace brelmora::game {

// Most actions a replay script may hold; a real shift has a few hundred at most.
inline constexpr std::size_t kMaxReplayActions = 10000;

// Runs a SHIFT or PRACTICE script through the rules and returns the result document. A script
// that is malformed, names anything unknown, or asks for a locked shift gives nothing and a
// one-line reason in error.
std::optional<Json> runReplay(const Json& script, QString* error);

}  // namespace brelmora::game

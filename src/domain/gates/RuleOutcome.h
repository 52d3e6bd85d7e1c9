#pragma once

#include <QString>

#include <optional>

namespace brelmora {

// What an automatic gate-item rule found: complete or not and, when complete, the provenance it
// implies (null for none).
struct RuleOutcome {
  bool complete = false;
  std::optional<QString> provenance;
};

}  // namespace brelmora

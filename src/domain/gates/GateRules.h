#pragma once

#include "domain/project/Project.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>

namespace brelmora {

// What an automatic rule found: complete or not and, when complete, the provenance it implies.
struct RuleOutcome {
  bool complete = false;
  std::optional<QString> provenance;
};

// What the rules read. One context serves a whole evaluation, so results that several rules share
// (such as a finance model) can be computed once and kept here.
class GateRuleContext {
 public:
  explicit GateRuleContext(const Project& project) : project_(project) {}
  const Project& project() const { return project_; }

 private:
  const Project& project_;
};

using GateRule = std::function<RuleOutcome(const GateRuleContext&)>;

// The automatic rules, by gate item id. Items without an entry are marked by hand only.
const std::map<QString, GateRule>& gateRules();

// True when the opening task with this id has status DONE.
bool isTaskDone(const Project& project, QStringView taskId);

}  // namespace brelmora

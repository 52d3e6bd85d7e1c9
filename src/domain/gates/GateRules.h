#pragma once

#include "domain/finance/FinanceModel.h"
#include "domain/gates/RuleOutcome.h"
#include "domain/menu/MenuAnalysis.h"
#include "domain/project/Project.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>

namespace brelmora {

// What the rules read. One context serves a whole evaluation, so results that several rules share
// (such as a finance model) can be computed once and kept here.
class GateRuleContext {
 public:
  explicit GateRuleContext(const Project& project) : project_(project) {}
  // With the menu analysis of this very project already worked out; it must outlive the context.
  GateRuleContext(const Project& project, const MenuAnalysis& menu)
      : project_(project), given_(&menu) {}
  const Project& project() const { return project_; }
  // The menu analysis, computed on first use and shared by the rules that read it.
  const MenuAnalysis& menu() const {
    if (given_ != nullptr) return *given_;
    if (!menu_) menu_ = analyzeMenu(project_);
    return *menu_;
  }
  // The finance model, computed on first use from the shared menu analysis.
  const FinanceModel& finance() const {
    if (!finance_) finance_ = buildFinanceModel(project_, menu());
    return *finance_;
  }

 private:
  const Project& project_;
  const MenuAnalysis* given_ = nullptr;
  mutable std::optional<MenuAnalysis> menu_;
  mutable std::optional<FinanceModel> finance_;
};

using GateRule = std::function<RuleOutcome(const GateRuleContext&)>;

// The automatic rules, by gate item id. Items without an entry are marked by hand only.
const std::map<QString, GateRule>& gateRules();

// True when the opening task with this id has status DONE.
bool isTaskDone(const Project& project, QStringView taskId);

}  // namespace brelmora

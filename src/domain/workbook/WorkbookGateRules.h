#pragma once

#include "domain/gates/GateRules.h"

#include <map>

// Gate items completed by the equipment list, the suppliers and the staffing plan.
namespace brelmora {

// Adds the equipment (electrical plan, specs), staffing (hired, trained) and suppliers rules.
void addWorkbookGateRules(std::map<QString, GateRule>& rules);

// True when training "opening-closing" is ticked: the staffing half of the SOPs item (the other
// half is an opening task).
bool sopsTrainedRule(const Project& project);

}  // namespace brelmora

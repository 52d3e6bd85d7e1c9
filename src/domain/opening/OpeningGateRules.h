#pragma once

#include "domain/gates/GateRules.h"

#include <map>

// Gate items completed by the soft-opening log: each of the seven fields recorded.
namespace brelmora {

void addOpeningGateRules(std::map<QString, GateRule>& rules);

}  // namespace brelmora

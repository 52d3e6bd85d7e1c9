#pragma once

#include "domain/gates/GateRules.h"

#include <map>

// Gate items completed by what is recorded about the site in focus.
namespace brelmora {

// Adds the pre-lease site rules (economics, traffic, parking, electricity, water, lease terms,
// ownership) to the rule table.
void addSiteGateRules(std::map<QString, GateRule>& rules);

}  // namespace brelmora

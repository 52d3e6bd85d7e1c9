#pragma once

#include "domain/Json.h"
#include "domain/finance/FinanceModel.h"

namespace brelmora {

// The model as the report's "finance" member, with the lab's sensitivity table and profit grid
// for the empty change set.
Json financeModelToJson(const FinanceModel& model);

}  // namespace brelmora

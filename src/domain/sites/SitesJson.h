#pragma once

#include "domain/Json.h"
#include "domain/finance/FinanceModel.h"

namespace brelmora {

// The report's "sites" member: the site in focus, each site's metrics with the finance model's
// inputs and setup spend, and the comparison of the first four sites.
Json sitesToJson(const Project& project, const FinanceModel& model);

}  // namespace brelmora

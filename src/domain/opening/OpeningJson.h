#pragma once

#include "domain/Json.h"
#include "domain/project/Project.h"

#include <QDate>

namespace brelmora {

// The report's "opening" member: dates, countdown, milestones, plan tasks and the command
// center's lists for that day.
Json openingToJson(const Project& project, const QDate& today);

// The report's "softOpening" member: the log, the first ninety days and the weekly ledger with
// its ratios.
Json softOpeningToJson(const Project& project, const QDate& today);

}  // namespace brelmora

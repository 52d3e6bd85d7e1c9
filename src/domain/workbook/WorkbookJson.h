#pragma once

#include "domain/Json.h"
#include "domain/project/Project.h"

namespace brelmora {

// The report's "workbook" member: equipment totals and the startup costs they imply, the
// payroll against the finance plan's, and the hiring and training progress.
Json workbookToJson(const Project& project);

}  // namespace brelmora

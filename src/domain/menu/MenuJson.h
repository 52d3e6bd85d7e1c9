#pragma once

#include "domain/Json.h"
#include "domain/menu/MenuAnalysis.h"

namespace brelmora {

// The analysis as the report's "menu" member: recipeCosts (an object by recipe id), items,
// metrics, ingredientShare, packagingShare. Whole amounts are written as integers.
Json menuAnalysisToJson(const MenuAnalysis& analysis);

Json recipeCostToJson(const RecipeCost& cost);

}  // namespace brelmora

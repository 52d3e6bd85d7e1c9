#pragma once

#include "domain/Json.h"
#include "domain/menu/MenuAnalysis.h"

namespace brelmora {

// The analysis as the report's "menu" member: recipeCosts (an object by recipe id), items,
// metrics, ingredientShare, packagingShare. Whole amounts are written as integers. The analysis
// must be that of the project, whose recipes name the costed lines' ingredients.
Json menuAnalysisToJson(const Project& project, const MenuAnalysis& analysis);

// A recipe's cost, with each costed line's ingredient id read from the recipe.
Json recipeCostToJson(const RecipeCost& cost, const Recipe& recipe);

}  // namespace brelmora

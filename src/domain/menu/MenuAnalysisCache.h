#pragma once

#include "domain/menu/MenuAnalysis.h"
#include "domain/menu/RecipeCosting.h"

#include <memory>

namespace brelmora {

// One document version with its menu analysis and ingredient index, which borrow from it; the
// version is kept alive with them.
struct AnalysedMenu {
  std::shared_ptr<const Project> project;
  MenuAnalysis analysis;
  IngredientIndex ingredients;
};

// The analysis of the last version asked for, so that the parts of a screen that show one
// version (the menu page and the gate items under it) work it out once.
class MenuAnalysisCache {
 public:
  std::shared_ptr<const AnalysedMenu> of(std::shared_ptr<const Project> project);

 private:
  std::shared_ptr<const AnalysedMenu> last_;
};

}  // namespace brelmora

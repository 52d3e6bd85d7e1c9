#include "domain/menu/MenuAnalysisCache.h"

namespace brelmora {

std::shared_ptr<const AnalysedMenu> MenuAnalysisCache::of(std::shared_ptr<const Project> project) {
  Q_ASSERT(project != nullptr);
  // Versions are told apart by identity: every save publishes a new document.
  if (last_ == nullptr || last_->project != project) {
    auto next = std::make_shared<AnalysedMenu>();
    next->project = std::move(project);
    next->analysis = analyzeMenu(*next->project);
    next->ingredients = indexIngredients(next->project->ingredients);
    last_ = std::move(next);
  }
  return last_;
}

}  // namespace brelmora

#include "ui/kit/ShownProject.h"

#include "domain/project/Project.h"

namespace brelmora {

bool ShownProject::switchTo(const Project* project) {
  if (project == nullptr) return false;
  const bool switched = !id_.isEmpty() && project->id != id_;
  id_ = project->id;
  return switched;
}

}  // namespace brelmora

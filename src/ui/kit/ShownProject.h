#pragma once

#include <QString>

namespace brelmora {

struct Project;

// Remembers which project a widget shows, to tell another project (reset transient input)
// from a new version of the same one (keep it).
class ShownProject {
 public:
  // Notes the document now shown; true when it belongs to another project than the one shown
  // before. The first project, and no project at all, switch nothing.
  bool switchTo(const Project* project);
  bool hasShown() const { return !id_.isEmpty(); }

 private:
  QString id_;
};

}  // namespace brelmora

#pragma once

#include "domain/finance/FinanceEdits.h"
#include "storage/ProjectProvider.h"

#include <QFuture>

namespace brelmora {

class Navigator;

// What the parts of the finance page act through: the provider for edits and the navigator for
// the page's links.
struct FinanceServices {
  ProjectProvider* projects = nullptr;
  Navigator* navigator = nullptr;

  // Queues the edit; the future finishes once it is saved, with the failure when it is not.
  QFuture<void> save(ProjectEdit edit) const {
    return QFuture<void>(projects->updateProject(std::move(edit)));
  }
};

}  // namespace brelmora

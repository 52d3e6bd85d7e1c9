#pragma once

#include "domain/menu/MenuEdits.h"
#include "storage/ProjectProvider.h"

#include <QFuture>

namespace brelmora {

class Clock;
class MessageService;

// What the parts of the menu page act through: the project provider for edits, the clock that
// stamps price changes and the host's yes/no prompts.
struct MenuServices {
  ProjectProvider* projects = nullptr;
  const Clock* clock = nullptr;
  MessageService* messages = nullptr;

  // Queues the edit; the future finishes once it is saved, with the failure when it is not.
  QFuture<void> save(ProjectEdit edit) const {
    return QFuture<void>(projects->updateProject(std::move(edit)));
  }
  // The latest published document, or null.
  const Project* current() const { return projects->project(); }
};

}  // namespace brelmora

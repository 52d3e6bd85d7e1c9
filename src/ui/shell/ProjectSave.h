#pragma once

#include "storage/ProjectProvider.h"

#include <QString>

#include <functional>

class QObject;

namespace brelmora {

// Saves an edit of the current project. `done` runs on the user-interface thread while `context`
// lives, with an empty text after a successful save or the user message of the failure.
void saveProjectEdit(ProjectProvider& provider, ProjectProvider::Edit edit, QObject* context,
                     std::function<void(const QString& error)> done);

}  // namespace brelmora

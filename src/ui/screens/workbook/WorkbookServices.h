#pragma once

#include "domain/workbook/WorkbookEdits.h"
#include "storage/ProjectProvider.h"

#include <QFuture>

namespace brelmora {

class FileDialogService;
class MessageService;
class Navigator;
struct ScreenContext;

// What the workbook tabs act through: the provider for edits, the navigator for links, the
// host's yes/no prompts and save dialogs, and the context for today's date.
struct WorkbookServices {
  ProjectProvider* projects = nullptr;
  Navigator* navigator = nullptr;
  MessageService* messages = nullptr;  // without it nothing that asks first can be removed
  FileDialogService* files = nullptr;  // without it nothing can be exported
  const ScreenContext* context = nullptr;

  // Queues the edit; the future finishes once it is saved, with the failure when it is not.
  QFuture<void> save(ProjectEdit edit) const {
    return QFuture<void>(projects->updateProject(std::move(edit)));
  }
};

}  // namespace brelmora

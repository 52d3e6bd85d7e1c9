#include "ui/shell/ProjectSave.h"

#include "storage/UserMessage.h"

#include <QFutureWatcher>

#include <stdexcept>

namespace brelmora {

namespace {

using SaveFuture = QFuture<std::shared_ptr<const Project>>;

QString failureOf(SaveFuture future) {
  try {
    future.waitForFinished();
    if (future.isCanceled() || future.resultCount() == 0) {
      return userMessage(std::make_exception_ptr(std::runtime_error("save cancelled")));
    }
    return {};
  } catch (...) {
    return userMessage(std::current_exception());
  }
}

}  // namespace

void saveProjectEdit(ProjectProvider& provider, ProjectProvider::Edit edit, QObject* context,
                     std::function<void(const QString& error)> done) {
  SaveFuture future;
  try {
    future = provider.updateProject(std::move(edit));
  } catch (...) {
    done(userMessage(std::current_exception()));
    return;
  }
  if (future.isFinished()) {
    done(failureOf(future));
    return;
  }
  auto* watcher = new QFutureWatcher<std::shared_ptr<const Project>>(context);
  QObject::connect(watcher, &QFutureWatcher<std::shared_ptr<const Project>>::finished, context,
                   [watcher, done = std::move(done)] {
                     const QString error = failureOf(watcher->future());
                     watcher->deleteLater();
                     done(error);
                   });
  watcher->setFuture(future);
}

}  // namespace brelmora

#include "ui/kit/Commit.h"

#include <QFutureInterface>
#include <QFutureWatcher>

#include <stdexcept>

namespace brelmora {

namespace {

bool finishedWell(QFuture<void> future) {
  if (future.isCanceled()) return false;
  try {
    future.waitForFinished();
    return !future.isCanceled();
  } catch (...) {
    return false;
  }
}

}  // namespace

QFuture<void> commitSucceeded() {
  QFutureInterface<void> promise;
  promise.reportStarted();
  promise.reportFinished();
  return promise.future();
}

QFuture<void> commitFailed() {
  QFutureInterface<void> promise;
  promise.reportStarted();
  promise.reportException(std::make_exception_ptr(std::runtime_error("commit failed")));
  promise.reportFinished();
  return promise.future();
}

void whenCommitted(const QFuture<void>& future, QObject* context, std::function<void(bool)> done) {
  if (future.isFinished()) {
    done(finishedWell(future));
    return;
  }
  auto* watcher = new QFutureWatcher<void>(context);
  QObject::connect(watcher, &QFutureWatcher<void>::finished, context,
                   [watcher, done = std::move(done)] {
                     const bool ok = finishedWell(watcher->future());
                     watcher->deleteLater();
                     done(ok);
                   });
  watcher->setFuture(future);
}

}  // namespace brelmora

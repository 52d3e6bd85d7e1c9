#include "ui/kit/Commit.h"

#include <QFutureInterface>
#include <QFutureWatcher>

#include <stdexcept>

namespace brelmora {

namespace {

// A future that holds an exception also reports itself cancelled, so the stored exception is
// asked for first: waitForFinished() rethrows it.
std::exception_ptr failureOf(QFuture<void> future) {
  try {
    future.waitForFinished();
  } catch (...) {
    return std::current_exception();
  }
  if (future.isCanceled()) {
    return std::make_exception_ptr(std::runtime_error("commit cancelled"));
  }
  return nullptr;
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
  whenCommitted(future, context,
                std::function<void(std::exception_ptr)>(
                    [done = std::move(done)](std::exception_ptr error) { done(!error); }));
}

void whenCommitted(const QFuture<void>& future, QObject* context,
                   std::function<void(std::exception_ptr)> done) {
  if (future.isFinished()) {
    done(failureOf(future));
    return;
  }
  auto* watcher = new QFutureWatcher<void>(context);
  QObject::connect(watcher, &QFutureWatcher<void>::finished, context,
                   [watcher, done = std::move(done)] {
                     const std::exception_ptr error = failureOf(watcher->future());
                     watcher->deleteLater();
                     done(error);
                   });
  watcher->setFuture(future);
}

}  // namespace brelmora

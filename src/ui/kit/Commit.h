#pragma once

#include <QFuture>

#include <exception>
#include <functional>

class QObject;

namespace brelmora {

// An entry field hands its value to a commit action, which answers with a future: finished
// normally when the value was saved, with an exception when it was not.
QFuture<void> commitSucceeded();
QFuture<void> commitFailed();

// Runs a commit action with a value; an action that throws counts as a failed commit.
template <typename Action, typename Value>
QFuture<void> startCommit(const Action& action, const Value& value) {
  try {
    return action(value);
  } catch (...) {
    return commitFailed();
  }
}

// Calls `done(ok)` once the future has finished: at once when it already has, otherwise from the
// event loop while `context` lives. A cancelled future counts as a failure.
void whenCommitted(const QFuture<void>& future, QObject* context, std::function<void(bool)> done);

// The same, handing over the failure (null when the future finished well) so that the caller
// can show its user message. A cancelled future fails with an unknown error.
void whenCommitted(const QFuture<void>& future, QObject* context,
                   std::function<void(std::exception_ptr)> done);

}  // namespace brelmora

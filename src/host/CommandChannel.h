#pragma once

#include "storage/HostApi.h"

#include <QHash>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <mutex>

namespace brelmora {

// The in-process host command dispatcher. A command is registered under its name with a handler
// that returns its result or throws HostError. Commands run one at a time, in request order, on
// a single background thread, so the user interface never waits on a file operation.
class CommandChannel : public HostChannel {
 public:
  using Handler = std::function<HostValue(const HostRequest&)>;

  enum class Input {
    Arguments,  // a structured argument object
    RawBody,    // a raw byte body plus request headers
  };

  CommandChannel();
  ~CommandChannel() override;

  void registerCommand(const QString& name, Input input, Handler handler);
  bool hasCommand(const QString& name) const;

  QFuture<HostValue> invoke(const QString& command, HostRequest request) override;

  // Runs a command on the calling thread (the command-line tool has no event loop to return to).
  HostValue call(const QString& command, const HostRequest& request) const;

  // Waits until every queued command has finished (shutdown and tests).
  void waitForIdle();

 private:
  struct Entry {
    Input input;
    Handler handler;
  };

  mutable std::mutex mutex_;
  QHash<QString, Entry> commands_;
  QThreadPool pool_;
};

}  // namespace brelmora

#include "host/CommandChannel.h"

#include <QPromise>

using namespace Qt::StringLiterals;

namespace brelmora {

CommandChannel::CommandChannel() {
  pool_.setMaxThreadCount(1);
  pool_.setObjectName(u"host-commands"_s);
}

CommandChannel::~CommandChannel() {
  pool_.waitForDone();
}

void CommandChannel::registerCommand(const QString& name, Input input, Handler handler) {
  std::lock_guard lock(mutex_);
  commands_.insert(name, Entry{input, std::move(handler)});
}

bool CommandChannel::hasCommand(const QString& name) const {
  std::lock_guard lock(mutex_);
  return commands_.contains(name);
}

HostValue CommandChannel::call(const QString& command, const HostRequest& request) const {
  Entry entry;
  {
    std::lock_guard lock(mutex_);
    auto it = commands_.constFind(command);
    if (it == commands_.cend()) {
      throw HostError(u"UNKNOWN_COMMAND"_s, u"Ứng dụng không hỗ trợ yêu cầu này."_s);
    }
    entry = *it;
  }
  if (entry.input == Input::RawBody && !request.body) {
    throw HostError(QString::fromLatin1(host_codes::kBadRequest), u"Thiếu nội dung tệp."_s);
  }
  try {
    return entry.handler(request);
  } catch (const HostError&) {
    throw;
  } catch (const std::exception&) {
    // A handler must answer with a HostError; anything else is reported as a plain I/O failure.
    throw HostError(QString::fromLatin1(host_codes::kIoError),
                    u"Đã có lỗi khi xử lý tệp. Hãy thử lại."_s);
  }
}

QFuture<HostValue> CommandChannel::invoke(const QString& command, HostRequest request) {
  auto promise = std::make_shared<QPromise<HostValue>>();
  QFuture<HostValue> future = promise->future();
  promise->start();
  pool_.start([this, promise, command, request = std::move(request)]() {
    try {
      promise->addResult(call(command, request));
    } catch (...) {
      promise->setException(std::current_exception());
    }
    promise->finish();
  });
  return future;
}

void CommandChannel::waitForIdle() {
  pool_.waitForDone();
}

}  // namespace brelmora

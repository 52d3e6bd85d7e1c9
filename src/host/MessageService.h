#pragma once

#include <QString>

#include <functional>

namespace brelmora {

// Native message boxes. A confirmation never blocks: its answer arrives through the callback,
// and the guarded action runs only when the answer is yes.
class MessageService {
 public:
  virtual ~MessageService() = default;
  virtual void showMessage(const QString& title, const QString& text) = 0;
  virtual void confirm(const QString& title, const QString& text,
                       std::function<void(bool yes)> answered) = 0;
};

}  // namespace brelmora

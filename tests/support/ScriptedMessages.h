#pragma once

#include "host/MessageService.h"

#include <QStringList>

namespace brelmora::testing {

// Answers every yes/no prompt with `answer` and remembers the questions.
class ScriptedMessages : public MessageService {
 public:
  bool answer = false;
  QStringList questions;
  void showMessage(const QString&, const QString&) override {}
  void confirm(const QString&, const QString& text, std::function<void(bool)> answered) override {
    questions.append(text);
    answered(answer);
  }
};

}  // namespace brelmora::testing

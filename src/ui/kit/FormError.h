#pragma once

#include "ui/kit/TransientInput.h"

#include <QLabel>

namespace brelmora {

// The one message line of a form: hidden while empty, read out by assistive technology when
// it appears.
class FormError : public QLabel, public TransientInput {
  Q_OBJECT

 public:
  explicit FormError(QWidget* parent = nullptr);
  void showMessage(const QString& message);
  void clearMessage();

 protected:
  // The message was about the project shown before.
  void clearInput() override { clearMessage(); }
};

}  // namespace brelmora

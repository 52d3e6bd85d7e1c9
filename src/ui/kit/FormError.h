#pragma once

#include <QLabel>

namespace brelmora {

// The one message line of a form: hidden while empty, read out by assistive technology when
// it appears.
class FormError : public QLabel {
  Q_OBJECT

 public:
  explicit FormError(QWidget* parent = nullptr);
  void showMessage(const QString& message);
  void clearMessage();
};

}  // namespace brelmora

#pragma once

#include "host/MessageService.h"

#include <QPointer>
#include <QWidget>

namespace brelmora {

// Native message boxes, window-modal over `parent`, answered asynchronously.
class QtMessageService : public MessageService {
 public:
  explicit QtMessageService(QWidget* parent = nullptr) : parent_(parent) {}
  void setParentWindow(QWidget* parent) { parent_ = parent; }

  void showMessage(const QString& title, const QString& text) override;
  void confirm(const QString& title, const QString& text,
               std::function<void(bool yes)> answered) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace brelmora

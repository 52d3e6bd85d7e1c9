#pragma once

#include <QFuture>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <variant>

class QPushButton;

namespace brelmora {

class FormError;
class InputField;

// The submit of a form that adds a record. A click on the button or Enter in one of the typed
// fields submits; while that save is on its way further submits are ignored, so one submit adds
// one record. Once saved, each typed field that still holds what was submitted is cleared and
// what was typed meanwhile stays. A refusal or a failed save shows its message and keeps every
// field.
class AddForm : public QObject {
  Q_OBJECT

 public:
  // Checks the form and starts the save, or answers why the input is refused.
  using Submit = std::function<std::variant<QString, QFuture<void>>()>;

  AddForm(QPushButton* button, QList<InputField*> fields, FormError* error, Submit submit,
          QObject* parent);

  bool isPending() const { return pending_; }
  void submit();

 private:
  void finish(std::exception_ptr failure, const QStringList& submitted);

  QList<InputField*> fields_;
  FormError* error_;
  Submit submit_;
  bool pending_ = false;
};

}  // namespace brelmora

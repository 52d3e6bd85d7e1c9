#include "ui/kit/AddForm.h"

#include "storage/UserMessage.h"
#include "ui/kit/Commit.h"
#include "ui/kit/FormError.h"
#include "ui/kit/InputField.h"

#include <QPushButton>

namespace brelmora {

AddForm::AddForm(QPushButton* button, QList<InputField*> fields, FormError* error, Submit submit,
                 QObject* parent)
    : QObject(parent), fields_(std::move(fields)), error_(error), submit_(std::move(submit)) {
  connect(button, &QPushButton::clicked, this, &AddForm::submit);
  for (InputField* field : std::as_const(fields_))
    connect(field, &InputField::submitted, this, &AddForm::submit);
}

void AddForm::submit() {
  if (pending_) return;
  QStringList submitted;
  for (const InputField* field : std::as_const(fields_))
    submitted.append(field->text());
  std::variant<QString, QFuture<void>> attempt;
  try {
    attempt = submit_();
  } catch (...) {
    error_->showMessage(userMessage(std::current_exception()));
    return;
  }
  if (const QString* refusal = std::get_if<QString>(&attempt)) {
    error_->showMessage(*refusal);
    return;
  }
  error_->clearMessage();
  pending_ = true;
  whenCommitted(std::get<QFuture<void>>(attempt), this,
                [this, submitted](std::exception_ptr failure) { finish(failure, submitted); });
}

void AddForm::finish(std::exception_ptr failure, const QStringList& submitted) {
  pending_ = false;
  if (failure) {
    error_->showMessage(userMessage(failure));
    return;
  }
  for (qsizetype i = 0; i < fields_.size(); ++i) {
    if (fields_[i]->text() == submitted[i]) fields_[i]->clear();
  }
}

}  // namespace brelmora

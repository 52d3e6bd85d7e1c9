#pragma once

#include "domain/project/Journeys.h"
#include "ui/shell/Screen.h"

#include <exception>

class QLabel;
class QPushButton;

namespace brelmora {

class Notice;

// What the two journey forms share: the heading block, the error alert, "Tạo dự án" with its
// "Đang tạo…" state, creation through the provider, and the way back. A failed creation keeps
// everything the founder typed.
class JourneyFormScreen : public Screen {
  Q_OBJECT

 public:
  QPushButton* submitButton() const { return submit_; }
  Notice* alert() const { return alert_; }
  bool isCreating() const { return creating_; }

 protected:
  JourneyFormScreen(ScreenContext& context, const QString& eyebrow, const QString& heading,
                    const QString& intro);

  // Adds the alert and the buttons below the fields; call at the end of the subclass constructor.
  void addActions();
  // Checks the typed answers before anything is built; a false answer must say why (field errors
  // and showAlert).
  virtual bool checkAnswers() { return true; }
  // Builds the new project from the answers; may throw for answers no project can hold.
  virtual Project build(const CreationContext& creation) = 0;

  void showAlert(const QString& message);

 private:
  void submit();
  void setCreating(bool creating);
  void fail(const std::exception_ptr& error);

  Notice* alert_ = nullptr;
  QLabel* alertText_ = nullptr;
  QPushButton* submit_ = nullptr;
  bool creating_ = false;
};

}  // namespace brelmora

#pragma once

#include "ui/kit/FieldFrame.h"

class QLineEdit;

namespace brelmora {

// A labelled line of text inside a form that is checked as a whole when it is submitted, so
// the field itself neither parses nor commits anything.
class InputField : public FieldFrame {
  Q_OBJECT

 public:
  InputField(const QString& label, const QString& placeholder = {},
             FieldDisplay display = FieldDisplay::Normal, QWidget* parent = nullptr);

  QString text() const;
  void clear();
  QLineEdit* lineEdit() const { return edit_; }

 protected:
  // Another project is shown: what was typed for the one before goes.
  void clearInput() override;

 signals:
  // Enter was pressed in the field.
  void submitted();

 private:
  QLineEdit* edit_ = nullptr;
};

}  // namespace brelmora

#pragma once

#include "ui/kit/TransientInput.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace brelmora {

enum class FieldDisplay {
  Normal,
  Compact,      // tighter spacing, for tables and dense rows
  HiddenLabel,  // the label is not drawn but still names the field for assistive technology
};

// The frame every entry field shares: label (with the unit in parentheses), the editor, and one
// line below it that shows the hint, or the error in its place. Showing another project hides
// the error; fields that hold typed text also drop it (clearInput).
class FieldFrame : public QWidget, public TransientInput {
  Q_OBJECT

 public:
  QString labelText() const;
  QString hintText() const { return hint_; }
  QString errorText() const { return error_; }
  bool isInvalid() const { return !error_.isEmpty(); }

  // The message shown to the user when a commit action reports a failure.
  static QString saveFailedMessage();

 protected:
  FieldFrame(const QString& label, const QString& unit, const QString& hint, FieldDisplay display,
             QWidget* parent);

  void setEditor(QWidget* editor);
  void showError(const QString& message);
  void clearError();
  void clearInput() override { clearError(); }

 private:
  void updateNote();

  QString hint_;
  QString error_;
  QLabel* label_ = nullptr;
  QLabel* note_ = nullptr;
  QWidget* editor_ = nullptr;
  QVBoxLayout* layout_ = nullptr;
};

}  // namespace brelmora

#pragma once

#include "domain/format/NumberInput.h"
#include "ui/kit/FieldCommits.h"
#include "ui/kit/FieldFrame.h"

#include <QFuture>

#include <functional>
#include <optional>

class QLineEdit;

namespace brelmora {

struct NumberFieldOptions {
  QString label{};
  QString unit{};  // shown after the label in parentheses
  QString hint{};
  bool decimal = false;
  std::optional<bool> integer{};  // default: the opposite of decimal
  double minimum = 0;             // below zero turns on signed entry
  std::optional<double> maximum{};
  std::optional<QString> placeholder{};  // default "Chưa biết"
  FieldDisplay display = FieldDisplay::Normal;
  // A field with its own notation (coordinates) reads and shows its numbers with these instead
  // of the grouped vi-VN ones.
  std::function<NumberInput(const QString&)> parse{};
  std::function<QString(std::optional<double>)> format{};
};

// The number entry used on every screen. The typed text is read when the field loses focus or
// Enter is pressed; a valid, changed value goes to the commit action.
class NumberField : public FieldFrame {
  Q_OBJECT

 public:
  using CommitAction = std::function<QFuture<void>(std::optional<double>)>;

  explicit NumberField(NumberFieldOptions options, QWidget* parent = nullptr);

  void setCommitAction(CommitAction action) { commit_ = std::move(action); }

  // The value from outside (the document). A different value replaces the text and clears any
  // error, unless the user is typing (the text no longer shows the committed value) or one of
  // the field's commits is still saving: then only the known value changes.
  void setValue(std::optional<double> value);
  std::optional<double> value() const { return commits_.given(); }
  // The value last handed to the commit action (or given).
  std::optional<double> committedValue() const { return commits_.committed(); }

  QLineEdit* lineEdit() const { return edit_; }
  QString text() const;

  // A form that checks its numbers on submit marks the fields itself.
  using FieldFrame::clearError;
  using FieldFrame::showError;

 signals:
  void committed(std::optional<double> value);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Another project is shown: the text goes back to the last given value and a commit still
  // running no longer touches the field.
  void clearInput() override;

 private:
  void commitText();
  QString rangeMessage() const;
  QString textOf(std::optional<double> value) const;

  NumberFieldOptions options_;
  bool integer_;
  FieldCommits<std::optional<double>> commits_;
  CommitAction commit_;
  QLineEdit* edit_ = nullptr;
};

}  // namespace brelmora

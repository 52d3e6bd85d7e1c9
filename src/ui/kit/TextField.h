#pragma once

#include "ui/kit/FieldFrame.h"

#include <QFuture>
#include <QStringList>

#include <functional>
#include <optional>

class QLineEdit;
class QPlainTextEdit;

namespace brelmora {

struct TextFieldOptions {
  QString label{};
  QString hint{};
  bool multiLine = false;
  QString placeholder{};
  bool required = false;
  QStringList suggestions{};
  FieldDisplay display = FieldDisplay::Normal;
};

// The text entry. The trimmed text is committed when the field loses focus, or on Enter in a
// single-line field; an emptied field commits null unless it is required.
class TextField : public FieldFrame {
  Q_OBJECT

 public:
  using CommitAction = std::function<QFuture<void>(std::optional<QString>)>;

  explicit TextField(TextFieldOptions options, QWidget* parent = nullptr);

  void setCommitAction(CommitAction action) { commit_ = std::move(action); }
  void setValue(const std::optional<QString>& value);
  std::optional<QString> value() const { return given_; }
  std::optional<QString> committedValue() const { return committed_; }

  QString text() const;
  QWidget* editor() const;

 signals:
  void committed(const std::optional<QString>& value);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Another project is shown: the text goes back to the last given value and a commit still
  // running no longer touches the field.
  void clearInput() override;

 private:
  void setText(const QString& text);
  void commitText();

  TextFieldOptions options_;
  std::optional<QString> given_;
  std::optional<QString> committed_;
  CommitAction commit_;
  QLineEdit* line_ = nullptr;
  QPlainTextEdit* multi_ = nullptr;
};

}  // namespace brelmora

#pragma once

#include "ui/kit/FieldCommits.h"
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
  // The value from outside (the document); like NumberField::setValue, it leaves text the user
  // is typing, or a value still saving, on screen.
  void setValue(const std::optional<QString>& value);
  std::optional<QString> value() const { return commits_.given(); }
  std::optional<QString> committedValue() const { return commits_.committed(); }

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
  FieldCommits<std::optional<QString>> commits_;
  CommitAction commit_;
  QLineEdit* line_ = nullptr;
  QPlainTextEdit* multi_ = nullptr;
};

}  // namespace brelmora

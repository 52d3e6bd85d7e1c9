#include "ui/kit/TextField.h"

#include "ui/kit/Commit.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace brelmora {

TextField::TextField(TextFieldOptions options, QWidget* parent)
    : FieldFrame(options.label, QString(), options.hint, options.display, parent),
      options_(std::move(options)) {
  QWidget* editor = nullptr;
  if (options_.multiLine) {
    multi_ = new QPlainTextEdit(this);
    multi_->setPlaceholderText(options_.placeholder);
    multi_->setTabChangesFocus(true);
    multi_->setMinimumHeight(90);
    editor = multi_;
  } else {
    line_ = new QLineEdit(this);
    line_->setPlaceholderText(options_.placeholder);
    if (!options_.suggestions.isEmpty()) {
      auto* completer = new QCompleter(options_.suggestions, line_);
      completer->setCaseSensitivity(Qt::CaseInsensitive);
      completer->setFilterMode(Qt::MatchContains);
      line_->setCompleter(completer);
    }
    editor = line_;
  }
  editor->installEventFilter(this);
  setEditor(editor);
  setFocusProxy(editor);
}

QWidget* TextField::editor() const {
  return line_ != nullptr ? static_cast<QWidget*>(line_) : static_cast<QWidget*>(multi_);
}

QString TextField::text() const {
  return line_ != nullptr ? line_->text() : multi_->toPlainText();
}

void TextField::setText(const QString& text) {
  if (line_ != nullptr) {
    line_->setText(text);
  } else {
    multi_->setPlainText(text);
  }
}

void TextField::setValue(const std::optional<QString>& value) {
  const bool showsCommitted = text() == commits_.committed().value_or(QString());
  if (!commits_.take(value, showsCommitted)) return;
  setText(value.value_or(QString()));
  clearError();
}

void TextField::clearInput() {
  commits_.reset();
  setText(commits_.given().value_or(QString()));
  clearError();
}

bool TextField::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor()) {
    if (event->type() == QEvent::FocusOut) {
      // A suggestion popup takes focus for a moment; commit only when focus really leaves.
      const auto* focus = static_cast<QFocusEvent*>(event);
      if (focus->reason() != Qt::PopupFocusReason) commitText();
    } else if (event->type() == QEvent::KeyPress && line_ != nullptr) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
          (line_->completer() == nullptr || !line_->completer()->popup()->isVisible())) {
        commitText();
        return true;
      }
    }
  }
  return FieldFrame::eventFilter(watched, event);
}

void TextField::commitText() {
  const QString trimmed = text().trimmed();
  const std::optional<QString> value =
      trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
  if (!value && options_.required) {
    setText(commits_.committed().value_or(QString()));
    return;
  }
  clearError();
  if (text() != trimmed) setText(trimmed);
  if (value == commits_.committed()) return;
  if (!commit_) {
    commits_.keep(value);
    emit committed(value);
    return;
  }
  const int ticket = commits_.start(value);
  whenCommitted(startCommit(commit_, value), this,
                [this, value, ticket, started = inputMark()](bool ok) {
                  if (resetSince(started)) return;
                  if (!commits_.finish(ticket, ok)) {
                    if (ok) emit committed(value);
                    return;
                  }
                  // Text typed since the commit is the user's next attempt; it stays.
                  if (text() == value.value_or(QString()))
                    setText(commits_.given().value_or(QString()));
                  showError(saveFailedMessage());
                });
}

}  // namespace brelmora

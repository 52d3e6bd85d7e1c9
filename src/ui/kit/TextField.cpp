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
  if (value == given_ && value == committed_) return;
  given_ = value;
  committed_ = value;
  setText(value.value_or(QString()));
  clearError();
}

void TextField::clearInput() {
  committed_ = given_;
  setText(given_.value_or(QString()));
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
    setText(committed_.value_or(QString()));
    return;
  }
  clearError();
  if (text() != trimmed) setText(trimmed);
  if (value == committed_) return;
  committed_ = value;
  if (!commit_) {
    emit committed(value);
    return;
  }
  whenCommitted(startCommit(commit_, value), this, [this, value, started = inputMark()](bool ok) {
    if (resetSince(started)) return;
    if (ok) {
      emit committed(value);
      return;
    }
    if (committed_ != value) return;
    committed_ = given_;
    setText(given_.value_or(QString()));
    showError(saveFailedMessage());
  });
}

}  // namespace brelmora

#include "ui/kit/NumberField.h"

#include "domain/format/Display.h"
#include "domain/format/NumberInput.h"
#include "ui/kit/Commit.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace brelmora {

NumberField::NumberField(NumberFieldOptions options, QWidget* parent)
    : FieldFrame(options.label, options.unit, options.hint, options.display, parent),
      options_(std::move(options)),
      integer_(options_.integer.value_or(!options_.decimal)) {
  edit_ = new QLineEdit(this);
  edit_->setPlaceholderText(options_.placeholder.value_or(u"Chưa biết"_s));
  edit_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  edit_->installEventFilter(this);
  if (options_.display == FieldDisplay::Compact) edit_->setMaximumWidth(180);
  setEditor(edit_);
  setFocusProxy(edit_);
}

QString NumberField::text() const {
  return edit_->text();
}

void NumberField::setValue(std::optional<double> value) {
  const bool showsCommitted = edit_->text() == textOf(commits_.committed());
  if (!commits_.take(value, showsCommitted)) return;
  edit_->setText(textOf(value));
  clearError();
}

bool NumberField::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_) {
    if (event->type() == QEvent::FocusOut) {
      commitText();
    } else if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter commits this field only; it never submits a surrounding form or dialog.
        commitText();
        return true;
      }
    }
  }
  return FieldFrame::eventFilter(watched, event);
}

QString NumberField::textOf(std::optional<double> value) const {
  return options_.format ? options_.format(value) : numberFieldText(value);
}

QString NumberField::rangeMessage() const {
  if (options_.maximum) {
    return u"Nhập số từ "_s % formatNumber(options_.minimum) % u" đến "_s %
           formatNumber(*options_.maximum) % u"."_s;
  }
  return u"Nhập số từ "_s % formatNumber(options_.minimum) % u" trở lên."_s;
}

void NumberField::commitText() {
  const NumberInput input =
      options_.parse ? options_.parse(edit_->text())
                     : parseNumberInput(edit_->text(), options_.decimal, options_.minimum < 0);
  if (input.isError()) {
    showError(input.error);
    return;
  }
  const std::optional<double> value = input.value;
  if (value) {
    if (integer_ && std::trunc(*value) != *value) {
      showError(u"Nhập số nguyên."_s);
      return;
    }
    if (*value < options_.minimum || (options_.maximum && *value > *options_.maximum)) {
      showError(rangeMessage());
      return;
    }
  }
  clearError();
  edit_->setText(textOf(value));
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
                  if (edit_->text() == textOf(value)) edit_->setText(textOf(commits_.given()));
                  showError(saveFailedMessage());
                });
}

void NumberField::clearInput() {
  commits_.reset();
  edit_->setText(textOf(commits_.given()));
  clearError();
}

}  // namespace brelmora

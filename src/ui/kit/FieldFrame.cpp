#include "ui/kit/FieldFrame.h"

#include "ui/kit/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

FieldFrame::FieldFrame(const QString& label, const QString& unit, const QString& hint,
                       FieldDisplay display, QWidget* parent)
    : QWidget(parent), hint_(hint) {
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(display == FieldDisplay::Compact ? 2 : 6);
  const QString fullLabel = unit.isEmpty() ? label : label % u" ("_s % unit % u')';
  label_ = new QLabel(fullLabel, this);
  // Compact fields sit in long lists, where wrapped labels make every layout pass measure text.
  label_->setWordWrap(display != FieldDisplay::Compact);
  setStyleRole(label_, "brmRole", u"fieldLabel"_s);
  label_->setVisible(display != FieldDisplay::HiddenLabel);
  layout_->addWidget(label_);

  note_ = new QLabel(this);
  note_->setWordWrap(true);
  layout_->addWidget(note_);
  if (display == FieldDisplay::Compact) setProperty("compact", true);
  updateNote();
}

QString FieldFrame::labelText() const {
  return label_->text();
}

QString FieldFrame::saveFailedMessage() {
  return u"Chưa lưu được. Dữ liệu trước đó vẫn giữ nguyên; hãy thử lại."_s;
}

void FieldFrame::setEditor(QWidget* editor) {
  editor_ = editor;
  layout_->insertWidget(1, editor);
  label_->setBuddy(editor);
  editor->setAccessibleName(label_->text());
  updateNote();
}

void FieldFrame::showError(const QString& message) {
  error_ = message;
  updateNote();
}

void FieldFrame::clearError() {
  if (error_.isEmpty()) return;
  error_.clear();
  updateNote();
}

void FieldFrame::updateNote() {
  const bool invalid = !error_.isEmpty();
  note_->setText(invalid ? error_ : hint_);
  note_->setVisible(invalid || !hint_.isEmpty());
  setStyleRole(note_, "brmRole", invalid ? u"error"_s : u"hint"_s);
  if (editor_ != nullptr) {
    setStyleFlag(editor_, "invalid", invalid);
    // Assistive technology reads the error (or the hint) as the field's description, and the
    // name says the entry is invalid, since Qt has no separate invalid state to expose.
    editor_->setAccessibleDescription(invalid ? error_ : hint_);
    editor_->setAccessibleName(invalid ? label_->text() % u" — không hợp lệ"_s : label_->text());
  }
}

}  // namespace brelmora

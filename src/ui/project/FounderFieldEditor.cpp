#include "ui/project/FounderFieldEditor.h"

#include "domain/format/Display.h"
#include "domain/format/NumberInput.h"
#include "domain/project/Journeys.h"
#include "storage/ProjectProvider.h"
#include "ui/kit/ChoiceField.h"
#include "ui/kit/Label.h"
#include "ui/kit/OptionalDateEdit.h"
#include "ui/kit/Theme.h"
#include "ui/shell/ProjectSave.h"

#include <QComboBox>
#include <QCompleter>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

std::optional<QString> cleaned(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  return trimmed;
}

}  // namespace

FounderFieldEditor::FounderFieldEditor(ProjectProvider& provider, const QString& key,
                                       QWidget* parent)
    : QWidget(parent), provider_(provider), field_(findFounderField(key)) {
  setObjectName(key);
  if (field_ == nullptr) {
    hide();
    return;
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  QLabel* label = roleLabel(field_->label, u"fieldLabel"_s, this);
  layout->addWidget(label);
  if (!field_->hint.isEmpty()) layout->addWidget(roleLabel(field_->hint, u"hint"_s, this));

  auto* row = new QHBoxLayout;
  row->setSpacing(8);
  QWidget* editor = nullptr;
  switch (field_->kind) {
    case FounderFieldKind::MultiLineText:
      multi_ = new QPlainTextEdit(this);
      multi_->setTabChangesFocus(true);
      multi_->setMinimumHeight(90);
      multi_->setMaximumHeight(140);
      editor = multi_;
      break;
    case FounderFieldKind::Choice:
      // The label and hint above already name it; the field brings the kit's frame and chevron.
      choice_ = new ChoiceField({.label = field_->label,
                                 .choices = choicesFrom(*field_->options),
                                 .emptyOption = u"Chưa chọn"_s,
                                 .display = FieldDisplay::HiddenLabel},
                                this);
      // As wide as the other entries of the form, whose save buttons line up on the right.
      choice_->comboBox()->setMaximumWidth(QWIDGETSIZE_MAX);
      editor = choice_;
      break;
    case FounderFieldKind::Date:
      date_ = new OptionalDateEdit(this);
      editor = date_;
      break;
    case FounderFieldKind::Text:
    case FounderFieldKind::Money:
      line_ = new QLineEdit(this);
      if (key == u"founder.areaPreference") {
        auto* completer = new QCompleter(HANOI_DISTRICTS, line_);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setFilterMode(Qt::MatchContains);
        line_->setCompleter(completer);
      }
      editor = line_;
      break;
  }
  QWidget* entry = choice_ != nullptr ? choice_->comboBox() : editor;
  entry->setAccessibleName(field_->label);
  entry->setAccessibleDescription(field_->hint);
  label->setBuddy(entry);
  const bool wide = multi_ != nullptr;
  if (wide) {
    layout->addWidget(editor);
  } else {
    editor->setMinimumWidth(240);
    row->addWidget(editor, 1);
  }
  if (date_ != nullptr) {
    auto* clear = new QPushButton(u"Bỏ chọn ngày"_s, this);
    clear->setAutoDefault(false);
    setStyleRole(clear, "brmRole", u"link"_s);
    connect(clear, &QPushButton::clicked, this, [this] { date_->clearDate(); });
    row->addWidget(clear);
  }
  save_ = new QPushButton(u"Lưu vào dự án"_s, this);
  save_->setAutoDefault(false);
  setStyleRole(save_, "brmRole", u"secondary"_s);
  row->addWidget(save_);
  if (wide) row->addStretch(1);
  layout->addLayout(row);
  status_ = roleLabel({}, {}, this);
  status_->hide();
  layout->addWidget(status_);
  connect(save_, &QPushButton::clicked, this, &FounderFieldEditor::submit);
  if (line_ != nullptr)
    connect(line_, &QLineEdit::returnPressed, this, &FounderFieldEditor::submit);
  connect(&provider_, &ProjectProvider::changed, this, &FounderFieldEditor::follow);
  follow();
}

QWidget* FounderFieldEditor::input() const {
  if (line_ != nullptr) return line_;
  if (multi_ != nullptr) return multi_;
  if (choice_ != nullptr) return choice_->comboBox();
  return date_;
}

QString FounderFieldEditor::inputText() const {
  if (line_ != nullptr) return line_->text();
  if (multi_ != nullptr) return multi_->toPlainText();
  if (choice_ != nullptr) return choice_->code().value_or(QString());
  if (date_ != nullptr) return date_->isoDate().value_or(QString());
  return {};
}

FounderFieldEditor::Stored FounderFieldEditor::storedValue() const {
  const Project* project = provider_.project();
  if (field_->kind == FounderFieldKind::Money) {
    return project != nullptr ? founderMoney(project->founder, field_->key) : std::nullopt;
  }
  return project != nullptr ? founderText(project->founder, field_->key) : std::nullopt;
}

void FounderFieldEditor::follow() {
  if (field_ == nullptr) return;
  setEnabled(provider_.project() != nullptr);
  if (project_.switchTo(provider_.project())) resetInput();
  const Stored value = storedValue();
  // Only a change of the stored value replaces what the user is typing.
  if (shown_ && *shown_ == value) return;
  shown_ = value;
  showStored(value);
}

void FounderFieldEditor::clearInput() {
  if (field_ == nullptr) return;
  save_->setEnabled(true);
  showStatus({}, true);
  shown_ = storedValue();
  showStored(*shown_);
}

void FounderFieldEditor::showStored(const Stored& value) {
  if (const auto* money = std::get_if<std::optional<qint64>>(&value)) {
    line_->setText(*money ? formatNumber(double(**money)) : QString());
    return;
  }
  const std::optional<QString>& text = std::get<std::optional<QString>>(value);
  if (line_ != nullptr) line_->setText(text.value_or(QString()));
  if (multi_ != nullptr) multi_->setPlainText(text.value_or(QString()));
  if (choice_ != nullptr) choice_->setCode(text);
  if (date_ != nullptr) date_->setIsoDate(text);
}

void FounderFieldEditor::showStatus(const QString& text, bool ok) {
  status_->setText(text);
  setStyleRole(status_, "brmRole", ok ? u"success"_s : u"error"_s);
  status_->setVisible(!text.isEmpty());
}

void FounderFieldEditor::submit() {
  if (field_ == nullptr || provider_.project() == nullptr) return;
  ProjectProvider::Edit edit;
  const QString key = field_->key;
  if (field_->kind == FounderFieldKind::Money) {
    const NumberInput read = parseNumberInput(line_->text(), false);
    if (read.isError()) {
      showStatus(read.error, false);
      return;
    }
    std::optional<qint64> amount;
    // Beyond what the store accepts; it refuses the amount with its own message.
    if (read.value) {
      amount = *read.value < 9e18 ? qint64(std::llround(*read.value))
                                  : std::numeric_limits<qint64>::max();
    }
    edit = [key, amount](const Project& project) { return withFounderMoney(project, key, amount); };
  } else {
    const std::optional<QString> value = cleaned(inputText());
    edit = [key, value](const Project& project) { return withFounderText(project, key, value); };
  }
  save_->setEnabled(false);
  showStatus({}, true);
  const auto done = [this, started = inputMark()](const QString& error) {
    if (resetSince(started)) return;
    save_->setEnabled(true);
    if (!error.isEmpty()) {
      showStatus(error, false);
      return;
    }
    showStatus(u"Đã lưu vào dự án."_s, true);
    // Show the stored form (trimmed text, grouped digits) even when the value did not change.
    shown_ = storedValue();
    showStored(*shown_);
  };
  saveProjectEdit(provider_, std::move(edit), this, done);
}

}  // namespace brelmora

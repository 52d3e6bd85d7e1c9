#include "ui/sections/GateItemRow.h"

#include "domain/ToolRegistry.h"
#include "domain/gates/Checklist.h"
#include "domain/project/Codes.h"
#include "ui/kit/ChoiceField.h"
#include "ui/kit/Collapsible.h"
#include "ui/kit/Icon.h"
#include "ui/kit/Label.h"
#include "ui/kit/LinkButton.h"
#include "ui/kit/TextField.h"
#include "ui/kit/Theme.h"
#include "ui/shell/ProjectSave.h"
#include "ui/shell/ScreenContext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

QLabel* wrappedLabel(const QString& role, QWidget* parent) {
  QLabel* label = roleLabel({}, role, parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QPushButton* button(const QString& text, const QString& role, QWidget* parent) {
  auto* out = new QPushButton(text, parent);
  out->setAutoDefault(false);
  out->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  if (!role.isEmpty()) setStyleRole(out, "brmRole", role);
  return out;
}

// A fixed-size control on its own line; alone in the column it would narrow the whole column.
QHBoxLayout* leftAligned(QWidget* widget) {
  auto* line = new QHBoxLayout;
  line->addWidget(widget);
  line->addStretch(1);
  return line;
}

}  // namespace

GateItemRow::GateItemRow(ScreenContext& context, const GateItemRecord& record, QWidget* parent)
    : QFrame(parent), context_(context), record_(record) {
  setObjectName(record.item.id);
  setStyleRole(this, "brmRole", u"itemRow"_s);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 12, 0, 12);
  row->setSpacing(12);
  status_ = new Icon(u"clock"_s, 20, this);
  row->addWidget(status_, 0, Qt::AlignTop);

  auto* column = new QVBoxLayout;
  column->setSpacing(4);
  row->addLayout(column, 1);
  label_ = wrappedLabel(u"strong"_s, this);
  description_ = wrappedLabel(u"muted"_s, this);
  source_ = wrappedLabel(u"hint"_s, this);
  source_->setObjectName(u"sourceLine"_s);
  column->addWidget(label_);
  column->addWidget(description_);
  column->addWidget(source_);

  const std::optional<QString> route =
      record.item.toolId ? toolRoute(*record.item.toolId) : std::nullopt;
  if (route) {
    toolLink_ = new LinkButton(u"Mở "_s + toolTitle(*record.item.toolId), *route,
                               *context.navigator, LinkStyle::Link, this);
    column->addLayout(leftAligned(toolLink_));
  }

  unmark_ = button(u"Bỏ đánh dấu"_s, u"secondary"_s, this);
  connect(unmark_, &QPushButton::clicked, this, &GateItemRow::unmark);
  column->addLayout(leftAligned(unmark_));

  update_ = new Collapsible(u"Cập nhật"_s, false, this);
  ChoiceFieldOptions provenance{u"Thông tin này dựa trên"_s};
  provenance.choices = choicesFrom(provenances());
  provenance.emptyOption = u"Chưa phân loại"_s;
  provenance_ = new ChoiceField(provenance, update_);
  note_ = new TextField(TextFieldOptions{u"Ghi chú"_s}, update_);
  update_->body()->addWidget(provenance_);
  update_->body()->addWidget(note_);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(8);
  markDone_ = button(u"Đánh dấu đã xong"_s, {}, update_);
  notApplicable_ = button(u"Không áp dụng"_s, u"secondary"_s, update_);
  buttons->addWidget(markDone_);
  buttons->addWidget(notApplicable_);
  buttons->addStretch(1);
  update_->body()->addLayout(buttons);
  connect(markDone_, &QPushButton::clicked, this, [this] { mark(u"DONE"_s); });
  connect(notApplicable_, &QPushButton::clicked, this, [this] { mark(u"NOT_APPLICABLE"_s); });
  column->addWidget(update_);

  error_ = wrappedLabel(u"error"_s, this);
  error_->setObjectName(u"saveError"_s);
  error_->hide();
  column->addWidget(error_);
  setRecord(record);
}

void GateItemRow::setRecord(const GateItemRecord& record) {
  record_ = record;
  const EvaluatedItem& item = record.item;
  status_->setName(item.complete ? u"check"_s : u"clock"_s);
  setStyleRole(status_, "brmRole", item.complete ? u"statusDone"_s : u"statusWaiting"_s);
  status_->setAccessibleName(item.complete ? u"Đã xong"_s : u"Đang chờ"_s);
  label_->setText(item.label);
  description_->setText(item.description);
  source_->setText(record.sourceLine);
  if (toolLink_ != nullptr) toolLink_->setVisible(!item.complete);
  const bool fromData = item.complete && item.evidence.source == u"PROJECT_DATA";
  const bool handMarked = !fromData && item.evidence.source == u"CHECKLIST";
  unmark_->setVisible(handMarked);
  update_->setVisible(!fromData && !handMarked);
}

void GateItemRow::clearInput() {
  setBusy(false);
  error_->clear();
  error_->hide();
  provenance_->setCode(std::nullopt);
  note_->resetInput();
  update_->setExpanded(false);
}

void GateItemRow::setBusy(bool busy) {
  unmark_->setEnabled(!busy);
  markDone_->setEnabled(!busy);
  notApplicable_->setEnabled(!busy);
}

void GateItemRow::finishSave(const QString& error, bool resetInputs) {
  setBusy(false);
  error_->setText(error);
  error_->setVisible(!error.isEmpty());
  if (error.isEmpty() && resetInputs) {
    provenance_->setCode(std::nullopt);
    note_->setValue(std::nullopt);
  }
}

void GateItemRow::mark(const QString& status) {
  if (context_.projects == nullptr || context_.clock == nullptr) return;
  // A not-applicable mark says nothing about where information came from.
  const std::optional<QString> provenance = status == u"DONE" ? provenance_->code() : std::nullopt;
  const QString trimmed = note_->text().trimmed();
  const std::optional<QString> note =
      trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
  const Clock* clock = context_.clock;
  setBusy(true);
  saveProjectEdit(
      *context_.projects,
      [itemId = record_.item.id, status, provenance, note, clock](const Project& project) {
        return markChecklistItem(project, itemId, status, provenance, note, *clock);
      },
      this,
      [this, started = inputMark()](const QString& error) {
        if (!resetSince(started)) finishSave(error, true);
      });
}

void GateItemRow::unmark() {
  if (context_.projects == nullptr) return;
  setBusy(true);
  saveProjectEdit(
      *context_.projects,
      [itemId = record_.item.id](const Project& project) {
        return unmarkChecklistItem(project, itemId);
      },
      this,
      [this, started = inputMark()](const QString& error) {
        if (!resetSince(started)) finishSave(error, false);
      });
}

}  // namespace brelmora

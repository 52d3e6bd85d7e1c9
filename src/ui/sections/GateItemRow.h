#pragma once

#include "domain/gates/GateEvaluation.h"
#include "ui/kit/TransientInput.h"

#include <QFrame>

class QLabel;
class QPushButton;

namespace brelmora {

class ChoiceField;
class Collapsible;
class Icon;
class LinkButton;
class TextField;
struct ScreenContext;

// What one row shows: the evaluated item and its source line (which carries the mark's note).
struct GateItemRecord {
  EvaluatedItem item;
  QString sourceLine;
  bool operator==(const GateItemRecord&) const = default;
};

// One gate item: status mark, label, description, source line, the tool link while the item is
// open, and the control that marks or unmarks it by hand. Its object name is the item id, so an
// address fragment can find it. Every project has rows of the same ids, so the typed note and
// provenance are transient input: another project clears them and closes "Cập nhật".
class GateItemRow : public QFrame, public TransientInput {
  Q_OBJECT

 public:
  GateItemRow(ScreenContext& context, const GateItemRecord& record, QWidget* parent = nullptr);

  void setRecord(const GateItemRecord& record);
  const GateItemRecord& record() const { return record_; }

  // The parts tests and fragments reach for.
  Collapsible* updateSection() const { return update_; }
  QPushButton* markDoneButton() const { return markDone_; }
  QPushButton* notApplicableButton() const { return notApplicable_; }
  QPushButton* unmarkButton() const { return unmark_; }
  ChoiceField* provenanceField() const { return provenance_; }
  TextField* noteField() const { return note_; }
  LinkButton* toolLink() const { return toolLink_; }
  QLabel* errorLabel() const { return error_; }

 protected:
  void clearInput() override;

 private:
  void mark(const QString& status);
  void unmark();
  void setBusy(bool busy);
  void finishSave(const QString& error, bool resetInputs);

  ScreenContext& context_;
  GateItemRecord record_;
  Icon* status_ = nullptr;
  QLabel* label_ = nullptr;
  QLabel* description_ = nullptr;
  QLabel* source_ = nullptr;
  LinkButton* toolLink_ = nullptr;
  QPushButton* unmark_ = nullptr;
  Collapsible* update_ = nullptr;
  ChoiceField* provenance_ = nullptr;
  TextField* note_ = nullptr;
  QPushButton* markDone_ = nullptr;
  QPushButton* notApplicable_ = nullptr;
  QLabel* error_ = nullptr;
};

}  // namespace brelmora

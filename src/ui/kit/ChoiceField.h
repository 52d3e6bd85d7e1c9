#pragma once

#include "domain/project/Codes.h"
#include "ui/kit/FieldFrame.h"

#include <QList>

#include <optional>

class QComboBox;

namespace brelmora {

struct ChoiceOption {
  QString code;
  QString label;
};

// The entries of a code list, in its order.
QList<ChoiceOption> choicesFrom(const CodeList& codes);

struct ChoiceFieldOptions {
  QString label{};
  QString hint{};
  QList<ChoiceOption> choices{};
  // The first entry, standing for "nothing chosen" ("Chưa chọn"); none for a required choice.
  std::optional<QString> emptyOption{};
  FieldDisplay display = FieldDisplay::Normal;
};

// A labelled choice list. `chosen` reports the user's picks only, never changes made by code.
// The kit's combo box, with the rounded entry style and its own chevron, for editors that
// are not a ChoiceField.
QComboBox* newChoiceBox(QWidget* parent);
// Draws that chevron at the right edge of an entry that opens a list or a calendar; call it from
// the entry's paintEvent after the base class has painted.
void paintChoiceChevron(QWidget* entry);

class ChoiceField : public FieldFrame {
  Q_OBJECT

 public:
  explicit ChoiceField(ChoiceFieldOptions options, QWidget* parent = nullptr);

  // The chosen code; none for the empty option.
  std::optional<QString> code() const;
  // Shows a code; an unknown code or none selects the empty option (or the first choice).
  void setCode(const std::optional<QString>& code);
  // Replaces the choices (lists that follow the document), keeping the chosen code when it is
  // still offered.
  void setChoices(QList<ChoiceOption> choices);
  const QList<ChoiceOption>& choices() const { return options_.choices; }
  QComboBox* comboBox() const { return combo_; }

  using FieldFrame::clearError;
  using FieldFrame::showError;

 signals:
  void chosen(const std::optional<QString>& code);

 private:
  ChoiceFieldOptions options_;
  QComboBox* combo_ = nullptr;
};

}  // namespace brelmora

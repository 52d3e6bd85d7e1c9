#pragma once

#include "domain/project/FounderFields.h"
#include "ui/kit/ShownProject.h"
#include "ui/kit/TransientInput.h"

#include <QWidget>

#include <optional>
#include <variant>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace brelmora {

class ChoiceField;
class OptionalDateEdit;
class ProjectProvider;

// A small form for one founder field, addressed by "founder.{field}": label, hint, an input of
// the field's kind and "Lưu vào dự án". It follows the current project: when the stored value
// changes, or another project is shown, the input is reset to it. A key that is not a founder
// field shows nothing.
class FounderFieldEditor : public QWidget, public TransientInput {
  Q_OBJECT

 public:
  FounderFieldEditor(ProjectProvider& provider, const QString& key, QWidget* parent = nullptr);

  const FounderField* field() const { return field_; }
  QWidget* input() const;
  QPushButton* saveButton() const { return save_; }
  // The outcome of the last save ("Đã lưu vào dự án." or a message in the danger tone).
  QLabel* status() const { return status_; }
  // The text the input shows (a date as YYYY-MM-DD, a choice as its code).
  QString inputText() const;

 protected:
  void clearInput() override;

 private:
  using Stored = std::variant<std::optional<QString>, std::optional<qint64>>;

  void follow();
  Stored storedValue() const;
  void showStored(const Stored& value);
  void submit();
  void showStatus(const QString& text, bool ok);

  ProjectProvider& provider_;
  const FounderField* field_ = nullptr;
  QLineEdit* line_ = nullptr;
  QPlainTextEdit* multi_ = nullptr;
  ChoiceField* choice_ = nullptr;
  OptionalDateEdit* date_ = nullptr;
  QPushButton* save_ = nullptr;
  QLabel* status_ = nullptr;
  std::optional<Stored> shown_;
  ShownProject project_;
};

}  // namespace brelmora

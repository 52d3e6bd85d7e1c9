#pragma once

#include "ui/kit/ChoiceField.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

namespace brelmora {

// A labelled row of one-of-many buttons. Choosing a button selects its code, choosing it again
// keeps it; "Bỏ chọn" appears once something is chosen and clears the choice.
class ChoiceButtons : public QWidget {
  Q_OBJECT

 public:
  ChoiceButtons(const QString& label, QList<ChoiceOption> options, QWidget* parent = nullptr);

  std::optional<QString> value() const { return value_; }
  void setValue(const std::optional<QString>& value);
  // A required choice offers no "Bỏ chọn".
  void setClearable(bool clearable);

  QPushButton* button(const QString& code) const;
  QPushButton* clearButton() const { return clear_; }

 signals:
  void changed(const std::optional<QString>& value);

 private:
  void choose(const std::optional<QString>& value);
  void showValue();

  QList<ChoiceOption> options_;
  QList<QPushButton*> buttons_;
  QPushButton* clear_ = nullptr;
  std::optional<QString> value_;
  bool clearable_ = true;
};

}  // namespace brelmora

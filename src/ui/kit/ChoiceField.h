#pragma once

#include "ui/kit/FieldFrame.h"

#include <QList>
#include <QString>

#include <utility>

class QComboBox;

namespace brelmora {

// A labelled choice among codes shown by their labels. An optional first entry ("Chọn…")
// stands for no choice and has the empty code.
class ChoiceField : public FieldFrame {
  Q_OBJECT

 public:
  using Option = std::pair<QString, QString>;  // code, label

  ChoiceField(const QString& label, QList<Option> options, const QString& placeholder = {},
              FieldDisplay display = FieldDisplay::Normal, QWidget* parent = nullptr);

  // Replaces the options, keeping the chosen code when it is still offered.
  void setOptions(QList<Option> options);
  const QList<Option>& options() const { return options_; }

  // The chosen code; empty when nothing (or the placeholder) is chosen.
  QString code() const;
  // Chooses a code without emitting `chosen`; an unknown code chooses nothing.
  void setCode(const QString& code);

  QComboBox* comboBox() const { return box_; }

 signals:
  // The user picked an entry.
  void chosen(const QString& code);

 private:
  QList<Option> options_;
  QString placeholder_;
  QComboBox* box_ = nullptr;
};

}  // namespace brelmora

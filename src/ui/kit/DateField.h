#pragma once

#include "ui/kit/FieldFrame.h"

#include <optional>

class QPushButton;

namespace brelmora {

class OptionalDateEdit;

// A labelled calendar date that may be left empty, with "Bỏ chọn"; values are "YYYY-MM-DD".
class DateField : public FieldFrame {
  Q_OBJECT

 public:
  explicit DateField(const QString& label, const QString& hint = {}, QWidget* parent = nullptr);

  std::optional<QString> value() const;
  void setValue(const std::optional<QString>& value);
  OptionalDateEdit* dateEdit() const { return edit_; }
  QPushButton* clearButton() const { return clear_; }

 signals:
  void changed(const std::optional<QString>& value);

 private:
  OptionalDateEdit* edit_ = nullptr;
  QPushButton* clear_ = nullptr;
};

}  // namespace brelmora

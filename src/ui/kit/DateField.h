#pragma once

#include "ui/kit/FieldFrame.h"

#include <QDate>

#include <optional>

class QDateEdit;
class QPushButton;

namespace brelmora {

// A labelled calendar date that may be left empty ("Chưa chọn"); values are "YYYY-MM-DD".
class DateField : public FieldFrame {
  Q_OBJECT

 public:
  // `pageDate` is the month the calendar opens on while no date is chosen (usually today).
  DateField(const QString& label, const QDate& pageDate, const QString& hint = {},
            QWidget* parent = nullptr);

  std::optional<QString> value() const;
  void setValue(const std::optional<QString>& value);
  QDateEdit* dateEdit() const { return edit_; }
  QPushButton* clearButton() const { return clear_; }

 signals:
  void changed(const std::optional<QString>& value);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QDateEdit* edit_ = nullptr;
  QPushButton* clear_ = nullptr;
  QDate pageDate_;
};

}  // namespace brelmora

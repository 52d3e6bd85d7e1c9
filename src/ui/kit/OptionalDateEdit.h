#pragma once

#include <QDateEdit>

#include <optional>

namespace brelmora {

// A calendar date picker that may be left empty, showing "Chưa chọn". Values are "YYYY-MM-DD".
class OptionalDateEdit : public QDateEdit {
  Q_OBJECT

 public:
  explicit OptionalDateEdit(QWidget* parent = nullptr);

  std::optional<QString> isoDate() const;
  // Takes the date part of any ISO text; none, or text that is not a date, empties the picker.
  void setIsoDate(const std::optional<QString>& value);
  void clearDate();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The kit's chevron in place of the platform's arrow, as on every choice.
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace brelmora

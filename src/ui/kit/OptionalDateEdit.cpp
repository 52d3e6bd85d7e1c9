#include "ui/kit/OptionalDateEdit.h"

#include "ui/kit/ChoiceField.h"
#include "ui/kit/Theme.h"

#include <QCalendarWidget>
#include <QEvent>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {
// The editor has no empty state of its own: its minimum stands for "no date".
const QDate kNoDate(2000, 1, 1);
}  // namespace

OptionalDateEdit::OptionalDateEdit(QWidget* parent) : QDateEdit(parent) {
  setCalendarPopup(true);
  setDisplayFormat(u"dd/MM/yyyy"_s);
  setMinimumDate(kNoDate);
  setSpecialValueText(u"Chưa chọn"_s);
  setDate(kNoDate);
  useInputColors(this);
  calendarWidget()->installEventFilter(this);
}

std::optional<QString> OptionalDateEdit::isoDate() const {
  if (!date().isValid() || date() == kNoDate) return std::nullopt;
  return date().toString(Qt::ISODate);
}

void OptionalDateEdit::setIsoDate(const std::optional<QString>& value) {
  const QDate parsed = value ? QDate::fromString(value->left(10), Qt::ISODate) : QDate();
  setDate(parsed.isValid() && parsed > kNoDate ? parsed : kNoDate);
}

void OptionalDateEdit::clearDate() {
  setDate(kNoDate);
}

void OptionalDateEdit::paintEvent(QPaintEvent* event) {
  QDateEdit::paintEvent(event);
  paintChoiceChevron(this);
}

bool OptionalDateEdit::eventFilter(QObject* watched, QEvent* event) {
  // An empty picker opens its calendar on this month, not on the placeholder year.
  if (watched == calendarWidget() && event->type() == QEvent::Show && !isoDate()) {
    const QDate today = QDate::currentDate();
    calendarWidget()->setCurrentPage(today.year(), today.month());
  }
  return QDateEdit::eventFilter(watched, event);
}

}  // namespace brelmora

#include "ui/kit/DateField.h"

#include "ui/kit/Theme.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {
// The editor's minimum stands for "no date": it shows the special text instead.
const QDate kNoDate(2000, 1, 1);
}  // namespace

DateField::DateField(const QString& label, const QDate& pageDate, const QString& hint,
                     QWidget* parent)
    : FieldFrame(label, QString(), hint, FieldDisplay::Normal, parent), pageDate_(pageDate) {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(12);
  edit_ = new QDateEdit(row);
  edit_->setCalendarPopup(true);
  edit_->setDisplayFormat(u"dd/MM/yyyy"_s);
  edit_->setMinimumDate(kNoDate);
  edit_->setSpecialValueText(u"Chưa chọn"_s);
  edit_->setDate(kNoDate);
  edit_->setAccessibleName(label);
  edit_->setMinimumWidth(160);
  useInputColors(edit_);
  edit_->calendarWidget()->installEventFilter(this);
  layout->addWidget(edit_);
  clear_ = new QPushButton(u"Bỏ chọn"_s, row);
  clear_->setAutoDefault(false);
  clear_->setAccessibleName(u"Bỏ chọn: "_s % label);
  setStyleRole(clear_, "brmRole", u"link"_s);
  clear_->setVisible(false);
  layout->addWidget(clear_);
  layout->addStretch(1);
  setEditor(row);
  setFocusProxy(edit_);

  connect(edit_, &QDateEdit::dateChanged, this, [this] {
    clear_->setVisible(value().has_value());
    emit changed(value());
  });
  connect(clear_, &QPushButton::clicked, this, [this] {
    edit_->setFocus();
    setValue(std::nullopt);
  });
}

std::optional<QString> DateField::value() const {
  const QDate date = edit_->date();
  if (!date.isValid() || date == kNoDate) return std::nullopt;
  return date.toString(Qt::ISODate);
}

void DateField::setValue(const std::optional<QString>& value) {
  const QDate date = value ? QDate::fromString(*value, Qt::ISODate) : QDate();
  edit_->setDate(date.isValid() && date > kNoDate ? date : kNoDate);
}

bool DateField::eventFilter(QObject* watched, QEvent* event) {
  // An empty field opens its calendar on the reference month, not on the placeholder year.
  if (watched == edit_->calendarWidget() && event->type() == QEvent::Show && !value() &&
      pageDate_.isValid()) {
    edit_->calendarWidget()->setCurrentPage(pageDate_.year(), pageDate_.month());
  }
  return FieldFrame::eventFilter(watched, event);
}

}  // namespace brelmora

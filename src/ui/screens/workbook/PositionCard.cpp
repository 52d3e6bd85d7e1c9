/*
 * Builds the editor card for one position and keeps it in step with the stored Position. Every
 * field commits through change(), which wraps a mutation of this card's position id into a
 * ProjectEdit that services_.save applies. The two rate fields share one grid cell and one
 * payRateVnd. showPosition shows only the rate field that matches the pay basis, and shows the
 * hours field only for hourly pay.
 */
#include "ui/screens/workbook/PositionCard.h"

#include "domain/Numeric.h"
#include "domain/project/Codes.h"
#include "ui/kit/ChoiceField.h"
#include "ui/kit/FormError.h"
#include "ui/kit/NumberField.h"
#include "ui/kit/TextField.h"
#include "ui/kit/Theme.h"
#include "ui/screens/workbook/WorkbookWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace brelmora {

PositionCard::PositionCard(const WorkbookServices& services, const Position& position,
                           QWidget* parent)
    : Card(parent), services_(services), id_(position.id) {
  setObjectName(u"position-"_s + id_);
  QGridLayout* grid = addFieldGrid(this);

  title_ = new TextField({.label = u"Tên vị trí"_s, .required = true}, this);
  title_->setCommitAction([this](std::optional<QString> value) {
    // An emptied title keeps the current one: value_or falls back to p.title at the moment the
    // edit is applied.
    return services_.save(change([value](Position& p) { p.title = value.value_or(p.title); }));
  });
  role_ = new ChoiceField({.label = u"Vai trò"_s, .choices = choicesFrom(staffRoles())}, this);
  connect(role_, &ChoiceField::chosen, this, [this](const std::optional<QString>& code) {
    // Only a chosen code is saved; an empty choice changes nothing.
    if (code) saveChoice(services_, role_, change([code](Position& p) { p.role = *code; }));
  });
  headcount_ = new NumberField({.label = u"Số người"_s, .maximum = 500}, this);
  // The int conversion truncates, so a committed 2.7 saves as 2 people.
  headcount_->setCommitAction([this](std::optional<double> value) {
    // An emptied headcount means nobody yet.
    const int count = value ? int(*value) : 0;
    return services_.save(change([count](Position& p) { p.headcount = count; }));
  });
  showWhenEmptied(headcount_, 0);
  basis_ =
      new ChoiceField({.label = u"Cách trả lương"_s, .choices = choicesFrom(payBases())}, this);
  connect(basis_, &ChoiceField::chosen, this, [this](const std::optional<QString>& code) {
    // The rate stays as entered; only its meaning changes.
    if (code) saveChoice(services_, basis_, change([code](Position& p) { p.payBasis = *code; }));
  });
  monthlyRate_ = newRateField(u"Lương mỗi người/tháng"_s);
  hourlyRate_ = newRateField(u"Lương mỗi giờ"_s);
  hours_ = new NumberField(
      {.label = u"Số giờ mỗi người/tháng"_s, .unit = u"giờ"_s, .decimal = true, .maximum = 400},
      this);
  hours_->setCommitAction([this](std::optional<double> value) {
    return services_.save(change([value](Position& p) { p.hoursPerMonth = value; }));
  });
  grid->addWidget(title_, 0, 0);
  grid->addWidget(role_, 0, 1);
  grid->addWidget(headcount_, 1, 0);
  grid->addWidget(basis_, 1, 1);
  grid->addWidget(monthlyRate_, 2, 0);
  // This is the same cell as monthlyRate_; showPosition keeps exactly one of the two visible.
  grid->addWidget(hourlyRate_, 2, 0);
  grid->addWidget(hours_, 2, 1);

  remove_ = addCardFooter(this, u"Xóa vị trí"_s, error_);
  // A click saves removePosition for this card's id, and a failure is reported in error_.
  connect(remove_, &QPushButton::clicked, this,
          [this] { saveAction(services_, error_, removePosition(id_)); });
  showPosition(position);
}

NumberField* PositionCard::newRateField(const QString& label) {
  auto* field =
      new NumberField({.label = label, .unit = u"đồng"_s, .maximum = kMaxSafeInteger}, this);
  field->setCommitAction([this](std::optional<double> value) {
    // Either rate field writes the same payRateVnd, so switching basis keeps the number and only
    // changes what it means.
    return services_.save(change([value](Position& p) { p.payRateVnd = wholeNumber(value); }));
  });
  return field;
}

ProjectEdit PositionCard::change(std::function<void(Position&)> apply) const {
  // Binds every edit to id_, which is fixed at construction, so a card always edits the position
  // it was created for.
  return updatePosition(id_, std::move(apply));
}

NumberField* PositionCard::payRate() const {
  // hourly_ is set by showPosition, so this follows the last shown basis, not an unsaved choice.
  return hourly_ ? hourlyRate_ : monthlyRate_;
}

void PositionCard::showPosition(const Position& position) {
  setAccessibleName(position.title);
  remove_->setAccessibleName(u"Xóa vị trí "_s + position.title);
  // Only the code HOURLY selects the hourly layout; any other basis shows the monthly rate.
  hourly_ = position.payBasis == u"HOURLY";
  title_->setValue(position.title);
  role_->setCode(position.role);
  headcount_->setValue(double(position.headcount));
  basis_->setCode(position.payBasis);
  // Both rate fields get the stored rate, so the hidden one is already current when the basis
  // flips.
  monthlyRate_->setValue(shownNumber(position.payRateVnd));
  hourlyRate_->setValue(shownNumber(position.payRateVnd));
  hours_->setValue(position.hoursPerMonth);
  monthlyRate_->setVisible(!hourly_);
  hourlyRate_->setVisible(hourly_);
  hours_->setVisible(hourly_);
}

}  // namespace brelmora

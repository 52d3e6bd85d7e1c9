#include "ui/screens/finance/BreakEvenCard.h"

#include "domain/finance/FinanceDisplay.h"
#include "domain/finance/FinancePageText.h"
#include "ui/kit/Notice.h"
#include "ui/kit/Theme.h"
#include "ui/screens/finance/FinanceWidgets.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

BreakEvenCard::BreakEvenCard(QWidget* parent) : Card(parent) {
  setObjectName(u"breakEvenCard"_s);
  setAccessibleName(u"Điểm hòa vốn"_s);
  body()->setSpacing(10);
  addCardTitle(body(), this, u"Điểm hòa vốn"_s, true);

  missing_ = new QWidget(this);
  auto* missing = new QVBoxLayout(missing_);
  missing->setContentsMargins(0, 0, 0, 0);
  missing->setSpacing(6);
  auto* lead = new QLabel(u"Chưa đủ thông tin để tính. Còn thiếu:"_s, missing_);
  lead->setWordWrap(true);
  missing->addWidget(lead);
  issues_ = new MessageLines(missing_);
  issues_->setAccessibleName(u"Còn thiếu"_s);
  missing->addWidget(issues_);
  body()->addWidget(missing_);

  noBreakEven_ = new Notice(Tone::Danger, u"Không có điểm hòa vốn với giả định hiện tại."_s, this);
  noBreakEvenText_ = noBreakEven_->addText(QString());
  body()->addWidget(noBreakEven_);

  reachable_ = new QWidget(this);
  auto* reachable = new QVBoxLayout(reachable_);
  reachable->setContentsMargins(0, 0, 0, 0);
  reachable->setSpacing(4);
  figure_ = new QLabel(reachable_);
  setStyleRole(figure_, "brmRole", u"figure"_s);
  reachable->addWidget(figure_);
  detail_ = new QLabel(reachable_);
  detail_->setWordWrap(true);
  setStyleRole(detail_, "brmRole", u"muted"_s);
  reachable->addWidget(detail_);
  comparison_ = new QLabel(reachable_);
  comparison_->setWordWrap(true);
  reachable->addWidget(comparison_);
  body()->addWidget(reachable_);

  assumptionBox_ = new QWidget(this);
  auto* box = new QVBoxLayout(assumptionBox_);
  box->setContentsMargins(0, 4, 0, 0);
  box->setSpacing(4);
  auto* heading = new QLabel(u"Giả định đang dùng"_s, assumptionBox_);
  setStyleRole(heading, "brmRole", u"h3"_s);
  box->addWidget(heading);
  assumptions_ = new MessageLines(assumptionBox_);
  assumptions_->setAccessibleName(u"Giả định đang dùng"_s);
  box->addWidget(assumptions_);
  body()->addWidget(assumptionBox_);

  warnings_ = new Notice(Tone::Info, {}, this);
  warningLines_ = new MessageLines(warnings_);
  warnings_->body()->addWidget(warningLines_);
  body()->addWidget(warnings_);
}

void BreakEvenCard::showModel(const FinanceModel& model) {
  const auto& result = model.breakEven;
  missing_->setVisible(!result.ok());
  issues_->setLines(result.ok() ? QList<QString>{} : financeMessageLines(result.issues));

  const bool reachable = result.ok() && result.value->reachable;
  noBreakEven_->setVisible(result.ok() && !reachable);
  if (result.ok() && !reachable) {
    noBreakEvenText_->setText(noBreakEvenText(result.value->contributionPerOrderVnd));
  }

  reachable_->setVisible(reachable);
  if (reachable) {
    figure_->setText(breakEvenFigureText(*result.value));
    detail_->setText(breakEvenDetailText(*result.value));
    const bool compare = model.pnl.ok() && model.inputs.ordersPerDay.has_value();
    comparison_->setVisible(compare);
    if (compare) {
      comparison_->setText(
          currentAssumptionText(*model.inputs.ordersPerDay, result.value->ordersPerDay));
    }
  }

  const QList<QString> lines = assumptionLines(model);
  assumptionBox_->setVisible(!lines.isEmpty());
  assumptions_->setLines(lines);
  const QList<QString> warningLines =
      lines.isEmpty() ? QList<QString>{} : financeMessageLines(result.warnings);
  warnings_->setVisible(!warningLines.isEmpty());
  warningLines_->setLines(warningLines);
}

}  // namespace brelmora

#include "ui/screens/finance/PnlCashCard.h"

#include "domain/finance/FinanceDisplay.h"
#include "domain/finance/FinanceModel.h"
#include "domain/finance/FinancePageText.h"
#include "domain/format/Display.h"
#include "ui/kit/Collapsible.h"
#include "ui/kit/Notice.h"
#include "ui/kit/Theme.h"
#include "ui/screens/finance/CashLineChart.h"
#include "ui/screens/finance/FinanceWidgets.h"
#include "ui/screens/finance/RampUpInputs.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

constexpr int kTableMonths = 12;

QString minus(double amount) {
  return u"−"_s + formatVnd(amount);
}

}  // namespace

PnlCashCard::PnlCashCard(const FinanceServices& services, QWidget* parent) : Card(parent) {
  setObjectName(u"pnlCashCard"_s);
  setAccessibleName(u"Lãi lỗ và dòng tiền"_s);
  body()->setSpacing(10);
  addCardTitle(body(), this, u"Lãi lỗ tháng và dòng tiền"_s, true);

  pnlRows_ = new QWidget(this);
  auto* grid = new QGridLayout(pnlRows_);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(16);
  grid->setVerticalSpacing(6);
  const QStringList names = {u"Doanh thu (sau khuyến mãi)"_s,
                             u"Thuế, phí theo doanh thu"_s,
                             u"Nguyên liệu, bao bì"_s,
                             u"Lãi góp"_s,
                             u"Chi phí cố định"_s,
                             u"Lãi/lỗ hoạt động mỗi tháng"_s};
  for (int i = 0; i < names.size(); ++i) {
    auto* name = new QLabel(names[i], pnlRows_);
    name->setWordWrap(true);
    auto* value = new QLabel(pnlRows_);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (i == names.size() - 1) {
      setStyleRole(name, "brmRole", u"strong"_s);
      setStyleRole(value, "brmRole", u"strong"_s);
    }
    grid->addWidget(name, i, 0);
    grid->addWidget(value, i, 1);
    pnlValues_.append(value);
  }
  grid->setColumnStretch(0, 1);
  body()->addWidget(pnlRows_);
  basis_ = new QLabel(this);
  basis_->setWordWrap(true);
  setStyleRole(basis_, "brmRole", u"hint"_s);
  body()->addWidget(basis_);
  issues_ = new MessageLines(this);
  issues_->setAccessibleName(u"Còn thiếu"_s);
  body()->addWidget(issues_);

  auto* runwayHeading = new QLabel(u"Tiền đủ dùng trong bao lâu"_s, this);
  setStyleRole(runwayHeading, "brmRole", u"h3"_s);
  body()->addSpacing(4);
  body()->addWidget(runwayHeading);
  runway_ = new QLabel(this);
  runway_->setWordWrap(true);
  body()->addWidget(runway_);
  noCash_ = new Notice(Tone::Danger, {}, this);
  noCash_->addText(
      u"Không còn tiền vận hành sau khi chi đầu tư, trong khi mỗi tháng đang thâm hụt."_s);
  body()->addWidget(noCash_);

  rampUp_ = new RampUpInputs(services, this);
  body()->addSpacing(4);
  body()->addWidget(rampUp_);

  simulation_ = new QLabel(this);
  simulation_->setWordWrap(true);
  body()->addWidget(simulation_);
  cashChart_ = new CashLineChart(this);
  body()->addWidget(cashChart_);

  monthly_ = new Collapsible(u"Xem dòng tiền từng tháng"_s, false, this);
  monthly_->setRegionName(u"Dòng tiền 12 tháng đầu"_s);
  auto* table = new QWidget(monthly_);
  table->setAccessibleName(u"Dòng tiền 12 tháng đầu"_s);
  cells_ = addLabelTable(table, {u"Tháng"_s, u"Mức bán"_s, u"Dòng tiền"_s, u"Tiền còn"_s},
                         kTableMonths, 1, 16, 4);
  auto* cells = static_cast<QGridLayout*>(table->layout());
  cells->setColumnStretch(2, 1);
  cells->setColumnStretch(3, 1);
  monthly_->body()->addWidget(table);
  body()->addWidget(monthly_);
}

void PnlCashCard::showModel(const Project& project, const FinanceModel& model) {
  const auto& pnl = model.pnl;
  pnlRows_->setVisible(pnl.ok());
  basis_->setVisible(pnl.ok());
  issues_->setVisible(!pnl.ok());
  issues_->setLines(pnl.ok() ? QList<QString>{} : financeMessageLines(pnl.issues));
  if (pnl.ok()) {
    const MonthlyPnl& p = *pnl.value;
    pnlValues_[0]->setText(formatVnd(p.grossRevenueVnd));
    pnlValues_[1]->setText(minus(p.revenueDeductionsVnd));
    pnlValues_[2]->setText(minus(p.variableCostsVnd));
    pnlValues_[3]->setText(formatVnd(p.contributionVnd));
    pnlValues_[4]->setText(minus(p.fixedCostsVnd));
    pnlValues_[5]->setText(formatVnd(p.operatingProfitVnd));
    markAmount(pnlValues_[5], p.operatingProfitVnd);
    basis_->setText(pnlBasisText(p.ordersPerMonth));
  }

  // How long the money lasts.
  const AvailableCash& cash = model.availableCash;
  QString runwayText;
  bool noCash = false;
  if (cash.valueVnd) {
    if (!model.runway) {
      runwayText = u"Hoàn thành phần doanh thu và chi phí để tính."_s;
    } else if (model.runway->status == RunwayStatus::NotBurning) {
      runwayText =
          u"Ở mức ổn định, quán không thâm hụt tiền mỗi tháng. Tiền còn lại sau đầu tư: "_s +
          formatVnd(*cash.valueVnd) + u"."_s;
    } else if (model.runway->status == RunwayStatus::NoCash) {
      noCash = true;
    } else {
      runwayText =
          (u"Với mức thâm hụt hiện tại, tiền còn lại (%1) đủ cho khoảng <b>%2 tháng</b>."_s)
              .arg(formatVnd(*cash.valueVnd).toHtmlEscaped(), formatNumber(model.runway->months));
    }
  } else if (cash.reason == u"MISSING_CAPITAL") {
    runwayText = u"Nhập tổng vốn ở mục Chi phí khởi nghiệp để tính."_s;
  } else {
    runwayText = u"Nhập chi phí khởi nghiệp để biết tiền còn lại sau đầu tư."_s;
  }
  runway_->setTextFormat(runwayText.contains(u"<b>"_s) ? Qt::RichText : Qt::PlainText);
  runway_->setText(runwayText);
  runway_->setVisible(!noCash);
  noCash_->setVisible(noCash);

  rampUp_->showPercents(project.finance.rampUpPercents);
  const auto& sim = model.cashSimulation;
  simulation_->setVisible(sim.has_value());
  cashChart_->setVisible(sim.has_value());
  cashChart_->setSimulation(sim);
  monthly_->setVisible(sim.has_value());
  if (!sim) return;
  simulation_->setText(simulationText(*sim));
  for (int m = 1; m <= kTableMonths; ++m) {
    const bool known = m <= sim->months.size();
    const CashMonth month = known ? sim->months.at(m - 1) : CashMonth{};
    monthCell(m, 0)->setText(known ? QString::number(month.month) : QString());
    monthCell(m, 1)->setText(known ? formatNumber(month.volumePercent) + u"%"_s : QString());
    monthCell(m, 2)->setText(known ? formatVnd(month.netCashFlowVnd) : QString());
    markAmount(monthCell(m, 2), month.netCashFlowVnd);
    monthCell(m, 3)->setText(known ? formatVnd(month.endingCashVnd) : QString());
    if (month.endingCashVnd < 0) {
      markAmount(monthCell(m, 3), month.endingCashVnd);
    } else {
      unmarkAmount(monthCell(m, 3));
    }
  }
}

}  // namespace brelmora

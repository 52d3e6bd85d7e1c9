/*
 * Builds six name/value rows once, indexed by the Line enum in construction order. showResults
 * fills the values from the viewed scenario's monthly figures, or formatVnd's text for a missing
 * value when there are none. It shows the profit difference against the unchanged assumptions only
 * when both sides exist. Each value's accessible name is written as "name: value", which lineTexts
 * then reads back for the visible lines.
 */
#include "ui/screens/lab/LabResultsCard.h"

#include "domain/finance/ScenarioLab.h"
#include "domain/format/Display.h"
#include "ui/kit/Theme.h"

#include <QGridLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// The order here must match the order of the lines array in the constructor.
enum Line { kRevenue, kContribution, kFixed, kProfit, kDifference, kBreakEven };

}  // namespace

LabResultsCard::LabResultsCard(QWidget* parent) : Card(parent) {
  setAccessibleName(u"Kết quả mỗi tháng"_s);
  auto* title = new QLabel(u"Kết quả mỗi tháng"_s, this);
  setStyleRole(title, "brmRole", u"h2"_s);
  body()->addWidget(title);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(16);
  grid->setVerticalSpacing(8);
  grid->setColumnStretch(0, 1);
  body()->addLayout(grid);
  // The flag marks the operating-profit line, which gets a stronger name style and a larger value
  // style.
  const std::pair<QString, bool> lines[] = {
      {u"Doanh thu"_s, false},           {u"Lãi góp sau chi phí biến đổi"_s, false},
      {u"Chi phí cố định"_s, false},     {u"Lợi nhuận vận hành"_s, true},
      {u"So với giả định gốc"_s, false}, {u"Số đơn hòa vốn mỗi ngày"_s, false}};
  for (const auto& [name, strong] : lines) {
    auto* nameLabel = new QLabel(name, this);
    nameLabel->setWordWrap(true);
    setStyleRole(nameLabel, "brmRole", strong ? u"strong"_s : u"muted"_s);
    auto* value = new QLabel(this);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setStyleRole(value, "brmRole", strong ? u"h3"_s : u"strong"_s);
    // The row equals the list size before appending, so names_[i], values_[i] and the grid row all
    // share the Line index.
    const int row = int(names_.size());
    grid->addWidget(nameLabel, row, 0);
    grid->addWidget(value, row, 1);
    names_.append(nameLabel);
    values_.append(value);
  }
  body()->addStretch(1);
}

void LabResultsCard::showResults(const ScenarioResult& current,
                                 const FinanceResult<MonthlyPnl>& unchanged) {
  // Without monthly figures, every money line receives formatVnd of an empty optional.
  const std::optional<MonthlyPnl>& pnl = current.pnl.value;
  values_[kRevenue]->setText(formatVnd(pnl ? std::optional(pnl->grossRevenueVnd) : std::nullopt));
  values_[kContribution]->setText(
      formatVnd(pnl ? std::optional(pnl->contributionVnd) : std::nullopt));
  values_[kFixed]->setText(formatVnd(pnl ? std::optional(pnl->fixedCostsVnd) : std::nullopt));
  values_[kProfit]->setText(formatVnd(pnl ? std::optional(pnl->operatingProfitVnd) : std::nullopt));
  // The difference row is hidden whenever either the current figures or the unchanged figures are
  // missing.
  const bool compared = pnl && unchanged.ok();
  names_[kDifference]->setVisible(compared);
  values_[kDifference]->setVisible(compared);
  if (compared) {
    // For example, 15,000,000 against 12,000,000 gives 3,000,000, shown with a leading "+". A zero
    // difference gets no added sign.
    const double difference = pnl->operatingProfitVnd - unchanged.value->operatingProfitVnd;
    // A sign on gains too, so the line reads as a change rather than an amount.
    values_[kDifference]->setText((difference > 0 ? u"+"_s : QString()) + formatVnd(difference));
  }
  values_[kBreakEven]->setText(labBreakEvenText(current.breakEven));
  // Accessible names are refreshed for the hidden difference row too. lineTexts filters hidden
  // rows out.
  for (qsizetype i = 0; i < values_.size(); ++i)
    values_[i]->setAccessibleName(names_[i]->text() + u": "_s + values_[i]->text());
}

QStringList LabResultsCard::lineTexts() const {
  QStringList out;
  for (qsizetype i = 0; i < values_.size(); ++i) {
    // Visibility is judged relative to the card, so lines still count while the card itself is
    // hidden.
    if (!values_[i]->isVisibleTo(this)) continue;
    out.append(values_[i]->accessibleName());
  }
  return out;
}

}  // namespace brelmora

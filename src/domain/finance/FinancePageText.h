#pragma once

#include "domain/finance/FinanceModel.h"

#include <QList>
#include <QString>

#include <optional>

// The sentences of the finance page, built from the model. Plain text: the screen adds emphasis.
namespace brelmora {

// "Mỗi đơn đang lỗ 1.500 đ trước chi phí cố định, …" for a contribution of 0 or less.
QString noBreakEvenText(double contributionPerOrderVnd);

// "82 đơn/ngày" and "2.449 đơn/tháng · doanh thu khoảng 99.184.500 đ/tháng".
QString breakEvenFigureText(const BreakEven& breakEven);
QString breakEvenDetailText(const BreakEven& breakEven);

// "Giả định hiện tại: 100 đơn/ngày — cao hơn mức hòa vốn 18 đơn/ngày."
QString currentAssumptionText(double enteredOrdersPerDay, double breakEvenOrdersPerDay);

// The "Giả định đang dùng" lines; empty unless break-even and contribution are both available.
QList<QString> assumptionLines(const FinanceModel& model);

// "Trước thuế thu nhập và khấu hao. Tính với 3.000 đơn/tháng ở mức ổn định."
QString pnlBasisText(double ordersPerMonth);

// The first months a founder can try: 50, 70, 85.
const QList<double>& rampUpTrial();
// "Thử giả định 50% → 70% → 85% rồi ổn định"
QString rampUpTrialText(const QList<double>& percents);

// The sentence under the ramp-up inputs.
QString simulationText(const CashSimulation& simulation);

// A menu share as a percentage with one decimal ("27,5%"), "?" when unknown.
QString menuShareText(std::optional<double> share);
// The information shown when the variable costs come from a usable menu.
QString menuCostsText(const FinanceModel& model);

// "Mặt bằng “{name}” có tiền thuê {rent}/tháng." when the active site has a rent that the first
// RENT row does not already hold; empty otherwise.
QString siteRentText(const Project& project);

// A scenario row's profit ("Chưa đủ dữ liệu" when unavailable) and break-even ("{n} đơn/ngày",
// "Không có", "—").
QString scenarioProfitText(const FinanceResult<MonthlyPnl>& pnl);
QString scenarioBreakEvenText(const FinanceResult<BreakEven>& breakEven);

}  // namespace brelmora

/*
 * Turns scenario-lab figures into display text. It falls back to fixed phrases when a change set
 * is empty, when a profit is unknown, or when break-even is unavailable or unreachable.
 */
#include "domain/finance/ScenarioLab.h"

#include "domain/finance/Scenarios.h"
#include "domain/format/Display.h"

using namespace Qt::StringLiterals;

namespace brelmora {

QString labScenarioDescription(const ScenarioChanges& changes) {
  const QString text = describeScenarioChanges(changes, ScenarioWording::Lab);
  return text.isEmpty() ? u"Giữ nguyên giả định gốc"_s : text;
}

QString labStepHeading(double step) {
  return step == 0 ? u"Kịch bản"_s : signedPercentText(step);
}

QString labProfitText(std::optional<double> profitVnd) {
  return profitVnd ? formatNumber(*profitVnd) : u"—"_s;
}

QString labBreakEvenText(const FinanceResult<BreakEven>& breakEven) {
  // Availability is tested before reachability because value is set only when the result is ok.
  if (!breakEven.ok()) return u"Chưa biết"_s;
  if (!breakEven.value->reachable) return u"Không hòa vốn (mỗi đơn không có lãi)"_s;
  return formatQuantity(breakEven.value->ordersPerDay, u"đơn"_s);
}

}  // namespace brelmora

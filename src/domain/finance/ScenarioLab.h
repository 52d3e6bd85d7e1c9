#pragma once

#include "domain/finance/FinanceCalculators.h"
#include "domain/finance/FinanceResult.h"
#include "domain/project/SectionRecords.h"

#include <QString>

#include <optional>

// Texts of the scenario lab that are not screens: how its figures read.
namespace brelmora {

// The lab's description of a change set; "Giữ nguyên giả định gốc" when it changes nothing.
QString labScenarioDescription(const ScenarioChanges& changes);

// A step's column or row heading: "Kịch bản" for 0, else "+10%", "-20%".
QString labStepHeading(double step);

// A table cell: the monthly profit in whole numbers, or "—" when it cannot be worked out.
QString labProfitText(std::optional<double> profitVnd);

// "12 đơn", "Không hòa vốn (mỗi đơn không có lãi)" or "Chưa biết".
QString labBreakEvenText(const FinanceResult<BreakEven>& breakEven);

}  // namespace brelmora

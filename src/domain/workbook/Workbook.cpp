/*
 * Derives workbook figures from project data without side effects. Equipment is totalled by
 * priority and mapped onto startup-cost categories, and startupDifferences checks those totals
 * against the finance startup rows. Staffing positions give a payroll, and the finance PAYROLL
 * rows give the figure to set beside it. Check-list progress counts the marks against the fixed
 * hiring and training lists.
 */
#include "domain/workbook/Workbook.h"

#include "domain/Numeric.h"
#include "domain/project/Codes.h"

namespace brelmora {

using namespace Qt::StringLiterals;

namespace {

// Requires unitCostVnd to be set; every caller checks it first.
double lineCost(const Equipment& item) {
  return double(*item.unitCostVnd) * double(item.quantity);
}

// The total is the fixed list's size, so marks on codes outside the list are ignored. A missing or
// false mark counts as not done.
ChecklistProgress progressOf(const KeyedMap<bool>& marks, const CodeList& items) {
  ChecklistProgress out;
  out.total = int(items.size());
  for (const auto& item : items.entries()) {
    const bool* mark = findKey(marks, item.code);
    if (mark && *mark) ++out.done;
  }
  return out;
}

// Monthly pay of one person, when known.
std::optional<double> payPerPerson(const Position& position) {
  // Example: HOURLY at 25000 for 120 hours a month gives 3000000. Any other basis, or HOURLY
  // without hours, has no known pay.
  if (!position.payRateVnd) return std::nullopt;
  if (position.payBasis == u"MONTHLY") return double(*position.payRateVnd);
  if (position.payBasis == u"HOURLY" && position.hoursPerMonth)
    return double(*position.payRateVnd) * *position.hoursPerMonth;
  return std::nullopt;
}

}  // namespace

EquipmentSummary summarizeEquipment(const QList<Equipment>& equipment) {
  EquipmentSummary out;
  // Seeding one total per priority, in list order, lets indexOf address byPriority directly. An
  // item with an unknown priority is skipped and counted nowhere.
  for (const auto& priority : equipmentPriorities().entries())
    out.byPriority.append({priority.code, 0, 0, 0});
  for (const auto& item : equipment) {
    const auto index = equipmentPriorities().indexOf(item.priority);
    if (index < 0) continue;
    PriorityTotal& total = out.byPriority[index];
    ++total.itemCount;
    if (item.unitCostVnd)
      total.knownVnd += lineCost(item);
    else
      ++total.unknownCount;
  }
  for (const auto& total : out.byPriority) {
    if (total.priority == u"NOT_NEEDED") continue;
    out.plannedKnownVnd += total.knownVnd;
    out.plannedUnknownCount += total.unknownCount;
  }
  return out;
}

std::optional<QString> equipmentStartupCategory(QStringView equipmentCategory) {
  if (equipmentCategory == u"COFFEE") return u"COFFEE_EQUIPMENT"_s;
  if (equipmentCategory == u"COLD_BAR" || equipmentCategory == u"KITCHEN")
    return u"KITCHEN_COLD_BAR_EQUIPMENT"_s;
  if (equipmentCategory == u"FURNITURE") return u"FURNITURE"_s;
  if (equipmentCategory == u"POS_TECH") return u"POS_TECHNOLOGY"_s;
  return std::nullopt;
}

StartupAmounts equipmentStartupExpected(const QList<Equipment>& equipment) {
  const auto& categories = startupCostCategories();
  QList<std::optional<double>> sums(categories.size());
  for (const auto& item : equipment) {
    if (item.priority == u"NOT_NEEDED" || !item.unitCostVnd) continue;
    const auto category = equipmentStartupCategory(item.category);
    if (!category) continue;
    // sums runs parallel to the startup categories, and an empty optional marks a category that no
    // item fed, so only fed categories reach the output. Example: two items at 1500000 each give
    // 3000000.
    auto& sum = sums[categories.indexOf(*category)];
    sum = sum.value_or(0) + lineCost(item);
  }
  StartupAmounts out;
  for (qsizetype i = 0; i < sums.size(); ++i) {
    if (sums[i]) out.append({categories.entries()[i].code, *sums[i]});
  }
  return out;
}

StartupAmounts startupDifferences(const Project& project) {
  StartupAmounts out;
  for (const auto& [category, amount] : equipmentStartupExpected(project.equipment)) {
    std::optional<qint64> planned;
    for (const auto& row : project.finance.startupCosts) {
      if (row.category == category) {
        planned = row.expectedVnd;
        break;
      }
    }
    // The first startup row of the category decides. The comparison is exact, so any difference,
    // or a missing row or amount, reports the equipment total.
    if (!planned || double(*planned) != amount) out.append({category, amount});
  }
  return out;
}

Payroll computePayroll(const Staffing& staffing) {
  Payroll out;
  for (const auto& position : staffing.positions) {
    out.headcount += position.headcount;
    const auto pay = payPerPerson(position);
    if (!pay) {
      // Headcount counts every position, but a position with unknown pay adds no pay and is listed
      // only when it is staffed.
      if (position.headcount > 0) out.unknownPositions.append(position.title);
      continue;
    }
    out.basePayVnd += roundHalfUp(*pay * position.headcount);
  }
  if (staffing.employerContributionPercent)
    out.contributionVnd = roundHalfUp(out.basePayVnd * *staffing.employerContributionPercent / 100);
  out.totalVnd = out.basePayVnd + out.contributionVnd.value_or(0);
  return out;
}

std::optional<double> financePayrollVnd(const Finance& finance) {
  std::optional<double> sum;
  for (const auto& row : finance.fixedCosts) {
    if (row.category == u"PAYROLL") sum = sum.value_or(0) + double(row.amountVnd.value_or(0));
  }
  return sum;
}

ChecklistProgress hiringProgress(const Staffing& staffing) {
  return progressOf(staffing.hiring, hiringSteps());
}

ChecklistProgress trainingProgress(const Staffing& staffing) {
  return progressOf(staffing.training, trainingTopics());
}

}  // namespace brelmora

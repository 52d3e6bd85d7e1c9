/*
 * Gathers the workbook figures for the report into one JSON object. It holds the equipment summary
 * by priority, the expected startup costs per category and the startup differences. It also holds
 * the payroll breakdown, the finance plan's payroll figure, and the hiring and training progress.
 * Each figure comes from a workbook computation over the project and is written through the report
 * helpers number, optionalNumber and text.
 */
#include "domain/workbook/WorkbookJson.h"

#include "domain/ReportValues.h"
#include "domain/workbook/Workbook.h"

namespace brelmora {

using report::number;
using report::optionalNumber;
using report::text;

namespace {

// Progress becomes an object holding the done and total counts.
Json progressJson(const ChecklistProgress& progress) {
  return Json{{"done", progress.done}, {"total", progress.total}};
}

}  // namespace

Json workbookToJson(const Project& project) {
  const EquipmentSummary summary = summarizeEquipment(project.equipment);
  Json byPriority = Json::array();
  for (const auto& total : summary.byPriority) {
    byPriority.push_back(Json{{"priority", text(total.priority)},
                              {"knownVnd", number(total.knownVnd)},
                              {"unknownCount", total.unknownCount},
                              {"itemCount", total.itemCount}});
  }
  // Expected costs form an object keyed by category, while differences form an array of category
  // and amount pairs, kept in the order startupDifferences returns them.
  Json expected = Json::object();
  for (const auto& [category, amount] : equipmentStartupExpected(project.equipment))
    expected[category.toStdString()] = number(amount);
  Json differences = Json::array();
  for (const auto& [category, amount] : startupDifferences(project))
    differences.push_back(Json{{"category", text(category)}, {"amountVnd", number(amount)}});
  // The contribution and the finance payroll figure are optional, so they go through
  // optionalNumber, not number.
  const Payroll payroll = computePayroll(project.staffing);
  Json unknown = Json::array();
  for (const auto& title : payroll.unknownPositions)
    unknown.push_back(text(title));
  return Json{{"equipmentSummary",
               {{"byPriority", std::move(byPriority)},
                {"plannedKnownVnd", number(summary.plannedKnownVnd)},
                {"plannedUnknownCount", summary.plannedUnknownCount}}},
              {"equipmentStartupExpected", std::move(expected)},
              {"startupDifferences", std::move(differences)},
              {"payroll",
               {{"headcount", payroll.headcount},
                {"basePayVnd", number(payroll.basePayVnd)},
                {"contributionVnd", optionalNumber(payroll.contributionVnd)},
                {"totalVnd", number(payroll.totalVnd)},
                {"unknownPositions", std::move(unknown)}}},
              {"financePayrollVnd", optionalNumber(financePayrollVnd(project.finance))},
              {"hiring", progressJson(hiringProgress(project.staffing))},
              {"training", progressJson(trainingProgress(project.staffing))}};
}

}  // namespace brelmora

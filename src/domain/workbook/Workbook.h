#pragma once

#include "domain/project/Project.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// The workbook tabs' figures: equipment totals and the startup costs they imply, the monthly
// payroll, and the hiring and training check lists. Pure; nothing here throws or writes.
namespace brelmora {

struct PriorityTotal {
  QString priority;
  double knownVnd = 0;   // Σ unit cost × quantity of the priced items
  int unknownCount = 0;  // items without a price
  int itemCount = 0;
};

struct EquipmentSummary {
  QList<PriorityTotal> byPriority;  // MUST_HAVE, USEFUL, CAN_WAIT, NOT_NEEDED
  double plannedKnownVnd = 0;       // every priority but NOT_NEEDED
  int plannedUnknownCount = 0;
};

EquipmentSummary summarizeEquipment(const QList<Equipment>& equipment);

// The startup-cost category an equipment category feeds, or null (CLEANING, OTHER, unknown).
std::optional<QString> equipmentStartupCategory(QStringView equipmentCategory);

// Startup category → Σ unit cost × quantity of the priced, needed items that feed it, in the
// startup categories' order; only categories with at least one such item.
using StartupAmounts = QList<std::pair<QString, double>>;
StartupAmounts equipmentStartupExpected(const QList<Equipment>& equipment);

// The entries of equipmentStartupExpected that differ from their startup row's expected amount
// (a missing row or amount counts as different), in the startup categories' order.
StartupAmounts startupDifferences(const Project& project);

struct Payroll {
  int headcount = 0;
  double basePayVnd = 0;
  std::optional<double> contributionVnd;
  double totalVnd = 0;
  QStringList unknownPositions;  // titles of staffed positions whose pay is not known
};

Payroll computePayroll(const Staffing& staffing);

// Σ of the finance PAYROLL rows (rows without an amount add 0), or null without such a row.
std::optional<double> financePayrollVnd(const Finance& finance);

struct ChecklistProgress {
  int done = 0;
  int total = 0;
};

// Items of a fixed list (hiringSteps(), trainingTopics()) marked true.
ChecklistProgress hiringProgress(const Staffing& staffing);
ChecklistProgress trainingProgress(const Staffing& staffing);

}  // namespace brelmora

#pragma once

#include "domain/finance/FinanceCalculators.h"
#include "domain/finance/Scenarios.h"
#include "domain/finance/StartupCash.h"
#include "domain/menu/MenuAnalysis.h"
#include "domain/project/Project.h"

#include <QList>
#include <QString>

#include <optional>

namespace brelmora {

struct FinanceScenario {
  QString id;  // GOOD, BASE, BAD, VERY_BAD, CUSTOM
  QString name;
  ScenarioChanges changes;
  ScenarioResult result;
};

// Every finance result of one project version. Holds no pointer into the project.
struct FinanceModel {
  FinanceInputs inputs;                   // effective: variable costs from the menu when chosen
  QString variableCostSource;             // MANUAL or MENU
  bool menuAvailable = false;             // both menu shares present
  std::optional<double> ingredientShare;  // the menu's shares, for the page's text
  std::optional<double> packagingShare;
  bool menuMixKnown = false;
  FinanceResult<Contribution> contribution;
  FinanceResult<BreakEven> breakEven;
  FinanceResult<MonthlyPnl> pnl;
  StartupSummary startup;
  AvailableCash availableCash;
  std::optional<Runway> runway;
  std::optional<CashSimulation> cashSimulation;
  QList<FinanceScenario> scenarios;
};

// Pure; never throws.
FinanceModel buildFinanceModel(const Project& project);
// With the menu analysis of this very project already worked out.
FinanceModel buildFinanceModel(const Project& project, const MenuAnalysis& menu);

}  // namespace brelmora

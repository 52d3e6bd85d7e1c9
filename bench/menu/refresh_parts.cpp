// Work done on every refresh that grows with the project, on the ~8 MB synthetic project:
// - the dashboard's backup status of the stored project;
// - the per-ingredient recipe count of the menu page, on the synthetic recipes (8 lines each)
//   and on the same number of lines in 40 recipes of 200 lines;
// - the menu screen's gate items: evaluated from the document alone (which works the menu
//   analysis out again) against evaluated with the analysis the page already has;
// - the dish cards' views: for every recipe against for the first page of 50 cards.
// Quote the medians of repetitions.
//
//   cmake --preset bench && cmake --build --preset bench --target refresh_parts
//   build-bench/bin/refresh_parts --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include "domain/FixedClock.h"
#include "domain/gates/GateEvaluation.h"
#include "domain/menu/MenuAnalysisCache.h"
#include "domain/menu/MenuDisplay.h"
#include "domain/project/ProjectJson.h"
#include "host/Migrations.h"
#include "host/SqliteService.h"
#include "storage/DatabaseHandle.h"
#include "storage/ProjectStore.h"
#include "support/SyntheticProject.h"
#include "ui/screens/menu/MenuViews.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace brelmora;
using namespace Qt::StringLiterals;

namespace {

void recipeCounts(benchmark::State& state, const Project& project) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(recipeCountsByIngredient(project.recipes));
  }
  state.counters["recipes"] = double(project.recipes.size());
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);

  QTemporaryDir temp;
  auto loader = std::make_shared<SqliteService>(AppDataDir(temp.filePath(u"data"_s)));
  loader->registerMigrations(QString::fromLatin1(kDatabaseConnection), migrationList());
  DatabaseHandle db(loader, QString::fromLatin1(kDatabaseConnection));
  FixedClock clock(QDateTime::fromString(u"2026-10-09T07:40:48.688Z"_s, Qt::ISODateWithMs));
  ProjectStore store(db, clock);
  const Project synthetic = store.create(parseProject(testing::syntheticProject()));
  store.recordBackup(synthetic.id, synthetic.updatedAt);

  benchmark::RegisterBenchmark("BackupStatus", [&](benchmark::State& state) {
    for (auto _ : state) {
      benchmark::DoNotOptimize(store.getBackupStatus(synthetic.id));
    }
  })->Unit(benchmark::kMillisecond);

  testing::SyntheticSize longRecipes;
  longRecipes.recipes = 40;
  longRecipes.linesPerRecipe = 200;
  longRecipes.menuItems = 40;
  const Project long200 = parseProject(testing::syntheticProject(longRecipes));
  benchmark::RegisterBenchmark("RecipeCounts/synthetic", [&](benchmark::State& state) {
    recipeCounts(state, synthetic);
  })->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("RecipeCounts/200-line-recipes", [&](benchmark::State& state) {
    recipeCounts(state, long200);
  })->Unit(benchmark::kMicrosecond);

  MenuAnalysisCache cache;
  const std::shared_ptr<const AnalysedMenu> menu =
      cache.of(std::make_shared<const Project>(synthetic));
  benchmark::RegisterBenchmark("SectionGates/from-document", [&](benchmark::State& state) {
    for (auto _ : state) {
      benchmark::DoNotOptimize(evaluateAllGates(*menu->project));
    }
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("SectionGates/shared-analysis", [&](benchmark::State& state) {
    for (auto _ : state) {
      benchmark::DoNotOptimize(evaluateAllGates(GateRuleContext(*menu->project, menu->analysis)));
    }
  })->Unit(benchmark::kMillisecond);
  for (const qsizetype count : {menu->project->recipes.size(), qsizetype(50)}) {
    const std::string name = count == 50 ? "RecipeViews/first-page" : "RecipeViews/every-recipe";
    benchmark::RegisterBenchmark(name.c_str(), [&menu, count](benchmark::State& state) {
      for (auto _ : state) {
        benchmark::DoNotOptimize(
            recipeViews(*menu->project, menu->analysis, menu->ingredients, count));
      }
    })->Unit(benchmark::kMillisecond);
  }

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// analyzeMenu against parseProject of the same ~8 MB synthetic document, in one run. The menu
// analysis runs after every edit, so it should stay a small fraction of the document parse.
// Prints the usual benchmark table, then the paired measurement: rounds of one parse next to
// enough analyses to take as long, so a burst of load on a shared machine falls on both sides
// of a round's ratio. The median of those ratios is the figure to quote.
#include "domain/menu/MenuAnalysis.h"
#include "domain/project/ProjectJson.h"
#include "support/PairedRatio.h"
#include "support/SyntheticProject.h"

#include <benchmark/benchmark.h>

using namespace brelmora;

namespace {

const Project& project() {
  return bench::syntheticParsed();
}

BENCHMARK(bench::parseSynthetic)->Name("BM_ParseProject")->Unit(benchmark::kMillisecond);

void BM_AnalyzeMenu(benchmark::State& state) {
  const Project& p = project();
  for (auto _ : state) {
    benchmark::DoNotOptimize(analyzeMenu(p));
  }
  state.counters["recipes"] = double(p.recipes.size());
  state.counters["menuItems"] = double(p.menuItems.size());
}
BENCHMARK(BM_AnalyzeMenu)->Unit(benchmark::kMillisecond);

// The two parts of the analysis that grow with the lines and the library.
void BM_IndexIngredients(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(indexIngredients(project().ingredients));
  }
}
BENCHMARK(BM_IndexIngredients)->Unit(benchmark::kMillisecond);

void BM_CostRecipes(benchmark::State& state) {
  const IngredientIndex index = indexIngredients(project().ingredients);
  for (auto _ : state) {
    for (const Recipe& recipe : project().recipes) {
      benchmark::DoNotOptimize(costRecipe(recipe, std::nullopt, index));
    }
  }
}
BENCHMARK(BM_CostRecipes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runParseRatio(
      argc, argv, "BM_AnalyzeMenu", "analyzeMenu",
      [] { benchmark::DoNotOptimize(analyzeMenu(bench::syntheticParsed())); }, 5);
}

// analyzeMenu against parseProject of the same ~8 MB synthetic document, in one run. The menu
// analysis runs after every edit, so it should stay a small fraction of the document parse.
// Prints the usual benchmark table, then the paired measurement: rounds of one parse next to
// enough analyses to take as long, so a burst of load on a shared machine falls on both sides
// of a round's ratio. The median of those ratios is the figure to quote.
#include "domain/menu/MenuAnalysis.h"
#include "domain/project/ProjectJson.h"
#include "support/SyntheticProject.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace brelmora;

namespace {

const Json& document() {
  static const Json doc = testing::syntheticProject();
  return doc;
}

const Project& project() {
  static const Project parsed = parseProject(document());
  return parsed;
}

void BM_ParseProject(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(parseProject(document()));
  }
}
BENCHMARK(BM_ParseProject)->Unit(benchmark::kMillisecond);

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

// Keeps the median real time of each benchmark while printing as usual.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> medians;  // benchmark name -> ms

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name == "median") {
        medians[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <typename F>
double millisecondsPerCall(int calls, F&& call) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < calls; ++i)
    call();
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / calls;
}

void pairedRounds(int rounds) {
  const Project& p = project();
  std::vector<double> parses;
  std::vector<double> analyses;
  std::vector<double> ratios;
  for (int round = 0; round < rounds; ++round) {
    const double parse =
        millisecondsPerCall(1, [] { benchmark::DoNotOptimize(parseProject(document())); });
    const double analyze =
        millisecondsPerCall(20, [&p] { benchmark::DoNotOptimize(analyzeMenu(p)); });
    parses.push_back(parse);
    analyses.push_back(analyze);
    ratios.push_back(analyze / parse);
  }
  std::printf(
      "paired rounds %d: median parseProject %.3f ms, analyzeMenu %.3f ms, "
      "median ratio %.2f%% (limit 5%%)\n",
      rounds, median(parses), median(analyses), 100.0 * median(ratios));
}

}  // namespace

int main(int argc, char** argv) {
  // Repetitions give medians; more can be asked for on the command line.
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=9";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  args.insert(args.begin() + 1, {repetitions.data(), aggregates.data()});
  int count = int(args.size());
  benchmark::Initialize(&count, args.data());
  project();  // build the inputs before timing
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const auto parse = reporter.medians.find("BM_ParseProject");
  const auto analyze = reporter.medians.find("BM_AnalyzeMenu");
  if (parse != reporter.medians.end() && analyze != reporter.medians.end()) {
    std::printf("median parseProject %.3f ms, analyzeMenu %.3f ms, ratio %.2f%% (limit 5%%)\n",
                parse->second, analyze->second, 100.0 * analyze->second / parse->second);
  }
  pairedRounds(41);
  return 0;
}

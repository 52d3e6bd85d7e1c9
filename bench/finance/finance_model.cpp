// buildFinanceModel against parseProject of the same ~8 MB synthetic document, in one run. The
// model (the menu analysis it reads included) is rebuilt after every edit, so it should stay a
// small fraction of the document parse. The paired-round median ratio is the figure to quote.
#include "domain/finance/FinanceModel.h"
#include "domain/project/ProjectJson.h"
#include "support/PairedRatio.h"
#include "support/SyntheticProject.h"

#include <benchmark/benchmark.h>

using namespace brelmora;

namespace {

const Json& document() {
  return bench::syntheticDocument();
}

const Project& project() {
  return bench::syntheticParsed();
}

BENCHMARK(bench::parseSynthetic)->Name("BM_ParseProject")->Unit(benchmark::kMillisecond);

void BM_BuildFinanceModel(benchmark::State& state) {
  const Project& p = project();
  for (auto _ : state) {
    benchmark::DoNotOptimize(buildFinanceModel(p));
  }
}
BENCHMARK(BM_BuildFinanceModel)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  project();  // build the inputs before timing
  bench::runWithMedianRatio(argc, argv, "BM_ParseProject", "BM_BuildFinanceModel", 10);
  const Project& p = project();
  bench::pairedRounds(
      41, 20, "parseProject", [] { benchmark::DoNotOptimize(parseProject(document())); },
      "buildFinanceModel", [&p] { benchmark::DoNotOptimize(buildFinanceModel(p)); }, 10);
  return 0;
}

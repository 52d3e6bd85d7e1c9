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
  return bench::runParseRatio(
      argc, argv, "BM_BuildFinanceModel", "buildFinanceModel",
      [] { benchmark::DoNotOptimize(buildFinanceModel(bench::syntheticParsed())); }, 10);
}

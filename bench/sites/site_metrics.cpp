// siteMetrics of every site of the ~8 MB synthetic document (200 sites, 20 counting sessions and
// 10 competitors each) plus the comparison of the first four, against parseProject of the same
// document, in one run. The finance model they read is built once beforehand: the screens share
// the one of the shown version. The paired-round median ratio is the figure to quote.
#include "domain/finance/FinanceModel.h"
#include "domain/project/ProjectJson.h"
#include "domain/sites/SiteComparison.h"
#include "domain/sites/SiteMetrics.h"
#include "support/PairedRatio.h"
#include "support/SyntheticProject.h"

#include <benchmark/benchmark.h>

using namespace brelmora;

namespace {

const FinanceModel& model() {
  static const FinanceModel built = buildFinanceModel(bench::syntheticParsed());
  return built;
}

void allSitesAndComparison() {
  const Project& p = bench::syntheticParsed();
  const SiteMetricsOptions options{model().startup.setupSpendVnd};
  for (const Site& site : p.sites)
    benchmark::DoNotOptimize(siteMetrics(site, &model().inputs, options));
  QList<const Site*> firstFour;
  for (qsizetype i = 0; i < p.sites.size() && i < kMaxComparedSites; ++i)
    firstFour.append(&p.sites[i]);
  benchmark::DoNotOptimize(compareSites(firstFour, &model().inputs, options));
}

BENCHMARK(bench::parseSynthetic)->Name("BM_ParseProject")->Unit(benchmark::kMillisecond);

void BM_SiteMetrics(benchmark::State& state) {
  model();
  for (auto _ : state)
    allSitesAndComparison();
}
BENCHMARK(BM_SiteMetrics)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  model();
  return bench::runParseRatio(argc, argv, "BM_SiteMetrics", "siteMetrics x200 + compareSites",
                              allSitesAndComparison, 5);
}

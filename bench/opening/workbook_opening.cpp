// Every workbook and opening calculator on the ~8 MB synthetic document (500 equipment items,
// 200 custom tasks, 100 weeks) against parseProject of the same document, in one run: what the
// workbook tabs, the opening screen and the command center compute after an edit. The
// paired-round median ratio is the figure to quote.
#include "domain/opening/CommandCenter.h"
#include "domain/opening/FirstNinetyDays.h"
#include "domain/opening/OpeningPlan.h"
#include "domain/workbook/Workbook.h"
#include "support/PairedRatio.h"

#include <benchmark/benchmark.h>

using namespace brelmora;

namespace {

const QDate kToday(2026, 12, 1);

void allCalculators() {
  const Project& p = bench::syntheticParsed();
  benchmark::DoNotOptimize(summarizeEquipment(p.equipment));
  benchmark::DoNotOptimize(startupDifferences(p));  // equipmentStartupExpected included
  benchmark::DoNotOptimize(computePayroll(p.staffing));
  benchmark::DoNotOptimize(financePayrollVnd(p.finance));
  benchmark::DoNotOptimize(hiringProgress(p.staffing));
  benchmark::DoNotOptimize(trainingProgress(p.staffing));
  const CommandCenter center = commandCenter(p, kToday);  // plan tasks and the board included
  benchmark::DoNotOptimize(workstreamProgress(center.tasks));
  benchmark::DoNotOptimize(nextTasks(center.tasks, 5));
  benchmark::DoNotOptimize(milestoneTimeline(p, center.tasks, kToday));
  benchmark::DoNotOptimize(ninetyDayStatus(p.opening.openedAt, kToday));
  for (const auto& week : p.opening.weeklyMetrics)
    benchmark::DoNotOptimize(weeklyRatios(week));
}

BENCHMARK(bench::parseSynthetic)->Name("BM_ParseProject")->Unit(benchmark::kMillisecond);

void BM_WorkbookOpening(benchmark::State& state) {
  for (auto _ : state)
    allCalculators();
}
BENCHMARK(BM_WorkbookOpening)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runParseRatio(argc, argv, "BM_WorkbookOpening", "workbook and opening",
                              allCalculators, 5);
}

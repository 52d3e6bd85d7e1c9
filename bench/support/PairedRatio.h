#pragma once

// Shared pieces of the benchmarks that compare a calculator with parseProject of the same
// synthetic document in one run: medians from Google Benchmark's repetitions, and paired rounds
// of one parse next to enough calculator calls to take about as long, so a burst of load on a
// shared machine falls on both sides of a round's ratio.
#include "domain/project/ProjectJson.h"
#include "support/SyntheticProject.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace brelmora::bench {

// The ~8 MB synthetic document and its parsed project, built once before timing.
inline const Json& syntheticDocument() {
  static const Json doc = testing::syntheticProject();
  return doc;
}

inline const Project& syntheticParsed() {
  static const Project parsed = parseProject(syntheticDocument());
  return parsed;
}

// The base every ratio is measured against; register it as BENCHMARK(bench::parseSynthetic)
// ->Name("BM_ParseProject").
inline void parseSynthetic(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(parseProject(syntheticDocument()));
  }
}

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

inline double median(std::vector<double> values) {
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

// Runs the registered benchmarks with 9 repetitions (more can be asked for on the command line)
// and prints the ratio of the two named medians.
inline void runWithMedianRatio(int argc, char** argv, const char* base, const char* measured,
                               double limitPercent) {
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=9";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  args.insert(args.begin() + 1, {repetitions.data(), aggregates.data()});
  int count = int(args.size());
  benchmark::Initialize(&count, args.data());
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const auto b = reporter.medians.find(base);
  const auto m = reporter.medians.find(measured);
  if (b != reporter.medians.end() && m != reporter.medians.end()) {
    std::printf("median %s %.3f ms, %s %.3f ms, ratio %.2f%% (limit %g%%)\n", base, b->second,
                measured, m->second, 100.0 * m->second / b->second, limitPercent);
  }
}

// Rounds of one base call next to `calls` measured calls; prints the median ratio.
template <typename Base, typename Measured>
void pairedRounds(int rounds, int calls, const char* baseName, Base&& base,
                  const char* measuredName, Measured&& measured, double limitPercent) {
  std::vector<double> bases;
  std::vector<double> measures;
  std::vector<double> ratios;
  for (int round = 0; round < rounds; ++round) {
    const double b = millisecondsPerCall(1, base);
    const double m = millisecondsPerCall(calls, measured);
    bases.push_back(b);
    measures.push_back(m);
    ratios.push_back(m / b);
  }
  std::printf("paired rounds %d: median %s %.3f ms, %s %.3f ms, median ratio %.2f%% (limit %g%%)\n",
              rounds, baseName, median(bases), measuredName, median(measures),
              100.0 * median(ratios), limitPercent);
}

// The whole run of a parse-ratio benchmark: the registered benchmarks with the ratio of
// `benchmarkName` to BM_ParseProject, then 41 paired rounds of one parse and 20 calls of `call`.
template <typename Call>
int runParseRatio(int argc, char** argv, const char* benchmarkName, const char* callName,
                  Call&& call, double limitPercent) {
  syntheticParsed();  // build the inputs before timing
  runWithMedianRatio(argc, argv, "BM_ParseProject", benchmarkName, limitPercent);
  pairedRounds(
      41, 20, "parseProject", [] { benchmark::DoNotOptimize(parseProject(syntheticDocument())); },
      callName, call, limitPercent);
  return 0;
}

}  // namespace brelmora::bench

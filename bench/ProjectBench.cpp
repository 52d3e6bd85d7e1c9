// Reading and writing a synthetic project of about 8 MB, against the JSON library alone on the
// same bytes. Run with --benchmark_repetitions=N; ratios.py prints the ratios of the medians.
#include "domain/JsonInput.h"
#include "domain/project/ProjectJson.h"
#include "support/SyntheticProject.h"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

using namespace brelmora;

namespace {

const std::string& documentText() {
  static const std::string text = testing::syntheticProject().dump();
  return text;
}

void plainJsonParse(benchmark::State& state) {
  const std::string& text = documentText();
  for (auto _ : state)
    benchmark::DoNotOptimize(nlohmann::json::parse(text));
  state.SetBytesProcessed(qint64(state.iterations()) * qint64(text.size()));
}

// The path stored rows and files take: the input limits' scan, the parse, then validation.
void parseProjectFromBytes(benchmark::State& state) {
  const std::string& text = documentText();
  for (auto _ : state) {
    std::optional<Json> json = parseJsonText(text, nullptr);
    if (!json) {
      state.SkipWithError("the synthetic project is refused by the input limits");
      break;
    }
    benchmark::DoNotOptimize(parseProject(*json));
  }
  state.SetBytesProcessed(qint64(state.iterations()) * qint64(text.size()));
}

void plainJsonDump(benchmark::State& state) {
  const nlohmann::json parsed = nlohmann::json::parse(documentText());
  for (auto _ : state)
    benchmark::DoNotOptimize(parsed.dump());
}

void serializeProjectText(benchmark::State& state) {
  const Project project = parseProject(Json::parse(documentText()));
  for (auto _ : state)
    benchmark::DoNotOptimize(serializeProject(project));
}

}  // namespace

BENCHMARK(plainJsonParse)->Unit(benchmark::kMillisecond);
BENCHMARK(parseProjectFromBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(plainJsonDump)->Unit(benchmark::kMillisecond);
BENCHMARK(serializeProjectText)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::AddCustomContext("document_bytes", std::to_string(documentText().size()));
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// A whole evening shift replayed through the game rules: 15 customers, each served with the right
// recipe after one wrong cup is poured away, a pause in the middle. Measured twice: from the
// script JSON to the result JSON (what `brelmora-cli game replay` does), and the rules alone.
// Quote the medians of the repetitions (target under 1 ms).
#include "game/GameCatalog.h"
#include "game/ReplayScript.h"
#include "game/ShiftRun.h"

#include <benchmark/benchmark.h>

using namespace brelmora;
using namespace brelmora::game;
using namespace Qt::StringLiterals;

namespace {

constexpr std::uint32_t kSeed = 20261215;

struct Step {
  qint64 at;
  const char* action;
  QString station;
};

// Each customer is served 2 s after arriving (late enough for everyone before them).
QList<Step> eveningSteps() {
  const ShiftDef& shift = *findShift(u"TOI");
  QList<Step> steps;
  for (const Customer& c : scheduleShift(shift, kSeed)) {
    const qint64 at = c.arriveAt + 2000;
    if (c.id == 1) {
      steps.append({at, "press", u"KHUAY"_s});
      steps.append({at, "pour", {}});
    }
    if (c.id == 8) {
      steps.append({at - 1000, "pause", {}});
      steps.append({at - 1000, "resume", {}});
    }
    for (const QString& station : findDrink(c.drinkId)->steps)
      steps.append({at, "press", station});
    steps.append({at, "serve", {}});
  }
  return steps;
}

Json eveningScript() {
  Json actions = Json::array();
  for (const Step& s : eveningSteps()) {
    Json a{{"at", s.at}, {"action", s.action}};
    if (!s.station.isEmpty()) a["station"] = s.station.toStdString();
    actions.push_back(std::move(a));
  }
  return Json{{"mode", "SHIFT"},
              {"shiftId", "TOI"},
              {"seed", kSeed},
              {"saved", R"({"best":{"SANG":{"stars":3,"served":6,"grossFromIngredientsVnd":1},)"
                        R"("TRUA":{"stars":1,"served":6,"grossFromIngredientsVnd":1}}})"},
              {"actions", std::move(actions)}};
}

void BM_ReplayScript(benchmark::State& state) {
  const Json script = eveningScript();
  QString error;
  const std::optional<Json> check = runReplay(script, &error);
  if (!check || (*check)["summary"]["served"] != 15) {
    state.SkipWithError("the scripted shift does not serve everyone");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(runReplay(script, &error));
  }
  state.counters["actions"] = double(script["actions"].size());
}
BENCHMARK(BM_ReplayScript)->Unit(benchmark::kMicrosecond);

void BM_ShiftRules(benchmark::State& state) {
  const QList<Step> steps = eveningSteps();
  const ShiftDef& shift = *findShift(u"TOI");
  for (auto _ : state) {
    ShiftRun run(shift, kSeed, 0);
    for (const Step& s : steps) {
      run.wake(s.at);
      const std::string_view action = s.action;
      if (action == "press") run.press(s.station, s.at);
      if (action == "pour") run.pour(s.at);
      if (action == "serve") run.serve(s.at);
      if (action == "pause") run.pause(s.at);
      if (action == "resume") run.resume(s.at);
    }
    run.runToEnd();
    benchmark::DoNotOptimize(run.summary());
  }
}
BENCHMARK(BM_ShiftRules)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

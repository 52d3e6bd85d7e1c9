// How long the opening screen takes to show a ticked task: from the moment the saved document is
// published to the repainted window, for status changes on the checklist tab (the task rows, the
// milestone sections, the overview's timeline, workstreams and gate cards all follow). The
// project is the ~8 MB synthetic one (200 custom tasks, 100 weeks); "typical" as the second
// argument loads a real shop's size instead. The report also gives the medians of the three
// stages (refresh of the widgets, layout, paint) and the first opening.
//
//   cmake --preset bench && cmake --build --preset bench --target bench_opening_task_tick
//   QT_QPA_PLATFORM=offscreen build-bench/bin/bench_opening_task_tick [ticks] [full|typical] [tab]
//
// Prints one JSON line; exits 1 when the median exceeds 50 ms.
#include "domain/opening/OpeningEdits.h"
#include "domain/opening/OpeningPlan.h"
#include "storage/ProjectProvider.h"
#include "support/ScreenBench.h"
#include "support/SyntheticGui.h"
#include "support/SyntheticProject.h"
#include "ui/screens/opening/OpeningScreens.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

testing::SyntheticSize sizeFor(int argc, char** argv) {
  if (argc > 2 && std::strcmp(argv[2], "typical") == 0) {
    return {.sites = 3,
            .sessionsPerSite = 4,
            .competitorsPerSite = 5,
            .ingredients = 60,
            .recipes = 30,
            .linesPerRecipe = 6,
            .menuItems = 30,
            .equipment = 40,
            .floorPlans = 2,
            .objectsPerPlan = 40,
            .customTasks = 20,
            .weeklyMetrics = 12};
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const testing::SyntheticSize size = sizeFor(argc, argv);
  bench::SyntheticGui gui(argc, argv, size);
  const int ticks = argc > 1 ? std::max(3, QString::fromLocal8Bit(argv[1]).toInt()) : 25;
  bench::ScreenBench bench(gui, registerOpeningScreens);
  // The checklist tab unless another tab is named ("tong-quan", "90-ngay", …).
  const QString tab = argc > 3 ? QString::fromLocal8Bit(argv[3]) : u"viec"_s;
  const double openMs = bench.open(u"/opening?muc="_s + tab);
  const auto tasks = builtInTasks();
  QJsonObject report = bench.timeEdits(ticks, [&gui, &tasks](int i) {
    // Walks the built-in tasks, ticking each and unticking it on the next round.
    const BuiltInTask& task = tasks[size_t(i) % tasks.size()];
    const bool done = (size_t(i) / tasks.size()) % 2 == 0;
    gui.provider().updateProject(setTaskStatus(
        QString::fromUtf16(task.id), done ? u"DONE"_s : u"TODO"_s, u"2026-10-09T07:40:48.688Z"_s));
  });
  report.insert(u"project"_s, size.ingredients == 2000 ? u"full"_s : u"typical"_s);
  report.insert(u"firstOpenMs"_s, openMs);
  std::fputs(QJsonDocument(report).toJson(QJsonDocument::Compact).append('\n').constData(), stdout);
  return report[u"medianMs"_s].toDouble() < 50.0 ? 0 : 1;
}

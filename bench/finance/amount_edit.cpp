// How long the finance page takes to show a committed amount: from the moment the saved document
// is published to the repainted window, for edits of the average ticket (every card of the page
// changes with it). The project is a typical one: the synthetic document scaled down to a real
// shop's size (3 sites, 60 ingredients, 30 recipes and menu items), with its full finance
// section. "full" as the second argument loads the 8 MB synthetic project instead. The report
// also gives the medians of the three stages (refresh of the widgets, layout, paint) and the
// first opening.
//
//   cmake --preset bench && cmake --build --preset bench --target bench_finance_amount_edit
//   QT_QPA_PLATFORM=offscreen build-bench/bin/bench_finance_amount_edit [edits] [full]
//
// Prints one JSON line; exits 1 when the median exceeds 50 ms.
#include "domain/finance/FinanceEdits.h"
#include "storage/ProjectProvider.h"
#include "support/SyntheticGui.h"
#include "support/SyntheticProject.h"
#include "ui/HostServices.h"
#include "ui/UiServices.h"
#include "ui/screens/finance/FinanceScreens.h"
#include "ui/screens/shell/ShellScreens.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Navigator.h"
#include "ui/shell/Screen.h"
#include "ui/shell/Shell.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

testing::SyntheticSize sizeFor(int argc, char** argv) {
  if (argc > 2 && std::strcmp(argv[2], "full") == 0) return {};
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

}  // namespace

int main(int argc, char** argv) {
  const testing::SyntheticSize size = sizeFor(argc, argv);
  bench::SyntheticGui gui(argc, argv, size);
  const int edits = argc > 1 ? std::max(3, QString::fromLocal8Bit(argv[1]).toInt()) : 25;
  HostServices& host = gui.host();
  UiServices& services = gui.services();
  ProjectProvider& provider = gui.provider();

  // Connected before any screen exists, so it runs first when a new version is published.
  QElapsedTimer sincePublished;
  QObject::connect(&provider, &ProjectProvider::changed,
                   [&sincePublished] { sincePublished.start(); });

  Navigator navigator;
  ScreenContext context;
  context.navigator = &navigator;
  context.clock = &services.clock();
  context.host = &host;
  context.projects = &provider;
  ScreenRegistry screens;
  registerShellScreens(screens);
  registerFinanceScreens(screens);
  MainWindow window;
  window.resize(1360, 860);
  auto* shell = new Shell(context, screens);
  window.showShell(shell);
  window.show();
  bench::settle();

  QElapsedTimer firstOpen;
  firstOpen.start();
  navigator.navigate(u"/finance"_s);
  QCoreApplication::sendPostedEvents();
  window.repaint();
  const double openMs = firstOpen.nsecsElapsed() / 1e6;
  bench::settle();

  std::vector<double> samples;
  std::vector<double> refreshes;
  std::vector<double> layouts;
  std::vector<double> paints;
  for (int i = 0; i < edits; ++i) {
    provider.updateProject(setFinanceNumber(u"averageTicketVnd"_s, 45000.0 + 500 * (i % 20 + 1)));
    provider.waitForIdle();  // publishes: the screen refreshes inside this call
    const double refreshed = sincePublished.nsecsElapsed() / 1e6;
    QCoreApplication::sendPostedEvents();  // pending layout requests
    const double laidOut = sincePublished.nsecsElapsed() / 1e6;
    window.repaint();
    samples.push_back(sincePublished.nsecsElapsed() / 1e6);
    refreshes.push_back(refreshed);
    layouts.push_back(laidOut - refreshed);
    paints.push_back(samples.back() - laidOut);
    bench::settle();
  }
  const auto medianOf = [](std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
  };
  std::sort(samples.begin(), samples.end());
  const double median = samples.at(samples.size() / 2);
  const QJsonObject report{{u"edits"_s, static_cast<int>(samples.size())},
                           {u"project"_s, size.ingredients == 2000 ? u"full"_s : u"typical"_s},
                           {u"firstOpenMs"_s, openMs},
                           {u"medianMs"_s, median},
                           {u"refreshMedianMs"_s, medianOf(refreshes)},
                           {u"layoutMedianMs"_s, medianOf(layouts)},
                           {u"paintMedianMs"_s, medianOf(paints)},
                           {u"minMs"_s, samples.front()},
                           {u"maxMs"_s, samples.back()}};
  std::fputs(QJsonDocument(report).toJson(QJsonDocument::Compact).append('\n').constData(), stdout);
  return median < 50.0 ? 0 : 1;
}

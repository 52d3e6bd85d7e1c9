// How long the menu page takes to show a price edit on the ~8 MB synthetic project (2,000
// ingredients, 1,000 recipes of 8 lines, 1,000 menu items): from the moment the saved document
// is published to the repainted window, for price edits of ingredients used by 8 recipes each
// (ingredients on the page's first cards, so the edit changes cards that are shown). The save
// itself runs off the user-interface thread and is not part of this figure; the report also gives
// the medians of its three stages (refresh of the widgets, layout, paint) and the first opening.
//
//   cmake --preset bench && cmake --build --preset bench --target bench_menu_price_edit
//   QT_QPA_PLATFORM=offscreen build-bench/bin/bench_menu_price_edit [edits]
//
// Prints one JSON line; exits 1 when the median exceeds 100 ms.
#include "domain/menu/MenuEdits.h"
#include "storage/ProjectProvider.h"
#include "support/SyntheticGui.h"
#include "support/SyntheticProject.h"
#include "ui/HostServices.h"
#include "ui/UiServices.h"
#include "ui/kit/Theme.h"
#include "ui/screens/menu/MenuScreens.h"
#include "ui/screens/shell/ShellScreens.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Navigator.h"
#include "ui/shell/Screen.h"
#include "ui/shell/Shell.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;
using namespace brelmora;

int main(int argc, char** argv) {
  bench::SyntheticGui gui(argc, argv);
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
  registerMenuScreens(screens);
  MainWindow window;
  window.resize(1360, 860);
  auto* shell = new Shell(context, screens);
  window.showShell(shell);
  window.show();
  bench::settle();

  QElapsedTimer firstOpen;
  firstOpen.start();
  navigator.navigate(u"/menu"_s);
  QCoreApplication::sendPostedEvents();
  window.repaint();
  const double openMs = firstOpen.nsecsElapsed() / 1e6;
  bench::settle();

  std::vector<double> samples;
  std::vector<double> refreshes;
  std::vector<double> layouts;
  std::vector<double> paints;
  for (int i = 0; i < edits; ++i) {
    const Ingredient& target = provider.project()->ingredients.at(8 + (i * 7) % 40);
    const qint64 price = target.purchasePriceVnd.value_or(100000) + 1000;
    provider.updateProject(
        updateIngredient(target.id, {.purchasePriceVnd = price}, services.clock()));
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
                           {u"firstOpenMs"_s, openMs},
                           {u"medianMs"_s, median},
                           {u"refreshMedianMs"_s, medianOf(refreshes)},
                           {u"layoutMedianMs"_s, medianOf(layouts)},
                           {u"paintMedianMs"_s, medianOf(paints)},
                           {u"minMs"_s, samples.front()},
                           {u"maxMs"_s, samples.back()}};
  std::fputs(QJsonDocument(report).toJson(QJsonDocument::Compact).append('\n').constData(), stdout);
  return median < 100.0 ? 0 : 1;
}

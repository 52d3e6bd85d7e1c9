// Route switching with the ~8 MB synthetic project loaded: median time from navigating to the
// painted screen for every ordered pair of routes that have screens (and the not-found screen),
// and resident-memory growth over 200 rounds of opening and leaving every route.
//
//   cmake --preset bench && cmake --build --preset bench --target bench_routes
//   QT_QPA_PLATFORM=offscreen build-bench/bin/bench_routes
//
// Prints one JSON line; exits 1 when a budget (50 ms median, 5 MB growth) is exceeded.
#include "storage/ProjectProvider.h"
#include "support/SyntheticGui.h"
#include "support/SyntheticProject.h"
#include "ui/HostServices.h"
#include "ui/UiServices.h"
#include "ui/kit/Theme.h"
#include "ui/screens/shell/ShellScreens.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Navigator.h"
#include "ui/shell/Screen.h"
#include "ui/shell/Shell.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

long residentKiB() {
  QFile statm(u"/proc/self/statm"_s);
  if (!statm.open(QIODevice::ReadOnly)) return -1;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  if (fields.size() < 2) return -1;
  return fields.at(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

int main(int argc, char** argv) {
  bench::SyntheticGui gui(argc, argv);
  HostServices& host = gui.host();
  UiServices& services = gui.services();

  Navigator navigator;
  ScreenContext context;
  context.navigator = &navigator;
  context.clock = &services.clock();
  context.host = &host;
  context.projects = &services.provider();
  ScreenRegistry screens;
  registerShellScreens(screens);
  MainWindow window;
  auto* shell = new Shell(context, screens);
  window.showShell(shell);
  window.show();
  bench::settle();

  const QStringList routes = {u"/tools"_s, u"/windows"_s, u"/khong-co"_s, u"/"_s};
  std::vector<double> samples;
  for (int round = 0; round < 20; ++round) {
    for (const QString& from : routes) {
      for (const QString& to : routes) {
        if (from == to) continue;
        navigator.navigate(from);
        bench::settle();
        QElapsedTimer timer;
        timer.start();
        navigator.navigate(to);
        window.repaint();  // synchronous: the new screen is painted when this returns
        samples.push_back(timer.nsecsElapsed() / 1e6);
        bench::settle();
      }
    }
  }
  std::sort(samples.begin(), samples.end());
  const double median = samples.at(samples.size() / 2);

  // Warm caches first, then measure growth.
  for (const QString& route : routes)
    navigator.navigate(route), bench::settle();
  const long before = residentKiB();
  for (int round = 0; round < 200; ++round) {
    for (const QString& route : routes) {
      navigator.navigate(route);
      window.repaint();
      bench::settle();
    }
  }
  const long after = residentKiB();

  const QJsonObject report{{u"switches"_s, static_cast<int>(samples.size())},
                           {u"medianMs"_s, median},
                           {u"p90Ms"_s, samples.at(samples.size() * 9 / 10)},
                           {u"rssBeforeKiB"_s, static_cast<double>(before)},
                           {u"rssAfterKiB"_s, static_cast<double>(after)},
                           {u"rssGrowthKiB"_s, static_cast<double>(after - before)}};
  std::fputs(QJsonDocument(report).toJson(QJsonDocument::Compact).append('\n').constData(), stdout);
  return median < 50.0 && (after - before) < 5 * 1024 ? 0 : 1;
}

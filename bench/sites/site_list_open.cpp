// How long the site list takes to open with the 8 MB synthetic project (200 sites with their
// sessions and competitors): from the navigation to the painted window, each time from the tools
// hub so that a new screen is built. The first opening is reported on its own. The finance page,
// which has the same section frame over the same project, is opened in the same rounds for a
// reference that shares the machine's load.
//
//   cmake --preset bench && cmake --build --preset bench --target bench_site_list_open
//   QT_QPA_PLATFORM=offscreen build-bench/bin/bench_site_list_open [openings]
//
// Prints one JSON line; exits 1 when the median exceeds 150 ms.
#include "support/ScreenBench.h"
#include "support/SyntheticGui.h"
#include "ui/screens/finance/FinanceScreens.h"
#include "ui/screens/sites/SiteScreens.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;
using namespace brelmora;

int main(int argc, char** argv) {
  bench::SyntheticGui gui(argc, argv);
  const int openings = argc > 1 ? std::max(3, QString::fromLocal8Bit(argv[1]).toInt()) : 15;
  bench::ScreenBench bench(gui, [](ScreenRegistry& screens) {
    registerSiteScreens(screens);
    registerFinanceScreens(screens);
  });
  const double firstMs = bench.open(u"/site"_s);
  std::vector<double> samples;
  std::vector<double> finance;
  for (int i = 0; i < openings; ++i) {
    bench.open(u"/tools"_s);
    samples.push_back(bench.open(u"/site"_s));
    bench.open(u"/tools"_s);
    finance.push_back(bench.open(u"/finance"_s));
  }
  const QJsonObject report{
      {u"sites"_s, int(gui.provider().project()->sites.size())},
      {u"openings"_s, openings},
      {u"medianMs"_s, bench::medianOf(samples)},
      {u"minMs"_s, *std::min_element(samples.begin(), samples.end())},
      {u"maxMs"_s, *std::max_element(samples.begin(), samples.end())},
      {u"firstOpenMs"_s, firstMs},
      {u"financeMedianMs"_s, bench::medianOf(finance)},
  };
  std::fputs(QJsonDocument(report).toJson(QJsonDocument::Compact).append('\n').constData(), stdout);
  return report[u"medianMs"_s].toDouble() < 150.0 ? 0 : 1;
}

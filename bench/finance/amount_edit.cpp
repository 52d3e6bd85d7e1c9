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
#include "support/ScreenBench.h"
#include "support/SyntheticGui.h"
#include "support/SyntheticProject.h"
#include "ui/screens/finance/FinanceScreens.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

testing::SyntheticSize sizeFor(int argc, char** argv) {
  if (argc > 2 && std::strcmp(argv[2], "full") == 0) return {};
  return testing::typicalShopSize();
}

}  // namespace

int main(int argc, char** argv) {
  const testing::SyntheticSize size = sizeFor(argc, argv);
  bench::SyntheticGui gui(argc, argv, size);
  const int edits = argc > 1 ? std::max(3, QString::fromLocal8Bit(argv[1]).toInt()) : 25;
  bench::ScreenBench bench(gui, registerFinanceScreens);
  const double openMs = bench.open(u"/finance"_s);
  QJsonObject report = bench.timeEdits(edits, [&gui](int i) {
    gui.provider().updateProject(
        setFinanceNumber(u"averageTicketVnd"_s, 45000.0 + 500 * (i % 20 + 1)));
  });
  report.insert(u"project"_s, size.ingredients == 2000 ? u"full"_s : u"typical"_s);
  report.insert(u"firstOpenMs"_s, openMs);
  std::fputs(QJsonDocument(report).toJson(QJsonDocument::Compact).append('\n').constData(), stdout);
  return report[u"medianMs"_s].toDouble() < 50.0 ? 0 : 1;
}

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
#include "support/ScreenBench.h"
#include "support/SyntheticGui.h"
#include "support/SyntheticProject.h"
#include "ui/screens/menu/MenuScreens.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace brelmora;

int main(int argc, char** argv) {
  bench::SyntheticGui gui(argc, argv);
  const int edits = argc > 1 ? std::max(3, QString::fromLocal8Bit(argv[1]).toInt()) : 25;
  bench::ScreenBench bench(gui, registerMenuScreens);
  const double openMs = bench.open(u"/menu"_s);
  ProjectProvider& provider = gui.provider();
  QJsonObject report = bench.timeEdits(edits, [&](int i) {
    const Ingredient& target = provider.project()->ingredients.at(8 + (i * 7) % 40);
    const qint64 price = target.purchasePriceVnd.value_or(100000) + 1000;
    IngredientChanges changes;
    changes.purchasePriceVnd = price;
    provider.updateProject(updateIngredient(target.id, changes, gui.services().clock()));
  });
  report.insert(u"firstOpenMs"_s, openMs);
  std::fputs(QJsonDocument(report).toJson(QJsonDocument::Compact).append('\n').constData(), stdout);
  return report[u"medianMs"_s].toDouble() < 100.0 ? 0 : 1;
}

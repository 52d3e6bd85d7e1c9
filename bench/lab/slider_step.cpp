// One step of a scenario-lab slider on a typical project (one menu-free finance section, six
// fixed costs): from the key press to the repainted window, which covers the sensitivity table,
// the orders × ticket grid, the monthly results and the tornado chart, all recomputed. The window
// is tall enough for every card to be painted. Medians of the steps; the report also gives the
// median of the recompute alone (the key press handled, before layout and paint).
//
//   cmake --preset bench && cmake --build --preset bench --target bench_lab_slider_step
//   QT_QPA_PLATFORM=offscreen build-bench/bin/bench_lab_slider_step [steps]
//
// Prints one JSON line; exits 1 when the median exceeds 16 ms.
#include "domain/finance/Scenarios.h"
#include "support/ScreenBench.h"
#include "support/SyntheticGui.h"
#include "ui/screens/lab/ScenarioControls.h"
#include "ui/screens/lab/ScenarioLabPage.h"
#include "ui/screens/lab/ScenarioLabScreen.h"
#include "ui/screens/lab/ScenarioLabScreens.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Shell.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QSlider>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

Json fixedCost(const char* id, const char* category, const char* label, qint64 amount) {
  return Json{{"id", id}, {"category", category}, {"label", label}, {"amountVnd", amount}};
}

Json typicalProject() {
  Json doc{{"schemaVersion", 1},
           {"id", "lab-bench"},
           {"name", "Quán thử"},
           {"city", "HANOI"},
           {"journey", "NO_SHOP_YET"},
           {"lifecycleState", "IDEA"},
           {"createdAt", "2026-01-01T00:00:00.000Z"},
           {"updatedAt", "2026-01-01T00:00:00.000Z"}};
  doc["finance"] =
      Json{{"ordersPerDay", 110},
           {"operatingDaysPerMonth", 30},
           {"averageTicketVnd", 45000},
           {"promotionPercent", 5},
           {"salesTaxPercent", 1.5},
           {"deliverySharePercent", 20},
           {"deliveryCommissionPercent", 25},
           {"paymentFeePercent", 1},
           {"cogsPerOrderVnd", 12000},
           {"packagingPerOrderVnd", 3000},
           {"fixedCosts",
            Json::array({fixedCost("rent", "RENT", "Tiền thuê mặt bằng", 25000000),
                         fixedCost("staff", "PAYROLL", "Lương nhân viên", 30000000),
                         fixedCost("owner", "OWNER_SALARY", "Lương của chủ quán", 10000000),
                         fixedCost("power", "UTILITIES", "Điện, nước, gas", 6000000),
                         fixedCost("apps", "SOFTWARE", "Phần mềm, internet", 1000000),
                         fixedCost("ads", "MARKETING", "Marketing", 3000000)})},
           {"rampUpPercents", {50, 70, 85}}};
  return doc;
}

}  // namespace

int main(int argc, char** argv) {
  bench::SyntheticGui gui(argc, argv, typicalProject());
  const int steps = argc > 1 ? std::max(5, QString::fromLocal8Bit(argv[1]).toInt()) : 60;

  bench::ScreenBench bench(gui, registerScenarioLabScreens, {1360, 2200});
  bench.open(u"/studio/tai-chinh"_s);
  MainWindow& window = bench.window();
  Shell* shell = &bench.shell();

  auto* screen = qobject_cast<ScenarioLabScreen*>(shell->currentScreen());
  if (screen == nullptr || screen->labPage() == nullptr) {
    std::fputs("the lab did not open\n", stderr);
    return 2;
  }
  ScenarioControls* controls = screen->labPage()->controls();
  int edits = 0;
  QObject::connect(controls, &ScenarioControls::edited, [&edits] { ++edits; });
  // Walks every slider up and down its range so the tables and bars really change each step.
  std::vector<double> totals;
  std::vector<double> recomputes;
  for (int i = 0; i < steps; ++i) {
    QSlider* slider = controls->slider(kLabScenarioKeys[std::size_t(i / 10 % 5)]);
    const Qt::Key key = i % 20 < 10 ? Qt::Key_Right : Qt::Key_Left;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QElapsedTimer timer;
    timer.start();
    QCoreApplication::sendEvent(slider, &press);
    recomputes.push_back(timer.nsecsElapsed() / 1e6);
    QCoreApplication::sendPostedEvents();  // the layout requests the new texts made
    window.repaint();
    totals.push_back(timer.nsecsElapsed() / 1e6);
    QCoreApplication::sendEvent(slider, &release);
    bench::settle();
  }

  if (edits != steps) {
    std::fprintf(stderr, "only %d of %d key presses moved a slider\n", edits, steps);
    return 2;
  }
  const double stepMs = bench::medianOf(totals);
  QJsonObject report{{u"steps"_s, steps},
                     {u"medianStepMs"_s, stepMs},
                     {u"medianRecomputeMs"_s, bench::medianOf(recomputes)},
                     {u"maxStepMs"_s, *std::max_element(totals.begin(), totals.end())},
                     {u"budgetMs"_s, 16}};
  std::printf("%s\n", QJsonDocument(report).toJson(QJsonDocument::Compact).constData());
  return stepMs <= 16 ? 0 : 1;
}

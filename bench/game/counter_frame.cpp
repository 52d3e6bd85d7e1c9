// The running counter of the barista game: the cost of one frame (what the page's timer does
// when it fires, then a repaint of the whole counter, 1360 px wide, busy evening queue, half-made
// cup), and the process CPU time over an idle interval with the shift paused and after it ended,
// against a running shift, with whether the page's timer is armed in each.
//
//   cmake --preset bench && cmake --build --preset bench --target game_counter_frame
//   QT_QPA_PLATFORM=offscreen build-bench/bin/game_counter_frame --benchmark_repetitions=9 \
//       --benchmark_report_aggregates_only=true
//
// Quote the median frame (target under 4 ms) and the idle CPU (target about 0 ms).
#include "game/GameCatalog.h"
#include "ui/kit/Theme.h"
#include "ui/screens/game/ShiftPage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

qint64 gNow = 0;
// While measuring idle CPU the game clock follows real time, as on screen.
QElapsedTimer gReal;
bool gRealTime = false;

qint64 nowMs() {
  return gRealTime ? gReal.elapsed() : gNow;
}

double processCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3 + usage.ru_stime.tv_sec * 1e3 +
         usage.ru_stime.tv_usec / 1e3;
}

void press(ShiftPage& page, Qt::Key key, const QString& text) {
  const QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
  page.handleKey(event);
}

// An evening shift 40 s in: a queue of waiting customers and a cup two steps along.
struct Counter {
  QWidget window;
  ShiftPage* page;
  Counter() {
    auto* column = new QVBoxLayout(&window);
    page = new ShiftPage(nowMs, &window);
    column->addWidget(page);
    window.resize(1360, 1100);
    window.show();
    gNow = 0;
    page->start(*game::findShift(u"TOI"), 1);
    gNow = 40000;
    press(*page, Qt::Key_Q, u"q"_s);
    press(*page, Qt::Key_Y, u"y"_s);
    QCoreApplication::processEvents();
  }
};

Counter* gCounter = nullptr;

// Moves the pinned clock on by one bar step, staying in the busy stretch without ending.
void step(qint64& t) {
  t += 250;
  if (t > 60000) t = 40000 + (t % 250);
  gNow = t;
}

// What one firing of the timer costs: the rules, the bars, and the repaint it asks for.
void BM_CounterFrame(benchmark::State& state) {
  qint64 t = 40000;
  for (auto _ : state) {
    step(t);
    gCounter->page->advance();
    QCoreApplication::processEvents();  // paints what the frame marked dirty
  }
}
BENCHMARK(BM_CounterFrame)->Unit(benchmark::kMillisecond);

// The worst case: the same, with the whole window repainted.
void BM_CounterFullRepaint(benchmark::State& state) {
  qint64 t = 40000;
  for (auto _ : state) {
    step(t);
    gCounter->page->advance();
    gCounter->window.repaint();
  }
}
BENCHMARK(BM_CounterFullRepaint)->Unit(benchmark::kMillisecond);

// CPU used by the process while the event loop runs for `ms` of wall time.
double idleCpuMs(int ms) {
  // Let the last change paint first: only the idle time is measured.
  for (int turn = 0; turn < 4; ++turn)
    QCoreApplication::processEvents();
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  const double before = processCpuMs();
  loop.exec();
  return processCpuMs() - before;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  applyTheme(app);
  Counter counter;
  gCounter = &counter;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  // Idle intervals on the real clock: the timer drives the shift as it would on screen.
  ShiftPage* page = counter.page;
  constexpr int kIdleMs = 5000;
  gReal.start();
  gRealTime = true;
  page->start(*game::findShift(u"TOI"), 7);
  const double running = idleCpuMs(kIdleMs);
  page->pause();
  const bool pausedTimer = page->timer().isActive();
  const double paused = idleCpuMs(kIdleMs);
  page->resume();
  page->endEarly();
  const bool endedTimer = page->timer().isActive();
  const double ended = idleCpuMs(kIdleMs);
  std::printf(
      "{\"idleMs\":%d,\"runningCpuMs\":%.1f,\"pausedCpuMs\":%.1f,\"pausedTimerActive\":%s,"
      "\"endedCpuMs\":%.1f,\"endedTimerActive\":%s}\n",
      kIdleMs, running, paused, pausedTimer ? "true" : "false", ended,
      endedTimer ? "true" : "false");
  return pausedTimer || endedTimer ? 1 : 0;
}

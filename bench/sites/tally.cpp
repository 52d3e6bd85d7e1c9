// How quickly a tally shows on the counting screen, and how long the window's thread is held by
// a crash copy of the counter.
//
// Tallies: from the press (a click on a tally button, or the key 1/2/3 sent to the window) until
// the window has painted what changed, as the next frame does, on a typical project (3 sites, 4
// sessions each); also the press alone (counter and labels updated, nothing painted yet) and, for
// comparison, a forced repaint of the whole window after a press. Crash copy: what the
// window's thread does for one copy (taking the counter's state, writing it as JSON and handing
// it to the disk thread), with both notes at their longest; the disk work is not on that thread.
// The copy is timed by the wall clock and by the thread's own processor time, which leaves out
// what other programs on a loaded machine take.
//
//   cmake --preset bench && cmake --build --preset bench --target bench_sites_tally
//   QT_QPA_PLATFORM=offscreen build-bench/bin/bench_sites_tally [presses]
//
// Prints one JSON line; exits 1 when a tally's median reaches 8 ms or a copy takes 5 ms or more
// of the window thread's processor time.
#include "domain/sites/CounterDraft.h"
#include "support/ScreenBench.h"
#include "support/SyntheticGui.h"
#include "support/SyntheticProject.h"
#include "ui/screens/sites/CounterDraftFile.h"
#include "ui/screens/sites/SiteToolScreens.h"
#include "ui/screens/sites/TallyBoard.h"
#include "ui/screens/sites/TrafficCountScreen.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <ctime>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

// Counts the paints of one widget, so a timing is known to include its paint.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// The processor time this thread has used, in milliseconds: unlike the wall clock it leaves out
// the time other programs on a loaded machine take from it.
double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  bench::SyntheticGui gui(argc, argv, testing::typicalShopSize());
  const int presses = argc > 1 ? std::max(3, QString::fromLocal8Bit(argv[1]).toInt()) : 200;
  bench::ScreenBench bench(gui, registerSiteToolScreens);
  const Project& project = *gui.provider().project();
  const QString siteId = project.sites.first().id;
  bench.open(siteCountPath(siteId));
  auto* screen = qobject_cast<TrafficCountScreen*>(bench.shell().currentScreen());
  if (screen == nullptr || screen->board() == nullptr) {
    std::fputs("the counting screen did not open\n", stderr);
    return 2;
  }
  screen->board()->startButton()->click();
  bench::settle();

  QPushButton* pedestrians = screen->board()->tallyButton(u"pedestrian"_s);
  QLabel* shown = pedestrians->findChild<QLabel*>();
  PaintCounter painted;
  shown->installEventFilter(&painted);
  std::vector<double> clicks;
  std::vector<double> keys;
  std::vector<double> handled;
  std::vector<double> fullRepaints;
  for (int i = 0; i < presses; ++i) {
    const QString before = shown->text();
    const int paintsBefore = painted.paints;
    QElapsedTimer timer;
    timer.start();
    if (i % 2 == 0) {
      pedestrians->click();
    } else {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, u"1"_s);
      QCoreApplication::sendEvent(screen, &press);
    }
    handled.push_back(timer.nsecsElapsed() / 1e6);
    // Layout and the paint of the changed parts, as the event loop does for the next frame.
    QCoreApplication::processEvents();
    const double ms = timer.nsecsElapsed() / 1e6;
    if (shown->text() == before || painted.paints == paintsBefore) {
      std::fputs("a tally did not reach the screen\n", stderr);
      return 2;
    }
    (i % 2 == 0 ? clicks : keys).push_back(ms);
    if (i % 4 == 0) {
      timer.restart();
      pedestrians->click();
      bench.window().repaint();
      fullRepaints.push_back(timer.nsecsElapsed() / 1e6);
    }
    bench::settle();
  }

  CounterDraftFile* file = screen->draftFile();
  if (file == nullptr) {
    std::fputs("the counting screen has no crash copy\n", stderr);
    return 2;
  }
  const QString longest(kMaxCounterDraftText, u'ư');
  std::vector<double> copies;
  std::vector<double> copiesCpu;
  for (int i = 0; i < 50; ++i) {
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = threadCpuMs();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    file->write(counterDraftJson(
        counterDraftAt(screen->counterState(), now, project.id, siteId, now, {longest, longest})));
    copies.push_back(timer.nsecsElapsed() / 1e6);
    copiesCpu.push_back(threadCpuMs() - cpuStart);
    file->waitForIdle();
  }

  std::vector<double> all = clicks;
  all.insert(all.end(), keys.begin(), keys.end());
  const double copyMax = *std::max_element(copies.begin(), copies.end());
  const double copyCpuMax = *std::max_element(copiesCpu.begin(), copiesCpu.end());
  const QJsonObject report{
      {u"presses"_s, presses},
      {u"tallyMedianMs"_s, bench::medianOf(all)},
      {u"clickMedianMs"_s, bench::medianOf(clicks)},
      {u"keyMedianMs"_s, bench::medianOf(keys)},
      {u"tallyMaxMs"_s, *std::max_element(all.begin(), all.end())},
      {u"pressOnlyMedianMs"_s, bench::medianOf(handled)},
      {u"pressAndWholeWindowRepaintMedianMs"_s, bench::medianOf(fullRepaints)},
      {u"draftCopyMedianMs"_s, bench::medianOf(copies)},
      {u"draftCopyMaxMs"_s, copyMax},
      {u"draftCopyCpuMaxMs"_s, *std::max_element(copiesCpu.begin(), copiesCpu.end())}};
  std::fputs(QJsonDocument(report).toJson(QJsonDocument::Compact).append('\n').constData(), stdout);
  return bench::medianOf(all) < 8.0 && copyCpuMax < 5.0 ? 0 : 1;
}

#pragma once

#include "domain/FixedClock.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Navigator.h"
#include "ui/shell/Screen.h"
#include "ui/shell/ScreenContext.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QComboBox;

namespace brelmora {

class Shell;

// The real shell in a real main window, offscreen, with a pinned clock, for screen tests:
//   ShellHarness h;                       // shell screens only
//   h.open(u"/tools"_s);
//   h.render(u"/tools"_s, u"tools-hub"_s); // build/screens/tools-hub.png at 1360 × 860
class ShellHarness {
 public:
  using Setup = std::function<void(ScreenRegistry&, ScreenContext&)>;

  // `setup` registers the screens under test (and may fill in the context); the shell's own
  // screens are always registered first.
  explicit ShellHarness(Setup setup = {}, const QString& start = QStringLiteral("/"));
  ~ShellHarness();

  Navigator& navigator() { return navigator_; }
  ScreenContext& context() { return context_; }
  FixedClock& clock() { return clock_; }
  MainWindow& window() { return *window_; }
  Shell& shell() { return *shell_; }

  // Navigates and lets the new screen lay itself out.
  void open(const QString& address);
  // Opens the address in a window of the given size and saves build/screens/<name>.png;
  // returns the file's path.
  QString render(const QString& address, const QString& name, QSize size = QSize(1360, 860));

 private:
  FixedClock clock_;
  Navigator navigator_;
  ScreenContext context_;
  ScreenRegistry registry_;
  std::unique_ptr<MainWindow> window_;
  Shell* shell_ = nullptr;
};

// The non-empty texts of the labels shown under `root` (visible within it), in creation order.
QStringList visibleLabelTexts(const QWidget* root);

// Picks an entry of a choice list the way a user does: open the list, move to the entry with the
// arrow keys and press Enter.
void pick(QComboBox* combo, int index);

// Types text one character at a time with real key events (QTest::keyClicks refuses
// non-ASCII characters such as Vietnamese letters).
void typeText(QWidget* widget, const QString& text);

}  // namespace brelmora

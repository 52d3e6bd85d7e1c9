// The floor for the start-up benchmark: a minimal Qt Widgets program that shows one empty
// window and quits right after its first paint, the same way `brelmora --exit-after-start 0` does.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class QuitAfterPaint : public QObject {
 public:
  explicit QuitAfterPaint(QWidget* window) : QObject(window), window_(window) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!done_ && watched == window_ && event->type() == QEvent::Paint) {
      done_ = true;
      QTimer::singleShot(0, window_, [this] {
        std::puts("{\"painted\":true}");
        window_->close();
      });
    }
    return false;
  }

 private:
  QWidget* window_;
  bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(1360, 860);
  window.installEventFilter(new QuitAfterPaint(&window));
  window.show();
  return QApplication::exec();
}

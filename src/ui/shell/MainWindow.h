#pragma once

#include <QMainWindow>

class QStackedWidget;

namespace brelmora {

// The one main window. It shows "Đang mở…" until the user-interface services exist, then the
// application shell.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);

  // Replaces the loading page with the shell; the window takes ownership.
  void showShell(QWidget* shell);
  // The parent to build the shell under: a widget made elsewhere and moved in afterwards would
  // have the style sheet matched again over its whole tree.
  QWidget* shellParent() const;
  QWidget* shell() const { return shell_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QStackedWidget* pages_ = nullptr;
  QWidget* shell_ = nullptr;
};

}  // namespace brelmora

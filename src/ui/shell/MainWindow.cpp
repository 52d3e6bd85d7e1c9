#include "ui/shell/MainWindow.h"

#include "domain/AppInfo.h"

#include <QLabel>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace brelmora {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(u"main"_s);
  setWindowTitle(productFullName());
  resize(1360, 860);
  setMinimumSize(960, 640);

  pages_ = new QStackedWidget(this);
  auto* loading = new QLabel(u"Đang mở…"_s, pages_);
  loading->setObjectName(u"loadingLabel"_s);
  loading->setAlignment(Qt::AlignCenter);
  pages_->addWidget(loading);
  setCentralWidget(pages_);
}

QWidget* MainWindow::shellParent() const {
  return pages_;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Entry fields commit when they lose focus; what is typed in the focused one is saved too.
  if (QWidget* focused = focusWidget()) focused->clearFocus();
  QMainWindow::closeEvent(event);
}

void MainWindow::showShell(QWidget* shell) {
  shell_ = shell;
  pages_->addWidget(shell);
  pages_->setCurrentWidget(shell);
}

}  // namespace brelmora

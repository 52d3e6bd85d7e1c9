#include "support/ShellHarness.h"

#include "support/ScreenShots.h"
#include "ui/kit/Theme.h"
#include "ui/screens/shell/ShellScreens.h"
#include "ui/shell/Shell.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace brelmora {

ShellHarness::ShellHarness(Setup setup, const QString& start)
    : clock_(QDateTime::fromString(QStringLiteral("2026-10-09T07:40:48.688Z"), Qt::ISODateWithMs)),
      navigator_(start) {
  applyTheme(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  context_.navigator = &navigator_;
  context_.clock = &clock_;
  registerShellScreens(registry_);
  if (setup) setup(registry_, context_);
  window_ = std::make_unique<MainWindow>();
  shell_ = new Shell(context_, registry_);
  window_->showShell(shell_);
  window_->show();
  if (!QTest::qWaitForWindowExposed(window_.get())) ADD_FAILURE() << "window not exposed";
}

ShellHarness::~ShellHarness() = default;

void ShellHarness::open(const QString& address) {
  navigator_.navigate(address);
  // Let the old screen go and the new one lay out.
  // Layout requests travel up one widget per turn of the event loop.
  for (int turn = 0; turn < 4; ++turn) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

QString ShellHarness::render(const QString& address, const QString& name, QSize size) {
  window_->resize(size);
  open(address);
  QCoreApplication::processEvents();
  return saveScreenShot(*window_, name);
}

QStringList visibleLabelTexts(const QWidget* root) {
  QStringList out;
  for (const QLabel* label : root->findChildren<QLabel*>()) {
    if (label->isVisibleTo(root) && !label->text().isEmpty()) out.append(label->text());
  }
  return out;
}

void pick(QComboBox* combo, int index) {
  ASSERT_GE(index, 0);
  QTest::mouseClick(combo, Qt::LeftButton);
  QAbstractItemView* view = combo->view();
  ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }, 2000));
  const int from = view->currentIndex().row();
  for (int step = from; step < index; ++step)
    QTest::keyClick(view, Qt::Key_Down);
  for (int step = from; step > index; --step)
    QTest::keyClick(view, Qt::Key_Up);
  QTest::keyClick(view, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([view] { return !view->isVisible(); }, 2000));
}

void typeText(QWidget* widget, const QString& text) {
  for (const QChar ch : text) {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
}

}  // namespace brelmora

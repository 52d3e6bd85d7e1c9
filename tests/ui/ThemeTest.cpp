#include "ui/kit/Theme.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brelmora {
namespace {

// Roles set while a widget is being built are only applied when it is first polished; roles
// changed later must repolish at once.
TEST(Theme, StyleRolesApplyWhetherSetBeforeOrAfterTheWidgetIsShown) {
  applyTheme(*qApp);
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* early = new QLabel(u"Tiêu đề"_s);
  setStyleRole(early, "brmRole", u"h1"_s);
  auto* late = new QLabel(u"Nội dung"_s);
  layout->addWidget(early);
  layout->addWidget(late);
  window.show();

  EXPECT_EQ(early->font().pixelSize(), 26);
  EXPECT_EQ(late->font().pixelSize(), 14);

  setStyleRole(late, "brmRole", u"h2"_s);
  EXPECT_EQ(late->font().pixelSize(), 19);
  setStyleRole(late, "brmRole", u"error"_s);
  EXPECT_EQ(late->palette().color(QPalette::WindowText), QColor(colors::kDanger));
}

}  // namespace
}  // namespace brelmora

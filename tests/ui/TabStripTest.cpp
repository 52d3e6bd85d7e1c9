#include "support/QtPrinters.h"
#include "ui/kit/TabStrip.h"
#include "ui/shell/Navigator.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

struct FinanceTabs {
  FinanceTabs() : nav(u"/tools"_s) {
    nav.navigate(u"/finance?muc=khong-co"_s);
    auto* layout = new QVBoxLayout(&window);
    strip = new TabStrip({{u"van-hanh"_s, u"Vận hành"_s},
                          {u"dau-tu"_s, u"Đầu tư"_s},
                          {u"kich-ban"_s, u"Kịch bản"_s}},
                         u"van-hanh"_s, &window);
    layout->addWidget(strip);
    strip->bindTo(nav);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  Navigator nav;
  QWidget window;
  TabStrip* strip = nullptr;
};

TEST(TabStrip, KeepsTheChoiceInTheAddressAndReplacesHistory) {
  FinanceTabs f;
  // An unknown "muc" selects the default tab.
  EXPECT_EQ(f.strip->currentId(), u"van-hanh"_s);
  EXPECT_TRUE(f.strip->button(u"van-hanh"_s)->isChecked());

  QSignalSpy changed(f.strip, &TabStrip::currentChanged);
  QTest::mouseClick(f.strip->button(u"kich-ban"_s), Qt::LeftButton);
  EXPECT_EQ(f.nav.current().toString(), u"/finance?muc=kich-ban"_s);
  EXPECT_EQ(changed.count(), 1);
  QTest::mouseClick(f.strip->button(u"van-hanh"_s), Qt::LeftButton);
  EXPECT_EQ(f.nav.current().toString(), u"/finance"_s);  // the default tab removes "muc"
  EXPECT_EQ(f.nav.historySize(), 2);                     // tab changes add no entries
  f.nav.back();
  EXPECT_EQ(f.nav.current().path, u"/tools"_s);

  // Following the address: another "muc" from outside selects that tab.
  f.nav.navigate(u"/finance?muc=dau-tu"_s);
  EXPECT_EQ(f.strip->currentId(), u"dau-tu"_s);
}

TEST(TabStrip, ArrowKeysMoveSelectionAndFocusWithWrapAndOnlyTheSelectedTabTakesTab) {
  FinanceTabs f;
  QPushButton* first = f.strip->button(u"van-hanh"_s);
  QPushButton* last = f.strip->button(u"kich-ban"_s);
  first->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(first->focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(last->focusPolicy() & Qt::TabFocus, 0);

  QTest::keyClick(first, Qt::Key_Left);  // wraps to the last tab
  EXPECT_EQ(f.strip->currentId(), u"kich-ban"_s);
  EXPECT_TRUE(last->hasFocus());
  EXPECT_EQ(f.nav.current().queryValue(u"muc"_s), u"kich-ban"_s);
  EXPECT_EQ(last->focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(first->focusPolicy() & Qt::TabFocus, 0);

  QTest::keyClick(last, Qt::Key_Right);  // wraps to the first
  EXPECT_EQ(f.strip->currentId(), u"van-hanh"_s);
  EXPECT_TRUE(first->hasFocus());
  EXPECT_FALSE(f.nav.current().queryValue(u"muc"_s).has_value());
  QTest::keyClick(first, Qt::Key_Right);
  EXPECT_EQ(f.strip->currentId(), u"dau-tu"_s);
}

}  // namespace

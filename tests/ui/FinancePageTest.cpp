/*
 * Drives the finance page through a shell harness the way a user does, by clicking tabs and
 * buttons and by typing into fields and leaving them with Tab. It checks both what is stored in
 * the project and what the break-even, profit-and-loss, cash, fixed-cost, startup and scenario
 * widgets show. FinancePageTest stores a project in the provider before opening the screen. Each
 * edit is followed by settle() so the save has landed before stored() reads the project back.
 * complete() layers the worked finance example, the startup costs and a ramp-up onto a blank
 * project, and most expected figures below come from it.
 */
#include "ProjectUiFixture.h"
#include "domain/FinanceTestSupport.h"

#include "domain/project/ProjectJson.h"
#include "ui/kit/ChoiceButtons.h"
#include "ui/kit/ChoiceField.h"
#include "ui/kit/Collapsible.h"
#include "ui/kit/FieldFrame.h"
#include "ui/kit/Notice.h"
#include "ui/kit/NumberField.h"
#include "ui/kit/TabStrip.h"
#include "ui/screens/finance/BreakEvenCard.h"
#include "ui/screens/finance/CashLineChart.h"
#include "ui/screens/finance/FinancePage.h"
#include "ui/screens/finance/FinanceScreen.h"
#include "ui/screens/finance/FinanceScreens.h"
#include "ui/screens/finance/FinanceWidgets.h"
#include "ui/screens/finance/FixedCostsCard.h"
#include "ui/screens/finance/OperationsTab.h"
#include "ui/screens/finance/PnlCashCard.h"
#include "ui/screens/finance/RampUpInputs.h"
#include "ui/screens/finance/ScenarioTab.h"
#include "ui/screens/finance/StartupTab.h"
#include "ui/sections/SectionPage.h"
#include "ui/shell/Shell.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

// Startup costs of 470 million to set up plus a 100 million reserve, from 800 million capital.
void fillStartup(Project& p) {
  // The actual 320M replaces the expected 300M for construction, so set-up spending is 320M + 150M
  // = 470M. With 800M capital, 800M − 470M = 330M is the cash left that the runway texts quote.
  p.finance.startupCosts = {{u"CONSTRUCTION"_s, 300000000, 320000000, std::nullopt},
                            {u"COFFEE_EQUIPMENT"_s, 150000000, std::nullopt, std::nullopt},
                            {u"WORKING_CAPITAL_RESERVE"_s, 100000000, std::nullopt, std::nullopt}};
  p.founder.capitalVnd = 800000000;
}

class FinancePageTest : public ProjectUiFixture {
 protected:
  // Parsed from a document built from just an id and a name; the empty-project test shows that
  // every break-even input is then missing.
  Project blank() const { return parseProject(document(u"p1"_s, u"Quán Gió"_s)); }

  // Everything entered; 100 orders a day earn, 60 lose money every month.
  Project complete(double ordersPerDay) const {
    Project p = blank();
    brelmora::testing::fillWorkedExample(p.finance);
    fillStartup(p);
    // Over 30 open days, 100 orders a day give 3.000 orders a month and 60 give 1.800.
    p.finance.ordersPerDay = ordersPerDay;
    // These are the same percents the trial button offers, so month 1 runs at 50% of the steady
    // volume.
    p.finance.rampUpPercents = {50, 70, 85};
    return p;
  }

  FinancePage& load(const Project& project, const QString& address = u"/finance"_s) {
    // The project is created and settled in the provider before the harness exists, so the finance
    // screen opens on a project that is already stored.
    provider_->start();
    settle();
    provider_->createProject(project);
    settle();
    // The registry callback points the screen context at this fixture's provider and registers
    // only the finance screens.
    harness_ = std::make_unique<ShellHarness>([this](ScreenRegistry& r, ScreenContext& c) {
      c.projects = provider_.get();
      registerFinanceScreens(r);
    });
    harness_->open(address);
    auto* screen = qobject_cast<FinanceScreen*>(harness_->shell().currentScreen());
    EXPECT_NE(screen, nullptr);
    EXPECT_NE(screen->financePage(), nullptr);
    // The page belongs to the current screen, so the reference is usable only while harness_ keeps
    // the shell alive.
    return *screen->financePage();
  }

  // Types into a field and leaves it with Tab, as a user does, then lets the save land.
  void enter(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    // Select-all plus Delete clears whatever the field showed, so the typed text replaces the old
    // value instead of being appended to it.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, text);
    // Moving focus away is the commit path under test; settle() then lets the provider finish
    // before assertions read the project.
    QTest::keyClick(edit, Qt::Key_Tab);
    settle();
  }

  // A window that shrinks restacks the columns a few event-loop turns after the resize, later
  // than the harness takes its picture: each size gets those turns first.
  void renderBoth(const QString& address, const QString& name, int height) {
    // The 960-wide size is 900 px taller so the restacked columns still fit in the picture. The
    // shot name ends with the width, e.g. finance-empty-960.
    for (const QSize size : {QSize(1360, height), QSize(960, height + 900)}) {
      harness_->window().resize(size);
      for (int turn = 0; turn < 8; ++turn)
        QCoreApplication::processEvents();
      harness_->render(address, name + u"-"_s + QString::number(size.width()), size);
    }
  }

  // Reads the finance part of the project as currently stored, not what the widgets display.
  const Finance& stored() const { return current().finance; }

  // Created in load(); it holds the shell, navigator and window for the rest of the test.
  std::unique_ptr<ShellHarness> harness_;
};

TEST_F(FinancePageTest, AnEmptyProjectListsWhatIsMissingInTheSectionFrame) {
  FinancePage& page = load(blank());
  auto* section = harness_->shell().currentScreen()->findChild<SectionPage*>();
  ASSERT_NE(section, nullptr);
  EXPECT_EQ(section->spec().title, u"Tài chính"_s);
  EXPECT_EQ(section->spec().toolPrefixes, QStringList{u"finance."_s});
  EXPECT_EQ(section->spec().lessonModules, QStringList{u"startup-finance"_s});

  BreakEvenCard* card = page.breakEven();
  EXPECT_TRUE(card->missing()->isVisible());
  // With nothing entered, the card lists one line per missing required value, in this order, and
  // hides the figure and assumptions instead of showing a partial result.
  EXPECT_EQ(card->issues()->lines(),
            (QList<QString>{u"Cần nhập Số ngày mở cửa mỗi tháng."_s,
                            u"Cần nhập Giá trị trung bình mỗi đơn."_s,
                            u"Cần nhập Thuế/phí tính trên doanh thu (nhập 0 nếu chưa áp dụng)."_s,
                            u"Cần nhập Giá vốn nguyên liệu mỗi đơn."_s,
                            u"Cần nhập ít nhất một chi phí cố định hằng tháng (ví dụ tiền thuê, "
                            u"lương)."_s}));
  EXPECT_FALSE(card->figure()->isVisible());
  EXPECT_FALSE(card->assumptions()->isVisible());
  PnlCashCard* pnl = page.pnlCash();
  EXPECT_FALSE(pnl->pnlRows()->isVisible());
  EXPECT_TRUE(pnl->pnlIssues()->isVisible());
  // The runway needs the total capital from the startup tab, so it shows a prompt instead.
  EXPECT_EQ(pnl->runway()->text(), u"Nhập tổng vốn ở mục Chi phí khởi nghiệp để tính."_s);
  // With no ramp-up entered, the trial button offers the 50 → 70 → 85% assumption.
  EXPECT_TRUE(pnl->rampUp()->trialButton()->isVisible());
  EXPECT_EQ(pnl->rampUp()->trialButton()->text(), u"Thử giả định 50% → 70% → 85% rồi ổn định"_s);
  EXPECT_FALSE(pnl->simulation()->isVisible());
  EXPECT_FALSE(pnl->cashChart()->isVisible());
  EXPECT_TRUE(page.operations()->fixedCosts()->emptyLabel()->isVisible());
  EXPECT_FALSE(page.operations()->delivery()->isExpanded());
  renderBoth(u"/finance"_s, u"finance-empty"_s, 2000);
}

TEST_F(FinancePageTest, TheTabsFollowTheAddressAndReplaceTheHistoryEntry) {
  FinancePage& page = load(blank());
  Navigator& nav = harness_->navigator();
  EXPECT_EQ(page.tabs()->accessibleName(), u"Phần nhập liệu tài chính"_s);
  EXPECT_TRUE(page.operations()->isVisible());
  EXPECT_FALSE(page.startup()->isVisible());

  struct Step {
    QString tab;
    std::optional<QString> muc;
    QWidget* shown;
  };
  // Each click should set muc to the tab's id. The default operations tab removes the parameter
  // instead of writing van-hanh.
  const Step steps[] = {{u"dau-tu"_s, u"dau-tu"_s, page.startup()},
                        {u"kich-ban"_s, u"kich-ban"_s, page.scenarios()},
                        {u"van-hanh"_s, std::nullopt, page.operations()}};
  const qsizetype depth = nav.historySize();
  for (const Step& step : steps) {
    QTest::mouseClick(page.tabs()->button(step.tab), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(nav.current().queryValue(u"muc"_s), step.muc) << step.tab.toStdString();
    EXPECT_TRUE(step.shown->isVisible()) << step.tab.toStdString();
    // Tab changes replace the current history entry, so the depth recorded before the loop never
    // grows.
    EXPECT_EQ(nav.historySize(), depth);
  }
  // An address names the tab; an unknown one falls back to the default.
  harness_->open(u"/finance?muc=dau-tu"_s);
  EXPECT_TRUE(page.startup()->isVisible());
  EXPECT_FALSE(page.operations()->isVisible());
  // An unrecognised muc value shows the operations tab and marks it current.
  harness_->open(u"/finance?muc=khac"_s);
  EXPECT_TRUE(page.operations()->isVisible());
  EXPECT_EQ(page.tabs()->currentId(), u"van-hanh"_s);
}

TEST_F(FinancePageTest, TypingTheTicketMakesTheBreakEvenReachable) {
  Project p = blank();
  brelmora::testing::fillWorkedExample(p.finance);
  // Everything but the ticket is filled, so the ticket is the only missing input.
  p.finance.averageTicketVnd.reset();
  p.finance.ordersPerDay = 100;
  FinancePage& page = load(p);
  BreakEvenCard* card = page.breakEven();
  EXPECT_EQ(card->issues()->lines(), QList<QString>{u"Cần nhập Giá trị trung bình mỗi đơn."_s});
  renderBoth(u"/finance"_s, u"finance-half"_s, 2000);

  enter(page.operations()->field(u"averageTicketVnd"_s)->lineEdit(), u"45000"_s);
  EXPECT_EQ(stored().averageTicketVnd, 45000);
  EXPECT_FALSE(card->missing()->isVisible());
  // Contribution per order is 37.462 − 15.000 = 22.462 đ. 55.000.000 / 22.462 ≈ 2.448,6, given as
  // 2.449 orders a month; over 30 days that is 81,6, shown as 82 a day, and 100 − 82 = 18 above
  // break-even.
  EXPECT_EQ(card->figure()->text(), u"82 đơn/ngày"_s);
  EXPECT_EQ(card->detail()->text(), u"2.449 đơn/tháng · doanh thu khoảng 99.184.500 đ/tháng"_s);
  EXPECT_EQ(card->comparison()->text(),
            u"Giả định hiện tại: 100 đơn/ngày — cao hơn mức hòa vốn 18 đơn/ngày."_s);
  EXPECT_EQ(card->assumptions()->lines(),
            (QList<QString>{
                u"Giá trung bình mỗi đơn: 45.000 đ"_s,
                u"Thực nhận sau khuyến mãi, thuế và phí: 37.462 đ"_s,
                u"Nguyên liệu + bao bì mỗi đơn: 15.000 đ"_s, u"Lãi góp mỗi đơn: 22.462 đ"_s,
                u"Chi phí cố định: 55.000.000 đ/tháng"_s, u"Số ngày mở cửa: 30 ngày/tháng"_s}));
  PnlCashCard* pnl = page.pnlCash();
  // Revenue at 3.000 orders is 121.500.000 đ, i.e. 40.500 đ per order. Profit is 3.000 × 22.462 −
  // 55.000.000 = 12.386.000 đ, marked positive.
  EXPECT_EQ(pnl->pnlValue(0)->text(), u"121.500.000 đ"_s);
  // This cost line is expected with a typographic minus sign (−), unlike the hyphen used in the
  // loss figures further down.
  EXPECT_EQ(pnl->pnlValue(1)->text(), u"−9.114.000 đ"_s);
  EXPECT_EQ(pnl->profit()->text(), u"12.386.000 đ"_s);
  EXPECT_EQ(pnl->profit()->property("sign").toString(), u"positive"_s);
  EXPECT_EQ(pnl->pnlBasis()->text(),
            u"Trước thuế thu nhập và khấu hao. Tính với 3.000 đơn/tháng ở mức ổn định."_s);

  // Fewer orders than break-even: the comparison turns and the profit is marked as a loss.
  enter(page.operations()->field(u"ordersPerDay"_s)->lineEdit(), u"60"_s);
  // At 60 orders the gap is 82 − 60 = 22, and 1.800 × 22.462 − 55.000.000 is a loss.
  EXPECT_EQ(card->comparison()->text(),
            u"Giả định hiện tại: 60 đơn/ngày — thấp hơn mức hòa vốn 22 đơn/ngày."_s);
  EXPECT_EQ(pnl->profit()->property("sign").toString(), u"negative"_s);

  // A ticket below the variable costs leaves no break-even at all.
  enter(page.operations()->field(u"averageTicketVnd"_s)->lineEdit(), u"10000"_s);
  // A 10.000 đ ticket gives each order a negative contribution, so the card swaps the figure for
  // the no-break-even notice.
  EXPECT_TRUE(card->noBreakEven()->isVisible());
  EXPECT_FALSE(card->figure()->isVisible());
  EXPECT_TRUE(card->noBreakEven()->texts().contains(
      u"Mỗi đơn đang lỗ 6.675 đ trước chi phí cố định, nên bán nhiều hơn cũng không bù được. "
      u"Hãy xem lại giá bán, giá vốn, khuyến mãi hoặc phí giao hàng."_s));
}

TEST_F(FinancePageTest, AnOrderCountTheDocumentRefusesIsNotSaved) {
  Project p = blank();
  p.finance.ordersPerDay = 100;
  FinancePage& page = load(p);
  NumberField* field = page.operations()->field(u"ordersPerDay"_s);
  // The stored document refuses this count. The field shows the shared save-failed message, and
  // the stored 100 is untouched.
  enter(field->lineEdit(), u"100001"_s);
  EXPECT_EQ(field->errorText(), u"Chưa lưu được. Dữ liệu trước đó vẫn giữ nguyên; hãy thử lại."_s);
  EXPECT_EQ(field->errorText(), FieldFrame::saveFailedMessage());
  EXPECT_EQ(stored().ordersPerDay, 100);
  // The field shows the stored value again; a valid value then saves and clears the message.
  EXPECT_EQ(field->lineEdit()->text(), u"100"_s);
  // A comma is read as the decimal separator, so 120,5 stores 120.5, and the successful save
  // clears the error state.
  enter(field->lineEdit(), u"120,5"_s);
  EXPECT_EQ(stored().ordersPerDay, 120.5);
  EXPECT_FALSE(field->isInvalid());
}

TEST_F(FinancePageTest, RampUpInputsKeepTheirOwnRules) {
  FinancePage& page = load(blank());
  RampUpInputs* ramp = page.pnlCash()->rampUp();
  struct Step {
    int month;
    QString text;
    QList<double> expected;
  };
  // Each step edits one month and checks the whole stored list, and the steps build on one
  // another. After step 1 the list is {100, 120}, the blank in month 1 empties it, and month 3
  // later fills months 1 and 2 with 100.
  const Step steps[] = {
      {2, u"120"_s, {100, 120}},  // an earlier gap becomes 100
      {1, u""_s, {}},             // a blank cuts the list from that month on
      {1, u"250"_s, {}},          // out of range: ignored
      {1, u"abc"_s, {}},          // not a number: ignored
      {3, u"85,5"_s, {100, 100, 85.5}},
  };
  for (const Step& step : steps) {
    enter(ramp->input(step.month), step.text);
    EXPECT_EQ(stored().rampUpPercents, step.expected)
        << "month " << step.month << " text " << step.text.toStdString();
  }
  // An ignored entry does not stay on screen as if it counted.
  enter(ramp->input(2), u"250"_s);
  // The rejected 250 gives way to the stored 100, while month 3 keeps 85,5, shown with a comma.
  EXPECT_EQ(ramp->input(2)->text(), u"100"_s);
  EXPECT_EQ(ramp->input(3)->text(), u"85,5"_s);
  // The trial button is hidden while the list has entries and shows again once it is empty.
  EXPECT_FALSE(ramp->trialButton()->isVisible());

  enter(ramp->input(1), u""_s);
  ASSERT_TRUE(ramp->trialButton()->isVisible());
  QTest::mouseClick(ramp->trialButton(), Qt::LeftButton);
  settle();
  // The trial writes the three percents, and the inputs reflect them at once.
  EXPECT_EQ(stored().rampUpPercents, (QList<double>{50, 70, 85}));
  EXPECT_EQ(ramp->input(2)->text(), u"70"_s);
  EXPECT_FALSE(ramp->trialButton()->isVisible());
}

TEST_F(FinancePageTest, VariableCostsCanComeFromTheMenu) {
  Project p = blank();
  brelmora::testing::fillWorkedExample(p.finance);
  FinancePage& page = load(p);
  OperationsTab* tab = page.operations();
  EXPECT_TRUE(tab->manualCosts()->isVisible());
  EXPECT_FALSE(tab->costSource()->clearButton()->isVisible());

  // Choosing MENU stores the source. With no menu item having both a price and a valid recipe, the
  // manual fields give way to a notice linking to /menu.
  QTest::mouseClick(tab->costSource()->button(u"MENU"_s), Qt::LeftButton);
  settle();
  EXPECT_EQ(stored().variableCostSource, u"MENU"_s);
  EXPECT_FALSE(tab->manualCosts()->isVisible());
  ASSERT_TRUE(tab->noMenu()->isVisible());
  EXPECT_TRUE(tab->noMenu()->texts().contains(
      u"Menu chưa có món nào có cả giá bán và công thức hợp lệ."_s));
  auto* link = tab->noMenu()->findChild<QLabel*>(u"menuLink"_s);
  ASSERT_NE(link, nullptr);
  EXPECT_TRUE(link->text().contains(u"href=\"/menu\""_s));
  EXPECT_TRUE(link->text().endsWith(u"</a> để thêm."_s));
  // Without menu costs there is no ingredient cost, so no break-even either.
  EXPECT_TRUE(page.breakEven()->missing()->isVisible());
  // The hand-entered costs were kept for switching back.
  QTest::mouseClick(tab->costSource()->button(u"MANUAL"_s), Qt::LeftButton);
  settle();
  // The hand-entered 12.000 đ survived the switch to MENU and back, so break-even returns to 82
  // orders a day.
  EXPECT_EQ(stored().cogsPerOrderVnd, 12000);
  EXPECT_EQ(page.breakEven()->figure()->text(), u"82 đơn/ngày"_s);
}

TEST_F(FinancePageTest, BurningCashShowsTheRunwayAndTheMonthItRunsOut) {
  FinancePage& page = load(complete(60));
  PnlCashCard* pnl = page.pnlCash();
  // 1.800 orders leave 40.431.600 đ against 55.000.000 đ of fixed costs.
  EXPECT_EQ(pnl->profit()->text(), u"-14.568.400 đ"_s);
  // 330.000.000 / 14.568.400 ≈ 22,65 months of deficit, which the text shows as 22,6.
  EXPECT_EQ(pnl->runway()->text(),
            u"Với mức thâm hụt hiện tại, tiền còn lại (330.000.000 đ) đủ cho khoảng <b>22,6 "
            u"tháng</b>."_s);
  EXPECT_TRUE(pnl->simulation()->text().startsWith(u"Theo mô phỏng, tiền hết trong tháng thứ "_s));
  // The chart draws the same simulation and names the month under the pointer.
  ASSERT_TRUE(pnl->cashChart()->isVisible());
  ASSERT_TRUE(pnl->cashChart()->simulation());
  const CashSimulation& sim = *pnl->cashChart()->simulation();
  // The summary sentence and the chart read the same run-out month.
  EXPECT_TRUE(pnl->simulation()->text().contains(QString::number(*sim.runsOutInMonth)));
  EXPECT_EQ(pnl->cashChart()->hoverText(pnl->cashChart()->pointOf(1)), u"Tháng 1: 295.215.800 đ"_s);
  EXPECT_FALSE(pnl->monthly()->isExpanded());
  QTest::mouseClick(pnl->monthly()->header(), Qt::LeftButton);
  // Column 0 is the month number, 1 the ramp percent, 2 that month's result and 3 the cash after
  // it. Month 1 at 50% makes 900 × 22.462 − 55.000.000 = −34.784.200 đ, and 330.000.000 −
  // 34.784.200 = 295.215.800 đ, matching the chart's month-1 hover.
  EXPECT_EQ(pnl->monthCell(1, 1)->text(), u"50%"_s);
  EXPECT_EQ(pnl->monthCell(1, 2)->text(), u"-34.784.200 đ"_s);
  EXPECT_EQ(pnl->monthCell(1, 2)->property("sign").toString(), u"negative"_s);
  EXPECT_EQ(pnl->monthCell(1, 3)->text(), u"295.215.800 đ"_s);
  // The negative result carries a sign property here, while the positive cash carries none.
  EXPECT_EQ(pnl->monthCell(1, 3)->property("sign").toString(), QString());
  EXPECT_EQ(pnl->monthCell(12, 0)->text(), u"12"_s);
  renderBoth(u"/finance"_s, u"finance-burning"_s, 2200);
}

TEST_F(FinancePageTest, AProfitablePlanSaysTheCashNeverRunsOut) {
  FinancePage& page = load(complete(100));
  PnlCashCard* pnl = page.pnlCash();
  // At 100 orders a day the steady month makes 12.386.000 đ, so no deficit eats into the 330M
  // left.
  EXPECT_EQ(pnl->runway()->text(),
            u"Ở mức ổn định, quán không thâm hụt tiền mỗi tháng. Tiền còn lại sau đầu tư: "
            u"330.000.000 đ."_s);
  EXPECT_TRUE(pnl->simulation()->text().startsWith(
      u"Theo mô phỏng 24 tháng, tiền không xuống dưới 0. Mức thấp nhất: "_s));
  EXPECT_TRUE(page.breakEven()->warnings()->isHidden());
  renderBoth(u"/finance"_s, u"finance-profitable"_s, 2200);
  // The same profitable project is also captured on the startup and scenario tabs.
  renderBoth(u"/finance?muc=dau-tu"_s, u"finance-tab-startup"_s, 2200);
  renderBoth(u"/finance?muc=kich-ban"_s, u"finance-tab-scenarios"_s, 2200);
}

TEST_F(FinancePageTest, FixedCostsAreAddedFilledAndRemoved) {
  FinancePage& page = load(blank());
  FixedCostsCard* card = page.operations()->fixedCosts();
  // Chosen with the arrow keys, as a keyboard user would.
  QComboBox* category = card->category()->comboBox();
  category->setFocus();
  // The loop presses Down until the current data is PAYROLL, so PAYROLL must be reachable below
  // the initially selected entry.
  while (category->currentData().toString() != u"PAYROLL"_s)
    QTest::keyClick(category, Qt::Key_Down);
  QTest::mouseClick(card->addButton(), Qt::LeftButton);
  settle();
  ASSERT_EQ(stored().fixedCosts.size(), 1);
  // A new row takes its label from the chosen category and has no amount yet.
  const FixedCost row = stored().fixedCosts.first();
  EXPECT_EQ(row.category, u"PAYROLL"_s);
  EXPECT_EQ(row.label, u"Lương nhân viên"_s);
  EXPECT_FALSE(row.amountVnd.has_value());
  ASSERT_NE(card->row(row.id), nullptr);
  EXPECT_FALSE(card->emptyLabel()->isVisible());
  // The excluded row is named among the break-even issues until it has an amount.
  enter(card->row(row.id)->amount()->lineEdit(), u"30.000.000"_s);
  // Dots are read as thousand separators, so 30.000.000 stores thirty million.
  EXPECT_EQ(stored().fixedCosts.first().amountVnd, 30000000);
  EXPECT_EQ(card->total()->text(), u"30.000.000 đ"_s);

  QPushButton* remove = card->row(row.id)->removeButton();
  // The remove button's accessible name includes the row label, so a screen reader can tell rows
  // apart.
  EXPECT_EQ(remove->accessibleName(), u"Xóa Lương nhân viên"_s);
  QTest::mouseClick(remove, Qt::LeftButton);
  settle();
  EXPECT_TRUE(stored().fixedCosts.isEmpty());
  EXPECT_EQ(card->rowCount(), 0);
  EXPECT_TRUE(card->emptyLabel()->isVisible());
}

TEST_F(FinancePageTest, TheActiveSitesRentFillsTheRentRow) {
  Project p = blank();
  Site site;
  site.id = u"s1"_s;
  site.name = u"Nhà phố Kim Mã"_s;
  site.rentVnd = 28000000;
  p.sites = {site};
  p.activeSiteId = u"s1"_s;
  p.finance.fixedCosts = {
      brelmora::testing::fixedCost(u"f1"_s, u"PAYROLL"_s, 30000000, u"Lương nhân viên"_s),
      brelmora::testing::fixedCost(u"f2"_s, u"RENT"_s, 25000000, u"Tiền thuê mặt bằng"_s)};
  FinancePage& page = load(p);
  FixedCostsCard* card = page.operations()->fixedCosts();
  // The active site's 28M rent differs from the 25M on the RENT row, and the card offers it.
  ASSERT_TRUE(card->siteRent()->isVisible());
  EXPECT_TRUE(card->siteRent()->texts().contains(
      u"Mặt bằng “Nhà phố Kim Mã” có tiền thuê 28.000.000 đ/tháng."_s));
  QTest::mouseClick(card->useRentButton(), Qt::LeftButton);
  settle();
  // Only the RENT row at index 1 takes the site rent, and payroll keeps 30M. Once the amounts
  // match the notice hides, and the total is 30M + 28M = 58M.
  EXPECT_EQ(stored().fixedCosts.at(1).amountVnd, 28000000);
  EXPECT_EQ(stored().fixedCosts.at(0).amountVnd, 30000000);
  EXPECT_FALSE(card->siteRent()->isVisible());
  EXPECT_EQ(card->total()->text(), u"58.000.000 đ"_s);
}

TEST_F(FinancePageTest, StartupCellsAndCapitalGiveTheCashLeft) {
  FinancePage& page = load(blank(), u"/finance?muc=dau-tu"_s);
  StartupTab* tab = page.startup();
  // Column 0 of a startup row is the expected amount and column 1 the actual.
  NumberField* construction = tab->cell(u"CONSTRUCTION"_s, 0);
  EXPECT_EQ(construction->labelText(), u"Dự kiến — Thi công, sửa chữa"_s);
  EXPECT_EQ(tab->cell(u"CONSTRUCTION"_s, 1)->labelText(), u"Thực tế — Thi công, sửa chữa"_s);
  EXPECT_EQ(tab->available()->text(), u"Nhập tổng vốn để biết tiền còn lại sau đầu tư."_s);

  enter(construction->lineEdit(), u"300.000.000"_s);
  enter(tab->cell(u"CONSTRUCTION"_s, 1)->lineEdit(), u"320.000.000"_s);
  ASSERT_EQ(stored().startupCosts.size(), 1);
  EXPECT_EQ(stored().startupCosts.first().expectedVnd, 300000000);
  EXPECT_EQ(stored().startupCosts.first().actualVnd, 320000000);
  // With an actual amount present, 320M counts instead of the expected 300M, and the 20M
  // difference is reported as overrun.
  EXPECT_EQ(tab->fact(2)->text(), u"320.000.000 đ (thực tế nếu có, nếu không lấy dự kiến)"_s);
  EXPECT_TRUE(
      tab->overrun()->texts().contains(u"Vượt dự kiến 20.000.000 đ ở các hạng mục đã chi."_s));
  // With only construction entered the no-contingency notice shows; it hides again once the row is
  // dropped below.
  EXPECT_TRUE(tab->noContingency()->isVisible());

  enter(tab->capital()->lineEdit(), u"250.000.000"_s);
  EXPECT_EQ(current().founder.capitalVnd, 250000000);
  // 250M capital minus the 320M actual spend gives −70M, and the label's role switches to error.
  EXPECT_EQ(tab->available()->text(),
            u"Tiền còn lại để vận hành sau khi chi thi công và thiết bị: <b>-70.000.000 đ</b> — "
            u"vốn hiện chưa đủ cho phần chi đầu tư."_s);
  EXPECT_EQ(tab->available()->property("brmRole").toString(), u"error"_s);

  // Emptying both amounts drops the row again.
  enter(construction->lineEdit(), u""_s);
  enter(tab->cell(u"CONSTRUCTION"_s, 1)->lineEdit(), u""_s);
  EXPECT_TRUE(stored().startupCosts.isEmpty());
  EXPECT_FALSE(tab->noContingency()->isVisible());
}

TEST_F(FinancePageTest, ACustomScenarioFieldAddsTheOwnRow) {
  FinancePage& page = load(complete(100), u"/finance?muc=kich-ban"_s);
  ScenarioTab* tab = page.scenarios();
  // There are four rows before any custom scenario. Row 1 is the base case, with the worked profit
  // of 12.386.000 đ and break-even at 82 orders a day, and row 2 cuts orders by 30%.
  ASSERT_EQ(tab->rowCount(), 4);
  EXPECT_EQ(tab->cell(1, 0)->text(), u"Cơ sở"_s);
  EXPECT_EQ(tab->cell(1, 1)->text(), u"Giữ nguyên giả định"_s);
  EXPECT_EQ(tab->cell(1, 2)->text(), u"12.386.000 đ"_s);
  EXPECT_EQ(tab->cell(1, 3)->text(), u"82 đơn/ngày"_s);
  EXPECT_EQ(tab->cell(2, 1)->text(), u"Số đơn -30%"_s);
  EXPECT_EQ(tab->cell(2, 2)->property("sign").toString(), u"negative"_s);

  EXPECT_FALSE(tab->custom()->isExpanded());
  QTest::mouseClick(tab->custom()->header(), Qt::LeftButton);
  // Field 4 of the custom section is the rent percent.
  NumberField* rent = tab->field(4);
  EXPECT_EQ(rent->labelText(), u"Tiền thuê (% thay đổi)"_s);
  enter(rent->lineEdit(), u"-10"_s);
  ASSERT_TRUE(stored().customScenario.has_value());
  EXPECT_EQ(stored().customScenario->rentPercent, -10);
  ASSERT_EQ(tab->rowCount(), 5);
  EXPECT_EQ(tab->cell(4, 0)->text(), u"Tự đặt"_s);
  // The −10% rent row adds 2.500.000 đ a month, which implies a 25M rent: 12.386.000 + 2.500.000 =
  // 14.886.000 đ.
  EXPECT_EQ(tab->cell(4, 1)->text(), u"Tiền thuê -10%"_s);
  // 2.500.000 đ less rent a month.
  EXPECT_EQ(tab->cell(4, 2)->text(), u"14.886.000 đ"_s);

  enter(rent->lineEdit(), u"0"_s);
  // Setting the one changed percent back to 0 clears the custom scenario entirely, and its row
  // goes away.
  EXPECT_FALSE(stored().customScenario.has_value());
  EXPECT_EQ(tab->rowCount(), 4);
}

}  // namespace

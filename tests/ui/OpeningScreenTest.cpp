/*
 * Drives the opening section and the studio command center through a ShellHarness built over the
 * fixture's project provider, checking widget text, visibility and the stored project after each
 * user action. Each test builds a project from planned() or a variant of it, then calls openPage
 * or openCenter. Those start the provider, store the project, register the opening screens and set
 * the harness clock before any address is opened. User actions go through chooseStatus, enter,
 * pick and typeInto, and each is followed by settle() before current() is read. renderBoth then
 * captures every screen at a wide and a narrow window size.
 */
#include "ProjectUiFixture.h"

#include "domain/opening/OpeningEdits.h"
#include "domain/project/Codes.h"
#include "domain/project/ProjectJson.h"
#include "ui/kit/Badge.h"
#include "ui/kit/ChoiceField.h"
#include "ui/kit/Collapsible.h"
#include "ui/kit/DateField.h"
#include "ui/kit/FormError.h"
#include "ui/kit/InputField.h"
#include "ui/kit/Notice.h"
#include "ui/kit/NumberField.h"
#include "ui/kit/OptionalDateEdit.h"
#include "ui/kit/ProgressBar.h"
#include "ui/kit/TabStrip.h"
#include "ui/kit/TextField.h"
#include "ui/kit/TextLink.h"
#include "ui/screens/opening/CommandCenterPage.h"
#include "ui/screens/opening/CommandCenterScreen.h"
#include "ui/screens/opening/MilestoneList.h"
#include "ui/screens/opening/NinetyDaysCard.h"
#include "ui/screens/opening/OpeningGateCard.h"
#include "ui/screens/opening/OpeningPage.h"
#include "ui/screens/opening/OpeningScreen.h"
#include "ui/screens/opening/OpeningScreens.h"
#include "ui/screens/opening/OverviewTab.h"
#include "ui/screens/opening/SavedDateField.h"
#include "ui/screens/opening/SoftOpeningTab.h"
#include "ui/screens/opening/TaskCard.h"
#include "ui/screens/opening/TaskList.h"
#include "ui/screens/opening/TaskRow.h"
#include "ui/screens/opening/TaskSummary.h"
#include "ui/screens/opening/TimelineChart.h"
#include "ui/screens/opening/WeekSection.h"
#include "ui/screens/opening/WeeklyChart.h"
#include "ui/screens/opening/WeeklyLedger.h"
#include "ui/screens/opening/WorkstreamToggle.h"
#include "ui/sections/SectionPage.h"
#include "ui/shell/Shell.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

// Noon in Hanoi on the given day.
QDateTime hanoiNoon(int year, int month, int day) {
  // Hanoi keeps UTC+7, so 05:00 UTC is 12:00 local, and the calendar date is the same in UTC and
  // in Hanoi.
  return QDateTime(QDate(year, month, day), QTime(5, 0), Qt::UTC);
}

// Holds one ShellHarness per test in harness_. Every helper that reaches through harness_ assumes
// startHarness has already run.
class OpeningScreenTest : public ProjectUiFixture {
 protected:
  // Grand opening on 2026-12-01: T−90 is 2026-09-02, T−30 2026-11-01, T−14 2026-11-17.
  Project planned() const {
    // Only the target opening date is set on the fixture's p1 document, so every milestone due
    // date in these tests derives from 2026-12-01.
    Project p = parseProject(document(u"p1"_s, u"Quán Gió"_s));
    p.founder.targetOpeningDate = u"2026-12-01"_s;
    return p;
  }

  // The provider is started and the project is stored, with a settle after each step, before any
  // shell or screen is built.
  void startHarness(const Project& project, const QDateTime& now) {
    provider_->start();
    settle();
    provider_->createProject(project);
    settle();
    // The harness registers only the opening screens and gives their context the fixture's
    // provider.
    harness_ = std::make_unique<ShellHarness>([this](ScreenRegistry& r, ScreenContext& c) {
      c.projects = provider_.get();
      registerOpeningScreens(r);
    });
    // The clock is set before any address is opened, because the opening screens take today from
    // it when they show a project.
    harness_->clock().set(now);
  }

  // The default today, 9 October 2026, falls after T−90 (2 September), so the T−90 tasks start out
  // overdue.
  OpeningPage& openPage(const Project& project, const QString& address,
                        const QDateTime& now = hanoiNoon(2026, 10, 9)) {
    startHarness(project, now);
    harness_->open(address);
    // Checks that the address resolved to an OpeningScreen that holds a page before the page is
    // handed back.
    auto* screen = qobject_cast<OpeningScreen*>(harness_->shell().currentScreen());
    EXPECT_NE(screen, nullptr);
    EXPECT_NE(screen->openingPage(), nullptr);
    return *screen->openingPage();
  }

  // Uses the same start-up as openPage, but opens the studio command-center address, which must
  // resolve to a CommandCenterScreen.
  CommandCenterPage& openCenter(const Project& project, const QDateTime& now) {
    startHarness(project, now);
    harness_->open(u"/studio/khai-truong"_s);
    auto* screen = qobject_cast<CommandCenterScreen*>(harness_->shell().currentScreen());
    EXPECT_NE(screen, nullptr);
    EXPECT_NE(screen->page(), nullptr);
    return *screen->page();
  }

  // Picks the combo entry by its status code rather than by a fixed index, so the order of the
  // options does not matter.
  void chooseStatus(TaskRow* row, const QString& status) {
    // An ASSERT inside a void helper returns only from the helper, and the calling test goes on
    // running.
    ASSERT_NE(row, nullptr);
    QComboBox* combo = row->status()->comboBox();
    pick(combo, indexOfCode(combo, status));
    settle();
  }

  // Replaces the whole text by selecting it all, deleting and typing. Tab then moves focus away,
  // so a field that commits when it loses focus does so before settle.
  void enter(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    settle();
  }

  // Each capture is made at 1360 px wide and at 960 px wide with 400 px more height. The width
  // becomes the name suffix, for example opening-tasks-1360 and opening-tasks-960.
  void renderBoth(const QString& address, const QString& name, int height) {
    for (const QSize size : {QSize(1360, height), QSize(960, height + 400)}) {
      harness_->window().resize(size);
      // Eight turns of the event loop let the layout respond to the resize before rendering.
      for (int turn = 0; turn < 8; ++turn)
        QCoreApplication::processEvents();
      harness_->render(address, name + u"-"_s + QString::number(size.width()), size);
    }
  }

  static QString status(const Project& p, const QString& id) {
    const TaskState* state = findKey(p.opening.tasks, id);
    return state == nullptr ? u"TODO"_s : state->status;
  }

  std::unique_ptr<ShellHarness> harness_;
};

TEST_F(OpeningScreenTest, TheSectionFrameAndTabsFollowTheAddress) {
  OpeningPage& page = openPage(planned(), u"/opening"_s);
  auto* section = harness_->shell().currentScreen()->findChild<SectionPage*>();
  ASSERT_NE(section, nullptr);
  EXPECT_EQ(section->spec().title, u"Khai trương"_s);
  EXPECT_EQ(section->spec().toolPrefixes, QStringList{u"opening."_s});
  EXPECT_EQ(section->spec().lessonModules, (QStringList{u"opening"_s, u"first-90-days"_s}));
  EXPECT_EQ(page.tabs()->accessibleName(), u"Các phần khai trương"_s);
  // With no muc parameter the overview tab shows. Opening muc=90-ngay switches the same page
  // object, obtained before the second open, to the ninety-days tab.
  EXPECT_TRUE(page.overview()->isVisible());
  EXPECT_FALSE(page.taskList()->isVisible());
  harness_->open(u"/opening?muc=90-ngay"_s);
  EXPECT_TRUE(page.ninetyDays()->isVisible());
  EXPECT_FALSE(page.overview()->isVisible());
}

TEST_F(OpeningScreenTest, TickingTasksMovesMilestonesWorkstreamsAndTheGateCard) {
  OpeningPage& page = openPage(planned(), u"/opening?muc=viec"_s);
  TaskList* list = page.taskList();
  // Today 2026-10-09: T−90 (2026-09-02) is overdue, so its section starts open.
  Collapsible* t90 = list->section(u"T_MINUS_90"_s);
  ASSERT_NE(t90, nullptr);
  EXPECT_TRUE(t90->isExpanded());
  // The header reads milestone · closed/total: T−90 has six tasks and none is closed yet.
  EXPECT_EQ(t90->header()->text(), u"T−90 · 0/6"_s);
  // design.layout is a built-in task, so its row has no remove button. Its meta text joins the
  // workstream name with its milestone's due date.
  TaskRow* layout = list->row(u"design.layout"_s);
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->status()->comboBox()->accessibleName(),
            u"Trạng thái: Chốt mặt bằng bố trí: quầy, chỗ ngồi, kho, WC"_s);
  EXPECT_TRUE(layout->summary()->isOverdue());
  EXPECT_EQ(layout->summary()->metaText(), u"Thiết kế, thi công · hạn 02/09/2026"_s);
  EXPECT_EQ(layout->removeButton(), nullptr);
  // The dynamic properties overdue and taskStatus follow the row's state and are checked alongside
  // the summary.
  EXPECT_TRUE(layout->property("overdue").toBool());

  chooseStatus(layout, u"DONE"_s);
  // The edit both stores the new status and stamps updatedAt.
  EXPECT_EQ(status(current(), u"design.layout"_s), u"DONE"_s);
  EXPECT_FALSE(findKey(current().opening.tasks, u"design.layout"_s)->updatedAt.isEmpty());
  EXPECT_EQ(t90->header()->text(), u"T−90 · 1/6"_s);
  EXPECT_FALSE(layout->summary()->isOverdue());
  EXPECT_EQ(layout->property("taskStatus").toString(), u"DONE"_s);
  // NOT_APPLICABLE closes a task but leaves the counts of the timeline and the workstreams.
  chooseStatus(list->row(u"design.quotes"_s), u"NOT_APPLICABLE"_s);
  EXPECT_EQ(t90->header()->text(), u"T−90 · 2/6"_s);

  OverviewTab* overview = page.overview();
  // The milestone list counts only DONE, and the NOT_APPLICABLE task leaves the total. T−90
  // therefore reads 1/5 rather than 2/6, and the overdue note stays because other T−90 tasks are
  // still late.
  EXPECT_EQ(overview->milestoneList()->rowTexts(0),
            (QStringList{u"T−90"_s, u"02/09/2026"_s, u"1/5 việc · có việc trễ"_s}));
  // Workstream widgets are indexed by position in workstreams(). Design reads 1/5, which gives a
  // bar of 1 × 100 / 5 = 20 percent.
  const int design = int(workstreams().indexOf(u"DESIGN_CONSTRUCTION"));
  EXPECT_EQ(overview->workstreamCount(design)->text(), u"1/5 việc"_s);
  EXPECT_EQ(overview->workstreamBar(design)->percent(), 20);

  // The soft-opening gate reads the commissioning task.
  OpeningGateCard* gate = overview->gateCard(u"SOFT_OPENING"_s);
  ASSERT_NE(gate, nullptr);
  const QString before = gate->count()->text();
  // The count text has the form done/total, and the part before the slash is taken as the done
  // count.
  const int completed = before.section(u'/', 0, 0).toInt();
  const QString commission = u"soft-opening.equipment-commissioned"_s;
  // The gate links only its open items, and each link is found by its object name. Finishing
  // equipment.commission raises the done count by one and drops that link.
  auto linked = [&] {
    for (const TextLink* link : gate->itemLinks()) {
      if (link->objectName() == commission) return true;
    }
    return false;
  };
  EXPECT_TRUE(linked());
  chooseStatus(list->row(u"equipment.commission"_s), u"DONE"_s);
  EXPECT_EQ(gate->count()->text().section(u'/', 0, 0).toInt(), completed + 1);
  EXPECT_FALSE(linked());

  // Back to TODO: the task is overdue again and counts drop.
  chooseStatus(layout, u"TODO"_s);
  EXPECT_TRUE(layout->summary()->isOverdue());
  EXPECT_EQ(overview->workstreamCount(design)->text(), u"0/5 việc"_s);
  renderBoth(u"/opening?muc=viec"_s, u"opening-tasks"_s, 3200);
  renderBoth(u"/opening"_s, u"opening-overview"_s, 2400);
}

TEST_F(OpeningScreenTest, CustomTasksAreAddedWithTheFormAndRemovedWithXoa) {
  OpeningPage& page = openPage(planned(), u"/opening?muc=viec"_s);
  TaskList* list = page.taskList();
  // The add form starts on the MARKETING workstream and the T−30 milestone. Its button stays
  // disabled while the title is empty or only spaces.
  EXPECT_EQ(list->workstreamField()->code(), u"MARKETING"_s);
  EXPECT_EQ(list->milestoneField()->code(), u"T_MINUS_30"_s);
  EXPECT_FALSE(list->addButton()->isEnabled());
  typeInto(list->titleField()->lineEdit(), u"   "_s);
  EXPECT_FALSE(list->addButton()->isEnabled());

  pick(list->milestoneField()->comboBox(),
       indexOfCode(list->milestoneField()->comboBox(), u"T_MINUS_7"_s));
  // Leading and trailing spaces are trimmed when the task is saved, as the stored title shows.
  typeInto(list->titleField()->lineEdit(), u"  In tờ rơi khai trương "_s);
  ASSERT_TRUE(list->addButton()->isEnabled());
  QTest::mouseClick(list->addButton(), Qt::LeftButton);
  settle();
  ASSERT_EQ(current().opening.customTasks.size(), 1);
  const CustomTask added = current().opening.customTasks.first();
  EXPECT_EQ(added.title, u"In tờ rơi khai trương"_s);
  EXPECT_EQ(added.workstream, u"MARKETING"_s);
  EXPECT_EQ(added.milestone, u"T_MINUS_7"_s);
  // After an add, the title field clears but the chosen milestone is kept.
  EXPECT_TRUE(list->titleField()->text().isEmpty());
  EXPECT_EQ(list->milestoneField()->code(), u"T_MINUS_7"_s);
  EXPECT_FALSE(list->addButton()->isEnabled());

  TaskRow* row = list->row(added.id);
  ASSERT_NE(row, nullptr);
  // The new task joins the T−7 section, bringing it to ten tasks, none of them closed.
  EXPECT_EQ(list->section(u"T_MINUS_7"_s)->header()->text(), u"T−7 · 0/10"_s);
  // Unlike a built-in row, a custom row has a remove button, and its accessible name includes the
  // task title.
  ASSERT_NE(row->removeButton(), nullptr);
  EXPECT_EQ(row->removeButton()->accessibleName(), u"Xóa việc In tờ rơi khai trương"_s);
  // A custom task's status is stored in opening.tasks under its id, the same way as a built-in
  // task's.
  chooseStatus(row, u"DOING"_s);
  EXPECT_NE(findKey(current().opening.tasks, added.id), nullptr);

  // Too long a title is refused by the document and stays in the field.
  const QString tooLong(201, u'a');
  typeInto(list->titleField()->lineEdit(), tooLong);
  QTest::mouseClick(list->addButton(), Qt::LeftButton);
  settle();
  EXPECT_EQ(current().opening.customTasks.size(), 1);
  EXPECT_FALSE(list->formError()->text().isEmpty());
  EXPECT_EQ(list->titleField()->text(), tooLong);

  // Removing a custom task also deletes its status entry and its row, and the T−7 total falls back
  // from 10 to 9.
  QTest::mouseClick(list->row(added.id)->removeButton(), Qt::LeftButton);
  settle();
  EXPECT_TRUE(current().opening.customTasks.isEmpty());
  EXPECT_EQ(findKey(current().opening.tasks, added.id), nullptr);
  EXPECT_EQ(list->row(added.id), nullptr);
  EXPECT_EQ(list->section(u"T_MINUS_7"_s)->header()->text(), u"T−7 · 0/9"_s);
}

TEST_F(OpeningScreenTest, DatesRedateThePlanAndClearingThemRemovesDueDates) {
  Project p = planned();
  // Without a target date, no milestone row has a date and nothing is overdue, even though a
  // soft-opening date is set.
  p.founder.targetOpeningDate.reset();
  p.opening.softOpeningDate = u"2026-11-20"_s;
  OpeningPage& page = openPage(p, u"/opening"_s);
  OverviewTab* overview = page.overview();
  EXPECT_TRUE(overview->prompt()->isVisible());
  EXPECT_FALSE(overview->timelineChart()->isVisible());
  // The seven milestone rows are indexes 0 to 6. Row 5 shows the soft opening and row 6 the grand
  // opening, as the dates below confirm.
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(overview->milestoneList()->rowTexts(i).at(1), u"Chưa có ngày"_s);
  EXPECT_FALSE(overview->nextTasks().first()->isOverdue());

  // Setting the date through the date edit stores it as an ISO string and swaps the prompt for the
  // timeline chart.
  overview->grandOpeningDate()->dateEdit()->setDate(QDate(2026, 12, 1));
  settle();
  EXPECT_EQ(current().founder.targetOpeningDate, u"2026-12-01"_s);
  EXPECT_FALSE(overview->prompt()->isVisible());
  EXPECT_TRUE(overview->timelineChart()->isVisible());
  EXPECT_EQ(overview->milestoneList()->rowTexts(5).at(1), u"20/11/2026"_s);
  EXPECT_EQ(overview->milestoneList()->rowTexts(6).at(1), u"01/12/2026"_s);
  // The first next task is an overdue T−90 task, in id order.
  EXPECT_EQ(overview->nextTasks().first()->title()->text(),
            u"Chốt bản mô tả concept và phong cách"_s);
  EXPECT_TRUE(overview->nextTasks().first()->isOverdue());

  // Once the soft-opening date is cleared, row 5 falls back to a date derived from the grand
  // opening: 01/12/2026 minus three days gives 28/11/2026.
  QTest::mouseClick(overview->softOpeningDate()->clearButton(), Qt::LeftButton);
  settle();
  EXPECT_FALSE(current().opening.softOpeningDate.has_value());
  EXPECT_EQ(overview->milestoneList()->rowTexts(5).at(1), u"28/11/2026"_s);
  // The soft-opening tab shows the same date field value.
  EXPECT_FALSE(page.softOpening()->softOpeningDate()->value().has_value());
  renderBoth(u"/opening"_s, u"opening-overview-dated"_s, 2400);
}

TEST_F(OpeningScreenTest, TheSoftOpeningLogFillsTheGrandOpeningGate) {
  OpeningPage& page = openPage(planned(), u"/opening?muc=khai-truong-thu"_s);
  SoftOpeningTab* log = page.softOpening();
  OpeningGateCard* gate = page.overview()->gateCard(u"GRAND_OPENING"_s);
  // The grand-opening gate counts the soft-opening log entries that are filled in.
  EXPECT_EQ(gate->count()->text(), u"0/7"_s);

  // 250 is outside 0 to 240, so an error shows and nothing is stored. The later "12,5" uses a
  // comma decimal and is stored as 12.5.
  enter(log->orderErrors()->lineEdit(), u"3"_s);
  enter(log->ticketTime()->lineEdit(), u"250"_s);
  EXPECT_EQ(log->ticketTime()->errorText(), u"Nhập số từ 0 đến 240."_s);
  EXPECT_FALSE(current().opening.softOpeningLog.ticketTimeMinutes.has_value());
  enter(log->ticketTime()->lineEdit(), u"12,5"_s);
  // Unlike ticket time, the fractional "1,5" gives an error for stockouts, and stockouts stays
  // unset.
  enter(log->stockouts()->lineEdit(), u"1,5"_s);
  EXPECT_FALSE(log->stockouts()->errorText().isEmpty());
  // The note is typed straight into its editor, so focus is moved to another field to make the
  // note commit before settle.
  log->staffIssues()->editor()->setFocus();
  typeText(log->staffIssues()->editor(), u"Thiếu người ca tối"_s);
  log->orderErrors()->lineEdit()->setFocus();
  settle();

  const SoftOpeningLog& stored = current().opening.softOpeningLog;
  EXPECT_EQ(stored.orderErrors, 3);
  EXPECT_EQ(stored.ticketTimeMinutes, 12.5);
  EXPECT_FALSE(stored.stockouts.has_value());
  EXPECT_EQ(stored.staffIssues, u"Thiếu người ca tối"_s);
  // Three entries are filled (order errors, ticket time and staff issues), which gives 3/7. The
  // refused stockouts value adds nothing.
  EXPECT_EQ(gate->count()->text(), u"3/7"_s);
  renderBoth(u"/opening?muc=khai-truong-thu"_s, u"opening-soft"_s, 1400);
}

TEST_F(OpeningScreenTest, WeeksAddedOutOfOrderAreListedByStartWithTheirRatios) {
  Project p = planned();
  p.opening.openedAt = u"2026-12-01"_s;
  // Opening on 2026-12-01 counts as day 1, so 2026-12-15 is day 15, which falls in the second
  // phase, row 1.
  OpeningPage& page = openPage(p, u"/opening?muc=90-ngay"_s, hanoiNoon(2026, 12, 15));
  NinetyDaysCard* ninety = page.ninetyDays();
  EXPECT_EQ(ninety->dayLine()->text(), u"Ngày 15/90"_s);
  EXPECT_EQ(ninety->phaseBadge()->text(), u"Ổn định"_s);
  EXPECT_TRUE(ninety->phaseRow(1)->property("current").toBool());
  EXPECT_FALSE(ninety->phaseRow(0)->property("current").toBool());
  EXPECT_FALSE(ninety->completed()->isVisible());

  WeeklyLedger* ledger = page.weeklyLedger();
  // The add button needs a chosen week start, and each successful add clears the date field.
  EXPECT_FALSE(ledger->addButton()->isEnabled());
  // The weeks are added newest first, yet weekOrder lists them by start date.
  for (const QDate& start : {QDate(2026, 12, 15), QDate(2026, 12, 8)}) {
    ledger->newWeekDate()->dateEdit()->setDate(start);
    ASSERT_TRUE(ledger->addButton()->isEnabled());
    QTest::mouseClick(ledger->addButton(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(ledger->newWeekDate()->value().has_value());
  }
  EXPECT_EQ(ledger->weekOrder(), (std::vector<QString>{u"2026-12-08"_s, u"2026-12-15"_s}));

  WeekSection* week = ledger->week(u"2026-12-08"_s);
  ASSERT_NE(week, nullptr);
  // The header shows "Chưa biết" for missing sales and dashes for ratios that cannot be worked out
  // yet.
  EXPECT_FALSE(week->isExpanded());
  EXPECT_EQ(week->header()->text(),
            u"Tuần từ 08/12/2026 · doanh thu Chưa biết · giá vốn — · lương —"_s);
  week->setExpanded(true);
  // The fields are sales, orders, cost of goods, labour and waste, as the ratios show. 13 000 000
  // / 40 000 000 gives 32,5 %, and 9 990 000 / 40 000 000 gives 24,975 %, shown as 25 %. 40 000
  // 000 / 1000 gives 40 000 đ per order, and 600 000 / 40 000 000 gives 1,5 % waste.
  const QStringList figures = {u"40000000"_s, u"1000"_s, u"13000000"_s, u"9990000"_s, u"600000"_s};
  for (int i = 0; i < figures.size(); ++i)
    enter(week->field(i)->lineEdit(), figures[i]);
  EXPECT_EQ(week->header()->text(),
            u"Tuần từ 08/12/2026 · doanh thu 40.000.000 đ · giá vốn 32,5% · lương 25%"_s);
  EXPECT_EQ(week->ratioLine()->text(), u"Giá trị trung bình mỗi đơn: 40.000 đ · hao hụt 1,5%"_s);
  // Series 1 holds one point per listed week, in week order. The empty 15/12 week gives no value
  // rather than zero.
  ASSERT_EQ(ledger->chart()->series().at(1).values.size(), 2);
  EXPECT_EQ(ledger->chart()->series().at(1).values.at(0), 32.5);
  EXPECT_FALSE(ledger->chart()->series().at(1).values.at(1).has_value());

  // Adding a listed week again keeps its figures.
  ledger->newWeekDate()->dateEdit()->setDate(QDate(2026, 12, 8));
  QTest::mouseClick(ledger->addButton(), Qt::LeftButton);
  settle();
  ASSERT_EQ(current().opening.weeklyMetrics.size(), 2);
  EXPECT_EQ(current().opening.weeklyMetrics.first().salesVnd, 40000000);
  // Six more weeks of trading for the chart's picture.
  for (int i = 0; i < 6; ++i) {
    const QString start = QDate(2026, 12, 22).addDays(7 * i).toString(Qt::ISODate);
    // These weeks are edited directly in the document with addWeek and updateWeek rather than
    // through the form, and the ledger shows them too.
    edit(addWeek(start));
    edit(updateWeek(start, [i](WeeklyMetric& w) {
      w.salesVnd = 42000000 + 3000000 * i;
      w.orders = 1050 + 60 * i;
      w.cogsVnd = 14000000 + 600000 * i;
      w.laborVnd = 10000000;
      // Week i = 2 leaves waste unset, so that week has no waste value.
      w.wasteVnd = i == 2 ? std::optional<qint64>() : std::optional<qint64>(900000 - 80000 * i);
    }));
  }
  // Series 0 has 2 + 6 = 8 points, one per week.
  EXPECT_EQ(ledger->chart()->series().at(0).values.size(), 8);
  renderBoth(u"/opening?muc=90-ngay"_s, u"opening-90-days"_s, 1900);
}

TEST_F(OpeningScreenTest, TheNinetyDayLineFollowsTheCalendar) {
  // Each case pairs a moment with the day line expected then and whether the completed notice
  // shows.
  struct Case {
    QDateTime now;
    QString day;  // empty: no day line
    bool completed;
  };
  // The cases cover both ends of the window. The day before opening has no line, and 1 December is
  // day 1. 28 February 2027 is day 90, from 31 days of December, 31 of January and 28 of February.
  // 1 March shows only the completed notice.
  const QList<Case> cases = {{hanoiNoon(2026, 11, 30), {}, false},
                             {hanoiNoon(2026, 12, 1), u"Ngày 1/90"_s, false},
                             {hanoiNoon(2027, 2, 28), u"Ngày 90/90"_s, false},
                             {hanoiNoon(2027, 3, 1), {}, true}};
  Project p = planned();
  p.opening.openedAt = u"2026-12-01"_s;
  // The provider and project are set up once, and only the shell harness is rebuilt for each case.
  startHarness(p, cases[0].now);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now.toString(Qt::ISODate).toStdString());
    // A new window for each day: the screen reads today when it shows the project.
    harness_ = std::make_unique<ShellHarness>([this](ScreenRegistry& r, ScreenContext& ctx) {
      ctx.projects = provider_.get();
      registerOpeningScreens(r);
    });
    harness_->clock().set(c.now);
    harness_->open(u"/opening?muc=90-ngay"_s);
    NinetyDaysCard* card = qobject_cast<OpeningScreen*>(harness_->shell().currentScreen())
                               ->openingPage()
                               ->ninetyDays();
    // isVisibleTo(card) checks visibility relative to the card, whether or not the window itself
    // is shown.
    EXPECT_EQ(card->dayLine()->isVisibleTo(card), !c.day.isEmpty());
    if (!c.day.isEmpty()) {
      EXPECT_EQ(card->dayLine()->text(), c.day);
    }
    EXPECT_EQ(card->completed()->isVisibleTo(card), c.completed);
    bool highlighted = false;
    // Some phase row is highlighted exactly when there is a day line, and all four rows are
    // checked.
    for (int i = 0; i < 4; ++i)
      highlighted = highlighted || card->phaseRow(i)->property("current").toBool();
    EXPECT_EQ(highlighted, !c.day.isEmpty());
  }
}

TEST_F(OpeningScreenTest, CommandCenterThreeWeeksBeforeOpeningWithOverdueTasks) {
  Project p = planned();
  // Everything before T−30 is done; the seven T−30 tasks are late on 2026-11-10.
  for (const BuiltInTask& task : builtInTasks()) {
    const QString milestone = QString::fromUtf16(task.milestone);
    if (milestone == u"T_MINUS_90" || milestone == u"T_MINUS_60")
      p = setTaskStatus(QString::fromUtf16(task.id), u"DONE"_s, u"2026-11-01T00:00:00.000Z"_s)(p);
  }
  CommandCenterPage& page = openCenter(p, hanoiNoon(2026, 11, 10));
  // From 10 November to 1 December is 20 remaining days of November plus 1, which gives 21.
  EXPECT_EQ(page.countdown()->text(), u"Còn 21 ngày"_s);
  EXPECT_EQ(page.openingDateLine()->text(), u"Ngày khai trương dự kiến: 01/12/2026"_s);
  EXPECT_FALSE(page.undatedNotice()->isVisible());
  EXPECT_EQ(page.overdueCard()->count()->text(), u"7"_s);
  EXPECT_EQ(page.dueThisWeekCard()->count()->text(), u"8"_s);  // the T−14 tasks, due 17/11
  EXPECT_EQ(page.upNextCard()->rowCount(), 5);
  EXPECT_FALSE(page.overdueCard()->emptyText()->isVisible());

  WorkstreamToggle* legal = page.boardCard(u"LEGAL"_s);
  ASSERT_NE(legal, nullptr);
  // LEGAL has one of its five tasks done, and 1/5 gives the 20% in the bar's name. Three of its
  // tasks are late.
  EXPECT_EQ(legal->doneLine()->text(), u"1/5 việc xong"_s);
  EXPECT_TRUE(legal->overdueText()->isVisible());
  EXPECT_EQ(legal->overdueText()->text(), u" · 3 trễ"_s);
  EXPECT_EQ(legal->nextLine()->text(),
            u"Tiếp: Tìm hiểu yêu cầu phòng cháy chữa cháy cho quy mô quán"_s);
  EXPECT_EQ(legal->bar()->accessibleName(), u"Tiến độ Pháp lý, thủ tục: 20%"_s);

  // A card selects its workstream; pressing it again clears the selection.
  QTest::mouseClick(legal, Qt::LeftButton);
  EXPECT_EQ(page.selectedWorkstream(), u"LEGAL"_s);
  EXPECT_TRUE(page.selectedSection()->isVisible());
  EXPECT_EQ(page.selectedSection()->accessibleName(), u"Việc của mảng Pháp lý, thủ tục"_s);
  EXPECT_EQ(page.selectedTasks()->row(u"menu.costing"_s), nullptr);
  EXPECT_NE(page.selectedTasks()->row(u"legal.tax"_s), nullptr);
  EXPECT_EQ(page.selectedTasks()->workstreamField()->code(), u"LEGAL"_s);
  renderBoth(u"/studio/khai-truong"_s, u"command-center-3-weeks"_s, 3000);

  // Ticking a late task in its card takes it off the list.
  chooseStatus(page.overdueCard()->row(u"legal.tax"_s), u"DONE"_s);
  EXPECT_EQ(page.overdueCard()->count()->text(), u"6"_s);
  EXPECT_EQ(page.overdueCard()->row(u"legal.tax"_s), nullptr);
  EXPECT_EQ(legal->doneLine()->text(), u"2/5 việc xong"_s);

  QTest::mouseClick(legal, Qt::LeftButton);
  EXPECT_FALSE(page.selectedWorkstream().has_value());
  EXPECT_FALSE(page.selectedSection()->isVisible());

  // Gates with many open items show five and the rest as a count.
  OpeningGateCard* soft = page.gateCard(u"SOFT_OPENING"_s);
  ASSERT_NE(soft, nullptr);
  const int total = soft->count()->text().section(u'/', 1, 1).toInt();
  const int open = total - soft->count()->text().section(u'/', 0, 0).toInt();
  ASSERT_GT(open, 5);
  EXPECT_EQ(soft->itemLinks().size(), 5);
  EXPECT_EQ(soft->moreText()->text(), u"và %1 việc khác"_s.arg(open - 5));
}

TEST_F(OpeningScreenTest, CommandCenterOnOpeningDayAndWithoutADate) {
  // On opening day itself grand.ready is due today, so it counts as due this week and not as
  // overdue.
  CommandCenterPage& page = openCenter(planned(), hanoiNoon(2026, 12, 1));
  EXPECT_EQ(page.countdown()->text(), u"Hôm nay khai trương"_s);
  EXPECT_NE(page.dueThisWeekCard()->row(u"grand.ready"_s), nullptr);
  EXPECT_EQ(page.overdueCard()->row(u"grand.ready"_s), nullptr);
  renderBoth(u"/studio/khai-truong"_s, u"command-center-opening-day"_s, 3000);

  // Once the grand opening date is cleared directly, nothing is overdue or due this week, and the
  // notice counts 41 undated tasks. Up next still lists tasks in milestone order, including
  // design.concept-brief.
  edit(setGrandOpeningDate(std::nullopt));
  EXPECT_EQ(page.countdown()->text(), u"Chưa đặt ngày khai trương"_s);
  EXPECT_EQ(page.openingDateLine()->text(),
            u"Đặt ngày trong mục Khai trương để có hạn cho từng việc."_s);
  EXPECT_TRUE(page.undatedNotice()->isVisible());
  EXPECT_EQ(page.undatedNotice()->texts(),
            QStringList{u"41 việc chưa có hạn vì dự án chưa có ngày khai trương dự kiến. Danh "
                        u"sách “Việc tiếp theo” vẫn sắp theo thứ tự mốc."_s});
  EXPECT_EQ(page.overdueCard()->rowCount(), 0);
  EXPECT_TRUE(page.overdueCard()->emptyText()->isVisible());
  EXPECT_EQ(page.dueThisWeekCard()->rowCount(), 0);
  EXPECT_NE(page.upNextCard()->row(u"design.concept-brief"_s), nullptr);
}

}  // namespace

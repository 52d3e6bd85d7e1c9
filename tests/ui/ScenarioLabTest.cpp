#include "ProjectUiFixture.h"
#include "domain/finance/Scenarios.h"
#include "domain/project/Project.h"
#include "support/ScreenShots.h"
#include "ui/kit/FormError.h"
#include "ui/kit/Notice.h"
#include "ui/screens/finance/FinancePage.h"
#include "ui/screens/finance/FinanceScreen.h"
#include "ui/screens/finance/FinanceScreens.h"
#include "ui/screens/finance/ScenarioTab.h"
#include "ui/screens/lab/LabResultsCard.h"
#include "ui/screens/lab/LabTable.h"
#include "ui/screens/lab/ProfitGridCard.h"
#include "ui/screens/lab/ScenarioControls.h"
#include "ui/screens/lab/ScenarioLabPage.h"
#include "ui/screens/lab/ScenarioLabScreen.h"
#include "ui/screens/lab/ScenarioLabScreens.h"
#include "ui/screens/lab/SensitivityCard.h"
#include "ui/screens/lab/TornadoChart.h"
#include "ui/shell/Shell.h"

#include <QPushButton>
#include <QSlider>
#include <QTableView>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

const QString kLab = u"/studio/tai-chinh"_s;

QStringList headings(const LabTableModel* model) {
  QStringList out;
  for (const LabTableModel::Row& row : model->rows())
    out.append(row.heading);
  return out;
}

QStringList columnHeadings(const LabTableModel* model) {
  QStringList out;
  for (int c = 0; c < model->columnCount(); ++c)
    out.append(model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
  return out;
}

class ScenarioLabTest : public ProjectUiFixture {
 protected:
  // Per order: ticket 45.000 after 10% promotion 40.500, contribution 22.462; 100 orders a day on
  // 30 days; rent 25.000.000 and payroll 30.000.000 a month: operating profit 12.386.000.
  static Json cafeDocument() {
    Json doc = document(u"p1"_s, u"Quán Gió"_s);
    doc["finance"] = Json{{"ordersPerDay", 100},
                          {"operatingDaysPerMonth", 30},
                          {"averageTicketVnd", 45000},
                          {"promotionPercent", 10},
                          {"salesTaxPercent", 1.5},
                          {"deliverySharePercent", 20},
                          {"deliveryCommissionPercent", 25},
                          {"paymentFeePercent", 1},
                          {"cogsPerOrderVnd", 12000},
                          {"packagingPerOrderVnd", 3000},
                          {"fixedCosts", Json::array({Json{{"id", "rent"},
                                                           {"category", "RENT"},
                                                           {"label", "Tiền thuê mặt bằng"},
                                                           {"amountVnd", 25000000}},
                                                      Json{{"id", "staff"},
                                                           {"category", "PAYROLL"},
                                                           {"label", "Lương nhân viên"},
                                                           {"amountVnd", 30000000}}})}};
    return doc;
  }

  ScenarioLabPage& open(const Json& doc) {
    startWith(doc);
    harness_ = hostScreen(
        kLab, [](ScreenContext& c, const RouteMatch&) { return new ScenarioLabScreen(c); });
    auto* screen = qobject_cast<ScenarioLabScreen*>(harness_->shell().currentScreen());
    EXPECT_NE(screen, nullptr);
    EXPECT_NE(screen->labPage(), nullptr);
    return *screen->labPage();
  }

  static QStringList pressedPresets(const ScenarioControls* controls) {
    QStringList out;
    for (const ScenarioPreset& preset : scenarioPresets()) {
      if (controls->presetButton(preset.id)->isChecked()) out.append(preset.id);
    }
    return out;
  }

  std::unique_ptr<ShellHarness> harness_;
};

TEST_F(ScenarioLabTest, PresetAndKeyboardSliderRecomputeEverything) {
  ScenarioLabPage& page = open(cafeDocument());
  ScenarioControls* controls = page.controls();
  // The set starts empty: the base preset is the one pressed.
  EXPECT_EQ(pressedPresets(controls), QStringList{u"BASE"_s});
  EXPECT_EQ(controls->descriptionText(), u"Đang áp dụng: Giữ nguyên giả định gốc"_s);
  EXPECT_FALSE(page.warning()->isVisibleTo(&page));
  EXPECT_EQ(
      page.results()->lineTexts(),
      (QStringList{u"Doanh thu: 121.500.000 đ"_s, u"Lãi góp sau chi phí biến đổi: 67.386.000 đ"_s,
                   u"Chi phí cố định: 55.000.000 đ"_s, u"Lợi nhuận vận hành: 12.386.000 đ"_s,
                   u"So với giả định gốc: 0 đ"_s, u"Số đơn hòa vốn mỗi ngày: 82 đơn"_s}));

  // "Xấu": 70 orders a day, 2.100 a month: 47.170.200 left before 55.000.000 of fixed costs.
  QTest::mouseClick(controls->presetButton(u"BAD"_s), Qt::LeftButton);
  EXPECT_EQ(pressedPresets(controls), QStringList{u"BAD"_s});
  EXPECT_EQ(controls->slider(ScenarioKey::OrdersPerDay)->value(), -30);
  EXPECT_EQ(controls->sliderValueText(ScenarioKey::OrdersPerDay), u"-30%"_s);
  EXPECT_EQ(controls->descriptionText(), u"Đang áp dụng: Số đơn mỗi ngày -30%"_s);
  EXPECT_TRUE(page.results()->lineTexts().contains(u"Lợi nhuận vận hành: -7.829.800 đ"_s));
  EXPECT_TRUE(page.results()->lineTexts().contains(u"So với giả định gốc: -20.215.800 đ"_s));

  // Two steps right on the rent slider: +10%, rent 27.500.000; no preset matches any more.
  QSlider* rent = controls->slider(ScenarioKey::Rent);
  rent->setFocus();
  QTest::keyClick(rent, Qt::Key_Right);
  QTest::keyClick(rent, Qt::Key_Right);
  EXPECT_EQ(controls->sliderValueText(ScenarioKey::Rent), u"+10%"_s);
  EXPECT_TRUE(pressedPresets(controls).isEmpty());
  EXPECT_EQ(controls->descriptionText(), u"Đang áp dụng: Số đơn mỗi ngày -30%, Tiền thuê +10%"_s);
  EXPECT_TRUE(page.results()->lineTexts().contains(u"Lợi nhuận vận hành: -10.329.800 đ"_s));

  // The table follows the set: the step-0 column is the set itself, highlighted and negative;
  // each cell names its own set.
  const LabTableModel* table = page.sensitivity()->model();
  EXPECT_EQ(columnHeadings(table), (QStringList{u"Yếu tố"_s, u"-30%"_s, u"-20%"_s, u"-10%"_s,
                                                u"Kịch bản"_s, u"+10%"_s, u"+20%"_s, u"+30%"_s}));
  ASSERT_EQ(table->rowCount(), 5);
  for (const LabTableModel::Row& row : table->rows()) {
    ASSERT_EQ(row.cells.size(), 7);
    EXPECT_EQ(row.cells[3].text, u"-10.329.800"_s) << row.heading.toStdString();
    EXPECT_TRUE(row.cells[3].highlighted);
    EXPECT_TRUE(row.cells[3].negative);
    EXPECT_FALSE(row.cells[2].highlighted);
  }
  const int rentRow = int(headings(table).indexOf(u"Tiền thuê"_s));
  ASSERT_GE(rentRow, 0);
  const QModelIndex cell = table->index(rentRow, 1);  // rent -30 points: -20%
  EXPECT_EQ(table->data(cell, Qt::ToolTipRole).toString(),
            u"Số đơn mỗi ngày -30%, Tiền thuê -20%"_s);
}

TEST_F(ScenarioLabTest, TablesSortByRangeAndCountStepsFromTheCurrentSet) {
  ScenarioLabPage& page = open(cafeDocument());
  // The ticket moves profit most, rent least.
  EXPECT_EQ(
      headings(page.sensitivity()->model()),
      (QStringList{u"Giá trị trung bình mỗi đơn"_s, u"Số đơn mỗi ngày"_s,
                   u"Giá vốn nguyên liệu và bao bì"_s, u"Lương nhân viên"_s, u"Tiền thuê"_s}));
  // With "Tốt" (+20 orders) the orders row's -20 step is the unchanged set.
  QTest::mouseClick(page.controls()->presetButton(u"GOOD"_s), Qt::LeftButton);
  const LabTableModel* table = page.sensitivity()->model();
  const int orders = int(headings(table).indexOf(u"Số đơn mỗi ngày"_s));
  ASSERT_GE(orders, 0);
  EXPECT_EQ(table->rows()[orders].cells[1].text, u"12.386.000"_s);
  EXPECT_EQ(table->rows()[orders].cells[1].tooltip, u"Giữ nguyên giả định gốc"_s);

  const LabTableModel* grid = page.grid()->model();
  EXPECT_EQ(columnHeadings(grid), (QStringList{u"Số đơn \\ Giá trị đơn"_s, u"-20%"_s, u"-10%"_s,
                                               u"Kịch bản"_s, u"+10%"_s, u"+20%"_s}));
  EXPECT_EQ(headings(grid),
            (QStringList{u"-20%"_s, u"-10%"_s, u"Kịch bản"_s, u"+10%"_s, u"+20%"_s}));
  // Only the centre is highlighted; it is the current set's profit (120 orders a day).
  int highlighted = 0;
  for (const LabTableModel::Row& row : grid->rows()) {
    for (const LabTableModel::Cell& c : row.cells)
      highlighted += c.highlighted ? 1 : 0;
  }
  EXPECT_EQ(highlighted, 1);
  EXPECT_TRUE(grid->rows()[2].cells[2].highlighted);
  EXPECT_EQ(grid->rows()[2].cells[2].text, u"25.863.200"_s);
  EXPECT_EQ(grid->rows()[0].cells[4].tooltip,
            u"Giá trị trung bình mỗi đơn +20%"_s);  // +20 and -20 orders cancel out

  harness_->render(kLab, u"lab-preset-1360"_s, QSize(1360, 2100));
  harness_->render(kLab, u"lab-preset-960"_s, QSize(960, 2600));
}

TEST_F(ScenarioLabTest, SavingStoresACopyAndTheNextChangeHidesTheMessage) {
  ScenarioLabPage& page = open(cafeDocument());
  ScenarioControls* controls = page.controls();
  QSlider* ticket = controls->slider(ScenarioKey::AverageTicket);
  ticket->setFocus();
  QTest::keyClick(ticket, Qt::Key_Left);
  QTest::mouseClick(controls->saveButton(), Qt::LeftButton);
  settle();
  ScenarioChanges expected;
  expected.averageTicketPercent = -5;
  EXPECT_EQ(current().finance.customScenario, std::optional(expected));
  EXPECT_TRUE(controls->savedMessage()->isVisibleTo(&page));
  EXPECT_EQ(controls->savedMessage()->text(),
            u"Đã lưu. Kịch bản này cũng hiện trong mục Tài chính."_s);
  // The saved version arriving again keeps the message; the next move hides it.
  EXPECT_EQ(page.changes(), expected);
  QTest::keyClick(ticket, Qt::Key_Left);
  EXPECT_FALSE(controls->savedMessage()->isVisibleTo(&page));
  EXPECT_EQ(current().finance.customScenario, std::optional(expected));

  // "Cơ sở" then save: no custom scenario at all.
  QTest::mouseClick(controls->presetButton(u"BASE"_s), Qt::LeftButton);
  QTest::mouseClick(controls->saveButton(), Qt::LeftButton);
  settle();
  EXPECT_EQ(current().finance.customScenario, std::nullopt);
  EXPECT_TRUE(controls->savedMessage()->isVisibleTo(&page));
}

TEST_F(ScenarioLabTest, ASavedSetIsTheCustomRowOfTheFinancePage) {
  startWith(cafeDocument());
  harness_ = std::make_unique<ShellHarness>([this](ScreenRegistry& r, ScreenContext& c) {
    c.projects = provider_.get();
    registerScenarioLabScreens(r);
    registerFinanceScreens(r);
  });
  const auto saveFromLab = [this](const QString& preset) {
    harness_->open(kLab);
    auto* lab = qobject_cast<ScenarioLabScreen*>(harness_->shell().currentScreen());
    ASSERT_NE(lab, nullptr);
    ScenarioControls* controls = lab->labPage()->controls();
    QTest::mouseClick(controls->presetButton(preset), Qt::LeftButton);
    QTest::mouseClick(controls->saveButton(), Qt::LeftButton);
    settle();
  };
  const auto scenarioTab = [this]() -> ScenarioTab* {
    harness_->open(u"/finance?muc=kich-ban"_s);
    auto* finance = qobject_cast<FinanceScreen*>(harness_->shell().currentScreen());
    return finance != nullptr && finance->financePage() != nullptr
               ? finance->financePage()->scenarios()
               : nullptr;
  };

  saveFromLab(u"BAD"_s);
  ScenarioTab* tab = scenarioTab();
  ASSERT_NE(tab, nullptr);
  ASSERT_EQ(tab->rowCount(), 5);
  EXPECT_EQ(tab->cell(4, 0)->text(), u"Tự đặt"_s);
  EXPECT_EQ(tab->cell(4, 1)->text(), u"Số đơn -30%"_s);
  EXPECT_EQ(tab->cell(4, 2)->text(), tab->cell(2, 2)->text());  // the same as "Xấu"

  saveFromLab(u"BASE"_s);  // an empty set stores none: the row goes
  tab = scenarioTab();
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->rowCount(), 4);
}

TEST_F(ScenarioLabTest, AFailedSaveKeepsTheStoredScenarioAndShowsNoSavedMessage) {
  ScenarioLabPage& page = open(cafeDocument());
  ScenarioControls* controls = page.controls();
  db_->execute(u"DROP TABLE projects"_s, {});
  QTest::mouseClick(controls->presetButton(u"VERY_BAD"_s), Qt::LeftButton);
  QTest::mouseClick(controls->saveButton(), Qt::LeftButton);
  settle();
  EXPECT_EQ(current().finance.customScenario, std::nullopt);
  EXPECT_FALSE(controls->savedMessage()->isVisibleTo(&page));
  EXPECT_TRUE(controls->saveError()->isVisibleTo(&page));
  EXPECT_FALSE(controls->saveError()->text().isEmpty());
  // The next change clears the failure too.
  QTest::mouseClick(controls->presetButton(u"BASE"_s), Qt::LeftButton);
  EXPECT_FALSE(controls->saveError()->isVisibleTo(&page));
}

TEST_F(ScenarioLabTest, AnotherProjectStartsFromAnEmptySet) {
  ScenarioLabPage& page = open(cafeDocument());
  QTest::mouseClick(page.controls()->presetButton(u"BAD"_s), Qt::LeftButton);
  provider_->createProject(document(u"p2"_s, u"Quán Mây"_s));
  settle();
  EXPECT_EQ(page.changes(), ScenarioChanges{});
  EXPECT_EQ(pressedPresets(page.controls()), QStringList{u"BASE"_s});
  EXPECT_EQ(page.controls()->sliderValueText(ScenarioKey::OrdersPerDay), u"0%"_s);
  EXPECT_TRUE(page.warning()->isVisibleTo(&page));
}

TEST_F(ScenarioLabTest, IncompleteFinanceWarnsAndLeavesCellsUnknown) {
  ScenarioLabPage& page = open(document(u"p1"_s, u"Quán Gió"_s));
  EXPECT_TRUE(page.warning()->isVisibleTo(&page));
  EXPECT_TRUE(page.warning()->texts().contains(u"Chưa đủ số liệu để tính lợi nhuận tháng:"_s));
  EXPECT_FALSE(page.warningList()->text().isEmpty());
  auto* link = page.warning()->findChild<QPushButton*>();
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->text(), u"Bổ sung trong mục Tài chính"_s);
  EXPECT_EQ(page.results()->lineTexts(),
            (QStringList{u"Doanh thu: Chưa biết"_s, u"Lãi góp sau chi phí biến đổi: Chưa biết"_s,
                         u"Chi phí cố định: Chưa biết"_s, u"Lợi nhuận vận hành: Chưa biết"_s,
                         u"Số đơn hòa vốn mỗi ngày: Chưa biết"_s}));
  for (const LabTableModel* model : {page.sensitivity()->model(), page.grid()->model()}) {
    for (const LabTableModel::Row& row : model->rows()) {
      for (const LabTableModel::Cell& cell : row.cells)
        EXPECT_EQ(cell.text, u"—"_s);
    }
  }
  EXPECT_TRUE(page.sensitivity()->chart()->barRect(0).isEmpty());
  harness_->render(kLab, u"lab-empty-1360"_s, QSize(1360, 2100));
  harness_->render(kLab, u"lab-empty-960"_s, QSize(960, 2600));

  QTest::mouseClick(link, Qt::LeftButton);
  EXPECT_EQ(harness_->navigator().current().path, u"/finance"_s);
}

TEST_F(ScenarioLabTest, WithoutAProjectItAsksForOne) {
  provider_->start();
  settle();
  harness_ = hostScreen(
      kLab, [](ScreenContext& c, const RouteMatch&) { return new ScenarioLabScreen(c); });
  EXPECT_TRUE(visibleLabelTexts(harness_->shell().currentScreen())
                  .contains(u"Hãy tạo hoặc mở một dự án trước."_s));
}

}  // namespace

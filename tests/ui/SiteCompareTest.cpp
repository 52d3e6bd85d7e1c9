#include "ProjectUiFixture.h"

#include "domain/format/Display.h"
#include "domain/project/ProjectJson.h"
#include "domain/sites/SiteComparison.h"
#include "ui/kit/Badge.h"
#include "ui/kit/TextLink.h"
#include "ui/screens/sites/SiteCompareScreen.h"
#include "ui/screens/sites/SiteToolScreens.h"
#include "ui/shell/Shell.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

class SiteCompareTest : public ProjectUiFixture {
 protected:
  void open(int sites) {
    Project p = parseProject(document(u"p1"_s, u"Quán Gió"_s));
    for (int i = 1; i <= sites; ++i) {
      Site site;
      site.id = u"s"_s + QString::number(i);
      site.name = u"Mặt bằng "_s + QString::number(i);
      p.sites.append(site);
    }
    if (sites > 0) {
      p.sites[0].rentVnd = 15000000;
      p.sites[0].floorAreaM2 = 60;
      p.sites[0].fieldProvenance.append({u"rentVnd"_s, u"VERIFIED"_s});
      p.activeSiteId = u"s2"_s;
    }
    provider_->start();
    settle();
    provider_->createProject(p);
    settle();
    harness_ = std::make_unique<ShellHarness>([this](ScreenRegistry& r, ScreenContext& c) {
      c.projects = provider_.get();
      registerSiteToolScreens(r);
    });
    harness_->open(u"/site/so-sanh"_s);
  }

  SiteCompareScreen* screen() const {
    return qobject_cast<SiteCompareScreen*>(harness_->shell().currentScreen());
  }
  QCheckBox* box(int site) const { return screen()->checkBoxes().at(site - 1); }
  void click(int site) { QTest::mouseClick(box(site), Qt::LeftButton); }
  QStringList enabledBoxes() const {
    QStringList out;
    for (QCheckBox* b : screen()->checkBoxes())
      out.append(b->isEnabled() ? u"on"_s : u"off"_s);
    return out;
  }
  // The texts in one table cell (row 0 holds the headers, column 0 the row labels).
  QStringList cell(int row, int column) const {
    auto* grid = screen()->table()->findChild<QGridLayout*>();
    QLayoutItem* item = grid->itemAtPosition(row, column);
    if (item == nullptr) return {};
    if (auto* label = qobject_cast<QLabel*>(item->widget())) return {label->text()};
    return visibleLabelTexts(item->widget());
  }

  std::unique_ptr<ShellHarness> harness_;
};

TEST_F(SiteCompareTest, FourOfFiveAreComparedInListOrderWhateverTheOrderOfChoosing) {
  open(5);
  ASSERT_NE(screen(), nullptr);
  EXPECT_EQ(screen()->columns(), (QStringList{u"s1"_s, u"s2"_s, u"s3"_s, u"s4"_s}));
  EXPECT_EQ(enabledBoxes(), (QStringList{u"on"_s, u"on"_s, u"on"_s, u"on"_s, u"off"_s}));
  click(5);  // a fifth is refused
  EXPECT_FALSE(box(5)->isChecked());

  click(2);
  click(4);
  EXPECT_EQ(screen()->columns(), (QStringList{u"s1"_s, u"s3"_s}));
  EXPECT_TRUE(box(5)->isEnabled());
  click(4);
  click(2);
  EXPECT_EQ(screen()->columns(), (QStringList{u"s1"_s, u"s2"_s, u"s3"_s, u"s4"_s}));
  EXPECT_FALSE(box(5)->isEnabled());
  for (const int width : {1360, 960}) {
    EXPECT_TRUE(QFile::exists(harness_->render(
        u"/site/so-sanh"_s, u"site-compare-"_s + QString::number(width), QSize(width, 1300))));
  }
}

TEST_F(SiteCompareTest, TheTableShowsEachRowTaggedAndUnknownsAsUnknown) {
  open(2);
  ASSERT_NE(screen()->table(), nullptr);
  EXPECT_EQ(screen()->table()->accessibleName(), u"So sánh mặt bằng"_s);
  // Column headers: the name linking to the site's page, and the active site's badge.
  auto* grid = screen()->table()->findChild<QGridLayout*>();
  auto* first = grid->itemAtPosition(0, 1)->widget()->findChild<TextLink*>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->linkText(), u"Mặt bằng 1"_s);
  EXPECT_EQ(first->target(), u"/site/s1"_s);
  EXPECT_EQ(cell(0, 1).size(), 1);
  EXPECT_EQ(cell(0, 2).last(), u"Đang chọn"_s);
  const QList<CodeEntry>& rows = comparisonRows().entries();
  for (int r = 0; r < rows.size(); ++r)
    EXPECT_EQ(cell(r + 1, 0), QStringList{rows[r].label}) << r;

  EXPECT_EQ(cell(1, 1), (QStringList{formatVnd(15000000), provenances().label(u"VERIFIED"_s)}));
  // No sessions: the traffic rows are unknown, muted and untagged.
  const int weekday = int(comparisonRows().indexOf(u"weekdayPedestrians")) + 1;
  EXPECT_EQ(cell(weekday, 1), QStringList{u"Chưa biết"_s});
  auto* unknown = grid->itemAtPosition(weekday, 1)->widget()->findChild<QLabel*>();
  EXPECT_EQ(unknown->property("brmRole").toString(), u"muted"_s);
  // A new site's only risk is the unchecked ownership; its message is the cell's hover text.
  const int risks = int(comparisonRows().indexOf(u"risks")) + 1;
  EXPECT_EQ(cell(risks, 2), QStringList{u"1"_s});
  EXPECT_EQ(grid->itemAtPosition(risks, 2)->widget()->toolTip(),
            u"Chưa xem giấy tờ chứng minh người cho thuê có quyền cho thuê."_s);
}

TEST_F(SiteCompareTest, NothingChosenOrNoSitesSaySo) {
  open(2);
  click(1);
  click(2);
  EXPECT_EQ(screen()->table(), nullptr);
  EXPECT_TRUE(screen()->findChild<QLabel*>(u"nothingChosen"_s)->isVisibleTo(screen()));

  provider_->updateProject([](const Project& p) {
    Project next = p;
    next.sites.clear();
    next.activeSiteId.reset();
    return next;
  });
  settle();
  EXPECT_TRUE(screen()->findChild<QWidget*>(u"noSitesToCompare"_s)->isVisibleTo(screen()));
  EXPECT_EQ(visibleLabelTexts(screen()->findChild<QWidget*>(u"noSitesToCompare"_s)),
            (QStringList{u"So sánh mặt bằng"_s, u"Thêm ít nhất một mặt bằng để so sánh."_s}));
}

}  // namespace

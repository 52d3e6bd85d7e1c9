#include "ProjectUiFixture.h"
#include "domain/FinanceTestSupport.h"

#include "domain/project/ProjectJson.h"
#include "support/ScriptedMessages.h"
#include "ui/kit/Badge.h"
#include "ui/kit/ChoiceButtons.h"
#include "ui/kit/ChoiceField.h"
#include "ui/kit/FormError.h"
#include "ui/kit/InputField.h"
#include "ui/kit/LinkButton.h"
#include "ui/kit/NumberField.h"
#include "ui/kit/ProgressBar.h"
#include "ui/kit/TabStrip.h"
#include "ui/kit/TextField.h"
#include "ui/kit/TextLink.h"
#include "ui/screens/project/ProjectPageScreen.h"
#include "ui/screens/project/ProjectScreens.h"
#include "ui/screens/project/ProjectSiteCards.h"
#include "ui/screens/sites/CompetitorRow.h"
#include "ui/screens/sites/InspectionBlock.h"
#include "ui/screens/sites/SiteCard.h"
#include "ui/screens/sites/SiteCompetitorsTab.h"
#include "ui/screens/sites/SiteDetailPage.h"
#include "ui/screens/sites/SiteDetailScreen.h"
#include "ui/screens/sites/SiteEvidenceTab.h"
#include "ui/screens/sites/SiteInspectionTab.h"
#include "ui/screens/sites/SiteListPage.h"
#include "ui/screens/sites/SiteListScreen.h"
#include "ui/screens/sites/SiteOverviewTab.h"
#include "ui/screens/sites/SourcedNumberField.h"
#include "ui/sections/SectionPage.h"
#include "ui/shell/Shell.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

Site site(const QString& id, const QString& name) {
  Site s;
  s.id = id;
  s.name = name;
  return s;
}

class SitePagesTest : public ProjectUiFixture {
 protected:
  Project blank() const { return parseProject(document(u"p1"_s, u"Quán Gió"_s)); }

  // Three sites, the first active: one fully described, one with a risk of its own, one bare.
  Project threeSites() const {
    Project p = blank();
    Site kimMa = site(u"s1"_s, u"Nhà phố Kim Mã"_s);
    kimMa.address = u"120 Kim Mã"_s;
    kimMa.area = u"Ba Đình"_s;
    kimMa.rentVnd = 28000000;
    kimMa.depositVnd = 84000000;
    kimMa.floorAreaM2 = 90;
    kimMa.usableAreaM2 = 72.5;
    kimMa.frontageM = 5;
    kimMa.floors = 3;
    kimMa.estimatedSeats = 40;
    kimMa.parkingCapacity = 25;
    kimMa.fieldProvenance = {{u"rentVnd"_s, u"VERIFIED"_s}, {u"usableAreaM2"_s, u"ESTIMATE"_s}};
    kimMa.lease.ownershipVerified = true;
    kimMa.lease.termMonths = 36;
    kimMa.lease.escalationPercentPerYear = 5;
    kimMa.inspection = {{u"ELECTRICITY"_s, {u"OK"_s, u"3 pha"_s}}};
    Competitor moc;
    moc.id = u"c1"_s;
    moc.name = u"Cà Phê Mộc"_s;
    moc.type = u"TRADITIONAL"_s;
    moc.distanceM = 120;
    moc.priceNote = u"25–35k"_s;
    kimMa.competitors = {moc};
    Site tayHo = site(u"s2"_s, u"Góc Tây Hồ"_s);
    tayHo.area = u"Tây Hồ"_s;
    tayHo.rentVnd = 12000000;
    tayHo.floorAreaM2 = 60;
    tayHo.lease.renovationAllowed = false;
    p.sites = {kimMa, tayHo, site(u"s3"_s, u"Ngõ Huế"_s)};
    p.activeSiteId = u"s1"_s;
    return p;
  }

  void load(const Project& project, const QString& address) {
    startWith(project);
    harness_ = std::make_unique<ShellHarness>([this](ScreenRegistry& r, ScreenContext& c) {
      c.projects = provider_.get();
      r.add(paths::str(routes::kSites),
            [](ScreenContext& context, const RouteMatch&) { return new SiteListScreen(context); });
      r.add(paths::str(routes::kSiteDetail), [this](ScreenContext& context, const RouteMatch& m) {
        return new SiteDetailScreen(context, m.param(u"siteId"_s), &messages_);
      });
      registerProjectScreens(r);
    });
    open(address);
  }

  void open(const QString& address) {
    harness_->open(address);
    settle();
  }

  SiteListPage& list() {
    auto* screen = qobject_cast<SiteListScreen*>(harness_->shell().currentScreen());
    EXPECT_NE(screen, nullptr);
    return *screen->listPage();
  }

  SiteDetailPage& detail() {
    auto* screen = qobject_cast<SiteDetailScreen*>(harness_->shell().currentScreen());
    EXPECT_NE(screen, nullptr);
    return *screen->detailPage();
  }

  // Types into an entry and leaves it with Tab, as a user does, then lets the save land.
  void enter(QWidget* editor, const QString& text) {
    typeInto(editor, text);
    QTest::keyClick(editor, Qt::Key_Tab);
    settle();
  }

  // Moves a choice list to an entry with the arrow keys, as a keyboard user does (no popup, so
  // the window keeps its focus for the fields typed into next).
  void choose(QComboBox* box, int index) {
    ASSERT_GE(index, 0);
    box->setFocus();
    while (box->currentIndex() != index)
      QTest::keyClick(box, box->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    settle();
  }

  void click(QAbstractButton* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
  }

  QString path() { return harness_->navigator().current().path; }

  const Site& stored(qsizetype index = 0) const { return current().sites.at(index); }

  void renderBoth(const QString& address, const QString& name, int height) {
    for (const QSize size : {QSize(1360, height), QSize(960, height + 500)}) {
      harness_->window().resize(size);
      for (int turn = 0; turn < 8; ++turn)
        QCoreApplication::processEvents();
      harness_->render(address, name + u"-"_s + QString::number(size.width()), size);
    }
  }

  brelmora::testing::ScriptedMessages messages_;
  std::unique_ptr<ShellHarness> harness_;
};

TEST_F(SitePagesTest, ASiteAddedFromTheListOpensAndBecomesActive) {
  load(blank(), u"/site"_s);
  auto* section = harness_->shell().currentScreen()->findChild<SectionPage*>();
  ASSERT_NE(section, nullptr);
  EXPECT_EQ(section->spec().title, u"Mặt bằng"_s);
  EXPECT_EQ(section->spec().toolPrefixes, QStringList{u"site."_s});
  EXPECT_EQ(section->spec().lessonModules,
            (QStringList{u"site-selection"_s, u"site-inspection-lease"_s, u"hanoi-zones"_s}));
  SiteListPage& page = list();
  EXPECT_TRUE(page.emptyLabel()->isVisible());
  EXPECT_FALSE(page.countLabel()->isVisible());
  EXPECT_NE(page.mapSlot(), nullptr);
  EXPECT_EQ(page.mapSlot()->objectName(), u"siteMapSlot"_s);

  QLineEdit* name = page.nameInput()->lineEdit();
  EXPECT_FALSE(page.addButton()->isEnabled());
  typeInto(name, u"   "_s);
  EXPECT_FALSE(page.addButton()->isEnabled());
  typeInto(name, u"  45 Trần Duy Hưng "_s);
  ASSERT_TRUE(page.addButton()->isEnabled());
  click(page.addButton());

  ASSERT_EQ(current().sites.size(), 1);
  EXPECT_EQ(stored().name, u"45 Trần Duy Hưng"_s);
  EXPECT_EQ(current().activeSiteId, stored().id);
  EXPECT_EQ(path(), u"/site/"_s + stored().id);
  SiteDetailPage& opened = detail();
  EXPECT_EQ(opened.nameLabel()->text(), u"45 Trần Duy Hưng"_s);
  EXPECT_TRUE(opened.activeBadge()->isVisible());
  EXPECT_FALSE(opened.makeActiveButton()->isVisible());
  EXPECT_EQ(opened.evidence()->riskTexts(),
            QStringList{u"Chưa xem giấy tờ chứng minh người cho thuê có quyền cho thuê."_s});

  // Back on the list the card is the active one.
  open(u"/site"_s);
  SiteCard* card = list().card(stored().id);
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->activeBadge()->isVisible());
  EXPECT_EQ(list().countLabel()->text(), u"1 mặt bằng"_s);
  EXPECT_FALSE(list().compareLink()->isVisible());
}

TEST_F(SitePagesTest, TheListShowsOneCardPerSiteWithItsFacts) {
  load(threeSites(), u"/site"_s);
  SiteListPage& page = list();
  EXPECT_EQ(page.countLabel()->text(), u"3 mặt bằng"_s);
  ASSERT_TRUE(page.compareLink()->isVisible());
  EXPECT_EQ(page.compareLink()->target(), u"/site/so-sanh"_s);
  EXPECT_EQ(page.cardOrder(), (std::vector<QString>{u"s1"_s, u"s2"_s, u"s3"_s}));

  SiteCard* kimMa = page.card(u"s1"_s);
  EXPECT_TRUE(kimMa->activeBadge()->isVisible());
  EXPECT_EQ(kimMa->factTexts(),
            (QStringList{u"28.000.000 đ"_s, u"72,5 m²"_s, u"Chưa tính được"_s, u"9/12"_s}));
  EXPECT_FALSE(kimMa->risksBadge()->isVisible());
  SiteCard* tayHo = page.card(u"s2"_s);
  EXPECT_FALSE(tayHo->activeBadge()->isVisible());
  EXPECT_EQ(tayHo->factTexts(),
            (QStringList{u"12.000.000 đ"_s, u"60 m²"_s, u"Chưa tính được"_s, u"2/12"_s}));
  ASSERT_TRUE(tayHo->risksBadge()->isVisible());
  EXPECT_EQ(tayHo->risksBadge()->text(), u"2 rủi ro cần xem"_s);
  EXPECT_EQ(page.card(u"s3"_s)->factTexts(),
            (QStringList{u"Chưa biết"_s, u"Chưa biết"_s, u"Chưa tính được"_s, u"0/12"_s}));
  EXPECT_TRUE(visibleLabelTexts(page.card(u"s3"_s)).contains(u"Chưa có địa chỉ"_s));
  EXPECT_TRUE(visibleLabelTexts(kimMa).contains(u"120 Kim Mã, Ba Đình"_s));
  EXPECT_EQ(tayHo->openButton()->target(), u"/site/s2"_s);
  EXPECT_EQ(tayHo->trafficButton()->target(), u"/site/s2/dem-luu-luong"_s);

  renderBoth(u"/site"_s, u"site-list"_s, 1500);
  click(tayHo->openButton());
  EXPECT_EQ(path(), u"/site/s2"_s);
}

TEST_F(SitePagesTest, AFigureKeepsItsSourceAndTheCoordinatesTheirDecimals) {
  load(threeSites(), u"/site/s3"_s);
  SiteOverviewTab* overview = detail().overview();
  SourcedNumberField* rent = overview->figure(u"rentVnd"_s);
  ASSERT_NE(rent, nullptr);
  EXPECT_EQ(rent->source()->labelText(), u"Nguồn: Tiền thuê mỗi tháng"_s);
  EXPECT_EQ(rent->source()->comboBox()->currentText(), u"Nguồn: chưa phân loại"_s);

  enter(rent->number()->lineEdit(), u"25.000.000"_s);
  EXPECT_EQ(stored(2).rentVnd, 25000000);
  choose(rent->source()->comboBox(), indexOfCode(rent->source()->comboBox(), u"ESTIMATE"_s));
  EXPECT_EQ(fieldProvenanceOf(stored(2), u"rentVnd"), u"ESTIMATE"_s);
  // A new value leaves the source as it was, and the unclassified entry removes it.
  enter(rent->number()->lineEdit(), u"26.000.000"_s);
  EXPECT_EQ(stored(2).rentVnd, 26000000);
  EXPECT_EQ(fieldProvenanceOf(stored(2), u"rentVnd"), u"ESTIMATE"_s);
  choose(rent->source()->comboBox(), 0);
  EXPECT_EQ(fieldProvenanceOf(stored(2), u"rentVnd"), std::nullopt);

  QLineEdit* latitude = overview->latitudeField()->lineEdit();
  enter(latitude, u"21.028511"_s);
  EXPECT_EQ(stored(2).latitude, 21.028511);
  EXPECT_EQ(latitude->text(), u"21,028511"_s);
  enter(overview->longitudeField()->lineEdit(), u"-105,8"_s);
  EXPECT_EQ(stored(2).longitude, -105.8);
  for (const QString& refused : {u"91"_s, u"21,1234567"_s}) {
    enter(latitude, refused);
    EXPECT_TRUE(overview->latitudeField()->isInvalid()) << refused.toStdString();
    EXPECT_EQ(stored(2).latitude, 21.028511);
  }

  // A blank name goes back to the stored one.
  enter(overview->nameField()->editor(), u"  "_s);
  EXPECT_EQ(stored(2).name, u"Ngõ Huế"_s);
  EXPECT_EQ(overview->nameField()->text(), u"Ngõ Huế"_s);
  enter(overview->areaField()->editor(), u"Đống Đa"_s);
  EXPECT_EQ(stored(2).area, u"Đống Đa"_s);
}

TEST_F(SitePagesTest, InspectionIssuesBecomeRisksInTheOrderTheyWereRecorded) {
  load(threeSites(), u"/site/s3?muc=dien-nuoc"_s);
  SiteDetailPage& page = detail();
  SiteInspectionTab* inspection = page.inspection();
  ASSERT_TRUE(inspection->isVisible());
  InspectionBlock* electricity = inspection->block(u"ELECTRICITY"_s);
  InspectionBlock* storage = inspection->block(u"STORAGE"_s);
  EXPECT_FALSE(electricity->clearButton()->isVisible());
  EXPECT_FALSE(electricity->noteField()->isVisible());

  click(electricity->statusChoices()->button(u"ISSUE"_s));
  click(storage->statusChoices()->button(u"ISSUE"_s));
  enter(storage->noteField()->editor(), u"Ẩm mốc"_s);
  EXPECT_TRUE(electricity->highlighted());
  EXPECT_TRUE(electricity->clearButton()->isVisible());
  EXPECT_FALSE(inspection->block(u"WC"_s)->highlighted());

  const QString ownership = u"Chưa xem giấy tờ chứng minh người cho thuê có quyền cho thuê."_s;
  click(page.tabs()->button(u"bang-chung"_s));
  EXPECT_EQ(page.evidence()->riskTexts(),
            (QStringList{u"Kiểm tra điện có vấn đề."_s, u"Kiểm tra kho có vấn đề: Ẩm mốc."_s,
                         ownership}));
  EXPECT_EQ(page.evidence()->countLabel()->text(), u"1/12"_s);

  // Cleared and marked again, electricity moves after storage; a status change keeps the note.
  click(page.tabs()->button(u"dien-nuoc"_s));
  click(electricity->clearButton());
  EXPECT_FALSE(electricity->highlighted());
  click(electricity->statusChoices()->button(u"ISSUE"_s));
  click(storage->statusChoices()->button(u"OK"_s));
  click(storage->statusChoices()->button(u"ISSUE"_s));
  EXPECT_EQ(findKey(stored(2).inspection, u"STORAGE")->note, u"Ẩm mốc"_s);
  EXPECT_EQ(page.evidence()->riskTexts(), (QStringList{u"Kiểm tra kho có vấn đề: Ẩm mốc."_s,
                                                       u"Kiểm tra điện có vấn đề."_s, ownership}));
}

TEST_F(SitePagesTest, TheCompetitorFormRefusesClearsAndMerges) {
  load(threeSites(), u"/site/s3?muc=doi-thu"_s);
  SiteCompetitorsTab* tab = detail().competitors();
  EXPECT_TRUE(tab->emptyLabel()->isVisible());

  click(tab->addButton());
  EXPECT_EQ(tab->addError()->text(), u"Nhập tên quán."_s);
  typeInto(tab->nameInput()->lineEdit(), u"Cà Phê Mộc"_s);
  typeInto(tab->distanceInput()->lineEdit(), u"-3"_s);
  click(tab->addButton());
  EXPECT_EQ(tab->addError()->text(), u"Khoảng cách phải là số mét không âm."_s);
  EXPECT_EQ(tab->nameInput()->text(), u"Cà Phê Mộc"_s);
  EXPECT_TRUE(stored(2).competitors.isEmpty());

  choose(tab->typeChoice()->comboBox(), indexOfCode(tab->typeChoice()->comboBox(), u"SPECIALTY"_s));
  typeInto(tab->distanceInput()->lineEdit(), u"120,5"_s);
  typeInto(tab->priceInput()->lineEdit(), u" 35–55k "_s);
  click(tab->addButton());
  ASSERT_EQ(stored(2).competitors.size(), 1);
  const Competitor added = stored(2).competitors.first();
  EXPECT_EQ(added.name, u"Cà Phê Mộc"_s);
  EXPECT_EQ(added.type, u"SPECIALTY"_s);
  EXPECT_EQ(added.distanceM, 120.5);
  EXPECT_EQ(added.priceNote, u"35–55k"_s);
  EXPECT_EQ(added.provenance, u"OBSERVED"_s);
  EXPECT_FALSE(tab->addError()->isVisible());
  EXPECT_TRUE(tab->nameInput()->text().isEmpty());
  EXPECT_TRUE(tab->distanceInput()->text().isEmpty());
  EXPECT_TRUE(tab->priceInput()->text().isEmpty());
  EXPECT_EQ(tab->typeChoice()->code(), u"SPECIALTY"_s);
  CompetitorRow* row = tab->row(added.id);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->typeBadge()->text(), u"Specialty"_s);
  EXPECT_EQ(row->detailsLabel()->text(), u" · 120,5 m · 35–55k · Quan sát thực tế"_s);

  // The same shop by its folded name, without coordinates: merged away.
  typeInto(tab->nameInput()->lineEdit(), u"ca phe moc"_s);
  click(tab->addButton());
  EXPECT_EQ(stored(2).competitors.size(), 1);
  EXPECT_EQ(tab->rowCount(), 1);

  click(row->removeButton());
  EXPECT_TRUE(stored(2).competitors.isEmpty());
  EXPECT_TRUE(tab->emptyLabel()->isVisible());
}

TEST_F(SitePagesTest, RemovingTheActiveSiteAsksThenPassesTheRoleOn) {
  load(threeSites(), u"/site/s1"_s);
  SiteDetailPage& page = detail();
  const QString question = u"Xóa mặt bằng “Nhà phố Kim Mã” và mọi số liệu đã ghi?"_s;
  messages_.answer = false;
  click(page.removeButton());
  EXPECT_EQ(messages_.questions, QStringList{question});
  EXPECT_EQ(current().sites.size(), 3);

  messages_.answer = true;
  click(page.removeButton());
  settle();
  ASSERT_EQ(current().sites.size(), 2);
  EXPECT_EQ(current().activeSiteId, u"s2"_s);
  EXPECT_EQ(path(), u"/site"_s);
  EXPECT_TRUE(list().card(u"s2"_s)->activeBadge()->isVisible());

  open(u"/site/s3"_s);
  click(detail().makeActiveButton());
  EXPECT_EQ(current().activeSiteId, u"s3"_s);
  EXPECT_TRUE(detail().activeBadge()->isVisible());
}

TEST_F(SitePagesTest, AnUnknownSiteSaysSoAndLeadsBack) {
  load(threeSites(), u"/site/khong-co"_s);
  auto* screen = qobject_cast<SiteDetailScreen*>(harness_->shell().currentScreen());
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->notFoundCard()->isVisible());
  EXPECT_FALSE(screen->detailPage()->isVisible());
  EXPECT_TRUE(visibleLabelTexts(screen->notFoundCard()).contains(u"Không tìm thấy mặt bằng"_s));
  auto* back = screen->notFoundCard()->findChild<LinkButton*>();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->text(), u"Về danh sách mặt bằng"_s);
  click(back);
  EXPECT_EQ(path(), u"/site"_s);
}

TEST_F(SitePagesTest, TheTabsFollowMucAndReplaceTheHistoryEntry) {
  load(threeSites(), u"/site/s1?muc=doi-thu"_s);
  SiteDetailPage& page = detail();
  Navigator& nav = harness_->navigator();
  EXPECT_EQ(page.tabs()->accessibleName(), u"Các phần của hồ sơ mặt bằng"_s);
  EXPECT_TRUE(page.competitors()->isVisible());
  EXPECT_FALSE(page.overview()->isVisible());

  const qsizetype depth = nav.historySize();
  click(page.tabs()->button(u"bang-chung"_s));
  EXPECT_EQ(nav.current().queryValue(u"muc"_s), u"bang-chung"_s);
  EXPECT_TRUE(page.evidence()->isVisible());
  click(page.tabs()->button(u"tong-quan"_s));
  EXPECT_EQ(nav.current().queryValue(u"muc"_s), std::nullopt);
  EXPECT_TRUE(page.overview()->isVisible());
  EXPECT_EQ(nav.historySize(), depth);

  // Left from the first tab wraps to the last.
  QTest::keyClick(page.tabs()->button(u"tong-quan"_s), Qt::Key_Left);
  settle();
  EXPECT_EQ(page.tabs()->currentId(), u"bang-chung"_s);
  QTest::keyClick(page.tabs()->button(u"bang-chung"_s), Qt::Key_Right);
  settle();
  EXPECT_EQ(page.tabs()->currentId(), u"tong-quan"_s);
  open(u"/site/s1?muc=khac"_s);
  EXPECT_EQ(page.tabs()->currentId(), u"tong-quan"_s);
}

TEST_F(SitePagesTest, EveryTabOfAWellFilledSite) {
  load(threeSites(), u"/site/s1?muc=bang-chung"_s);
  SiteEvidenceTab* evidence = detail().evidence();
  const QList<QLabel*>& metrics = evidence->metricValues();
  EXPECT_EQ(metrics.at(0)->text(), u"386.207 đ (theo diện tích sử dụng)"_s);
  EXPECT_EQ(metrics.at(1)->text(), u"700.000 đ"_s);
  EXPECT_EQ(metrics.at(2)->text(), u"Cần tiền thuê và phần Tài chính"_s);
  EXPECT_EQ(metrics.at(3)->text(), u"Chưa tính được"_s);
  EXPECT_EQ(evidence->progress()->percent(), 75);
  EXPECT_FALSE(evidence->risksCard()->isVisible());

  // With a finance plan and its setup spend the site's own break-even and payback appear; an
  // issue found on the visit becomes a risk.
  edit([](const Project& before) {
    Project p = before;
    brelmora::testing::fillWorkedExample(p.finance);
    p.finance.ordersPerDay = 120;
    p.finance.startupCosts = {{u"CONSTRUCTION"_s, 300000000, 320000000, std::nullopt},
                              {u"COFFEE_EQUIPMENT"_s, 150000000, std::nullopt, std::nullopt}};
    return p;
  });
  edit(setInspectionStatus(u"s1"_s, u"DRAINAGE"_s, u"ISSUE"_s));
  edit(setInspectionNote(u"s1"_s, u"DRAINAGE"_s, u"Cống sau nhà hay tắc"_s));
  const QRegularExpression orders(u"^[0-9.]+ đơn/ngày$"_s);
  const QRegularExpression months(u"^[0-9.]+(,[0-9])? tháng$"_s);
  EXPECT_TRUE(orders.match(metrics.at(2)->text()).hasMatch())
      << metrics.at(2)->text().toStdString();
  EXPECT_TRUE(months.match(metrics.at(3)->text()).hasMatch())
      << metrics.at(3)->text().toStdString();
  ASSERT_TRUE(evidence->risksCard()->isVisible());
  EXPECT_EQ(evidence->riskTexts(),
            QStringList{u"Kiểm tra thoát nước có vấn đề: Cống sau nhà hay tắc."_s});

  for (const QString& tab :
       {u"tong-quan"_s, u"do-xe"_s, u"dien-nuoc"_s, u"hop-dong"_s, u"doi-thu"_s, u"bang-chung"_s}) {
    const QString address = tab == u"tong-quan" ? u"/site/s1"_s : u"/site/s1?muc="_s + tab;
    renderBoth(address, u"site-detail-"_s + tab, tab == u"dien-nuoc" ? 2600 : 1500);
  }
}

TEST_F(SitePagesTest, TheProjectPageShowsReadOnlySiteCards) {
  load(threeSites(), u"/project/sites"_s);
  auto* screen = qobject_cast<ProjectPageScreen*>(harness_->shell().currentScreen());
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->siteCards(), nullptr);
  EXPECT_FALSE(screen->siteCards()->emptyLabel()->isVisible());
  EXPECT_EQ(
      screen->siteCards()->card(u"s1"_s)->texts(),
      (QStringList{u"Nhà phố Kim Mã"_s, u"120 Kim Mã, Ba Đình"_s,
                   u"Tiền thuê/tháng: 28.000.000 đ · Đã xác minh"_s, u"Tiền cọc: 84.000.000 đ"_s,
                   u"Số tầng: 3"_s, u"Mặt tiền: 5 m"_s, u"Chỗ ngồi: 40"_s}));
  renderBoth(u"/project/sites"_s, u"project-sites"_s, 1500);
}

}  // namespace

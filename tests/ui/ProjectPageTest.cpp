#include "ProjectUiFixture.h"

#include "domain/format/NumberInput.h"
#include "domain/gates/Checklist.h"
#include "domain/gates/Gates.h"
#include "ui/kit/Badge.h"
#include "ui/kit/ChoiceField.h"
#include "ui/kit/Collapsible.h"
#include "ui/kit/Notice.h"
#include "ui/kit/TabStrip.h"
#include "ui/kit/TextField.h"
#include "ui/project/FounderFieldEditor.h"
#include "ui/project/StageSelector.h"
#include "ui/screens/project/ProjectOverview.h"
#include "ui/screens/project/ProjectPageScreen.h"
#include "ui/screens/project/ProjectScreens.h"
#include "ui/screens/shell/NotFoundScreen.h"
#include "ui/sections/GateCards.h"
#include "ui/sections/GateItemList.h"
#include "ui/sections/SectionPage.h"
#include "ui/shell/Shell.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

class ProjectPageTest : public ProjectUiFixture {
 protected:
  std::unique_ptr<ShellHarness> harness(const QString& address = u"/project"_s) {
    auto h = std::make_unique<ShellHarness>([this](ScreenRegistry& r, ScreenContext& c) {
      c.projects = provider_.get();
      registerProjectScreens(r);
    });
    h->open(address);
    return h;
  }
  static ProjectPageScreen* pageOf(ShellHarness& h) {
    return qobject_cast<ProjectPageScreen*>(h.shell().currentScreen());
  }
};

TEST_F(ProjectPageTest, NameFormRejectsBlankNamesAndSavesTheTrimmedName) {
  startWith(document(u"p1"_s, u"Quán Gió"_s));
  auto h = harness();
  ProjectOverview* overview = pageOf(*h)->overview();
  EXPECT_EQ(overview->nameInput()->text(), u"Quán Gió"_s);

  typeInto(overview->nameInput(), u"   "_s);
  QTest::mouseClick(overview->nameSaveButton(), Qt::LeftButton);
  settle();
  EXPECT_EQ(overview->nameStatus()->text(), u"Tên dự án không được để trống."_s);
  EXPECT_EQ(current().name, u"Quán Gió"_s);

  typeInto(overview->nameInput(), u"  Quán B "_s);
  QTest::mouseClick(overview->nameSaveButton(), Qt::LeftButton);
  settle();
  EXPECT_EQ(current().name, u"Quán B"_s);
  EXPECT_EQ(overview->nameStatus()->text(), u"Đã lưu."_s);
  EXPECT_EQ(overview->nameInput()->text(), u"Quán B"_s);
  EXPECT_TRUE(visibleLabelTexts(pageOf(*h)).contains(u"Quán B"_s));  // the heading follows

  // A name the store refuses keeps the stored one and says why.
  overview->nameInput()->setText(QString(201, u'x'));
  QTest::keyClick(overview->nameInput(), Qt::Key_Return);
  settle();
  EXPECT_EQ(current().name, u"Quán B"_s);
  EXPECT_FALSE(overview->nameStatus()->text().isEmpty());
  EXPECT_NE(overview->nameStatus()->text(), u"Đã lưu."_s);
  EXPECT_TRUE(
      visibleLabelTexts(overview).contains(u"Hành trình: Chưa có quán · Thành phố: Hà Nội"_s));
}

TEST_F(ProjectPageTest, AFragmentOpensAndScrollsToItsGateOrItem) {
  startWith(document(u"p1"_s, u"Quán Gió"_s));
  auto h = harness();
  GateCards* cards = pageOf(*h)->overview()->gateCards();
  ASSERT_FALSE(cards->card(u"GRAND_OPENING"_s)->isExpanded());
  ASSERT_FALSE(cards->card(u"PRE_CONSTRUCTION"_s)->isExpanded());
  QScrollBar* scroll = h->shell().contentArea()->verticalScrollBar();
  const auto topOf = [&](QWidget* target) {
    return target->mapTo(h->shell().contentArea()->viewport(), QPoint(0, 0)).y();
  };

  h->open(u"/project#gate-GRAND_OPENING"_s);
  GateCard* grand = cards->card(u"GRAND_OPENING"_s);
  EXPECT_EQ(pageOf(*h)->overview()->gateCards(), cards);  // same screen
  EXPECT_TRUE(grand->isExpanded());
  ASSERT_TRUE(QTest::qWaitFor([&] { return scroll->value() > 0 && topOf(grand) == 24; }, 2000))
      << topOf(grand);

  // An item opens the card that holds it, not its own update section.
  h->open(u"/project#pre-construction.layout"_s);
  GateItemRow* layoutRow =
      cards->card(u"PRE_CONSTRUCTION"_s)->items()->row(u"pre-construction.layout"_s);
  EXPECT_TRUE(cards->card(u"PRE_CONSTRUCTION"_s)->isExpanded());
  EXPECT_FALSE(layoutRow->updateSection()->isExpanded());
  EXPECT_TRUE(QTest::qWaitFor([&] { return topOf(layoutRow) == 24; }, 2000)) << topOf(layoutRow);
}

TEST_F(ProjectPageTest, AFragmentGivenWhileTheProjectLoadsIsRevealedOnceItArrives) {
  auto h = harness(u"/project#gate-SOFT_OPENING"_s);
  ASSERT_EQ(pageOf(*h)->view(), ProjectScreen::View::Loading);
  startWith(document(u"p1"_s, u"Quán Gió"_s));
  GateCard* card = pageOf(*h)->overview()->gateCards()->card(u"SOFT_OPENING"_s);
  EXPECT_TRUE(card->isExpanded());
  QScrollArea* area = h->shell().contentArea();
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return card->mapTo(area->viewport(), QPoint(0, 0)).y() == 24; }, 2000))
      << card->mapTo(area->viewport(), QPoint(0, 0)).y();

  // Later saves leave the user's folding alone.
  card->setExpanded(false);
  edit([](const Project& p) {
    Project next = p;
    next.name = u"Quán Gió 2"_s;
    return next;
  });
  EXPECT_FALSE(card->isExpanded());
}

TEST_F(ProjectPageTest, TabsAreAddressesAndEachSectionTabListsItsItems) {
  startWith(document(u"p1"_s, u"Quán Gió"_s));
  auto h = harness(u"/project/finance"_s);
  ProjectPageScreen* page = pageOf(*h);
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->section(), nullptr);
  EXPECT_EQ(page->tabStrip()->currentId(), u"finance"_s);
  EXPECT_EQ(page->tabStrip()->accessibleName(), u"Các mục của dự án"_s);
  QStringList ids;
  for (GateItemRow* row : page->section()->gateItems()->findChildren<GateItemRow*>())
    ids.append(row->objectName());
  EXPECT_EQ(ids, (QStringList{u"concept.preliminary-economics"_s, u"pre-lease.break-even-model"_s,
                              u"pre-lease.cash-runway"_s, u"pre-construction.budget"_s}));

  QStringList labels;
  for (const TabSpec& tab : page->tabStrip()->tabs())
    labels.append(tab.label);
  EXPECT_EQ(labels,
            (QStringList{u"Tổng quan"_s, u"Mô hình"_s, u"Khách hàng"_s, u"Mặt bằng"_s,
                         u"Tài chính"_s, u"Menu"_s, u"Thiết bị"_s, u"Nhân sự"_s, u"Nhà cung cấp"_s,
                         u"Pháp lý"_s, u"Marketing"_s, u"Khai trương"_s}));

  // Twelve tabs wrap onto a second row instead of cutting their labels.
  for (const TabSpec& tab : page->tabStrip()->tabs()) {
    QPushButton* button = page->tabStrip()->button(tab.id);
    EXPECT_GE(button->width(), button->sizeHint().width()) << tab.label.toStdString();
  }

  QTest::mouseClick(page->tabStrip()->button(u"business-model"_s), Qt::LeftButton);
  h->open(h->navigator().current().toString());
  EXPECT_EQ(h->navigator().current().path, u"/project/business-model"_s);
  EXPECT_EQ(h->navigator().historySize(), 2);  // the tab replaced the address
  // The clicked tab went away with its screen; the focus must not land on the skip link.
  for (QPushButton* button : h->shell().findChildren<QPushButton*>()) {
    if (button->text() == u"Bỏ qua điều hướng"_s) {
      EXPECT_LT(button->x(), 0);
    }
  }
  page = pageOf(*h);
  ASSERT_NE(page->section(), nullptr);
  EXPECT_EQ(page->section()->spec().title, u"Mô hình kinh doanh"_s);
  EXPECT_EQ(page->section()->spec().headingLevel, 2);
  EXPECT_NE(page->findChild<FounderFieldEditor*>(u"founder.preferredModel"_s), nullptr);
  EXPECT_NE(page->findChild<FounderFieldEditor*>(u"founder.concept"_s), nullptr);
  h->render(u"/project/business-model"_s, u"project-business-model"_s, QSize(1360, 1500));

  QTest::mouseClick(page->tabStrip()->button(QString()), Qt::LeftButton);
  h->open(h->navigator().current().toString());
  EXPECT_EQ(h->navigator().current().path, u"/project"_s);
  EXPECT_NE(pageOf(*h)->overview(), nullptr);

  h->open(u"/project/nope"_s);
  EXPECT_NE(qobject_cast<NotFoundScreen*>(h->shell().currentScreen()), nullptr);
}

TEST_F(ProjectPageTest, RendersTheOverviewWithOpenAndClosedGatesAndTheStageWarning) {
  Json doc = document(u"p1"_s, u"Quán Gió Hồ Tây"_s);
  doc["lifecycleState"] = "SITE_SELECTED";
  doc["founder"] = Json{{"preferredModel", "WORK_CAFE"}, {"capitalVnd", 650000000}};
  Json checklist = Json::object();
  for (const GateItem& item : gateById(u"PRE_CONSTRUCTION").items) {
    checklist[item.id.toStdString()] = {{"status", "DONE"},
                                        {"updatedAt", "2026-10-01T00:00:00.000Z"}};
  }
  checklist["concept.competitor-research"] = {{"status", "DONE"},
                                              {"provenance", "OBSERVED"},
                                              {"note", "Ghé 4 quán ở Trần Thái Tông"},
                                              {"updatedAt", "2026-10-01T00:00:00.000Z"}};
  doc["checklist"] = checklist;
  startWith(doc);
  provider_->createProject(document(u"p2"_s, u"Quán thử nghiệm"_s));
  settle();
  provider_->selectProject(u"p1"_s);
  settle();
  auto h = harness();
  EXPECT_TRUE(
      h->render(u"/project"_s, u"project-overview"_s, QSize(1360, 4400)).endsWith(u".png"_s));

  StageSelector* selector = pageOf(*h)->overview()->stageSelector();
  QComboBox* combo = selector->field()->comboBox();
  pick(combo, indexOfCode(combo, u"SOFT_OPENING"_s));
  ASSERT_NE(selector->warning(), nullptr);
  // The complete construction gate is not among the crossed ones.
  EXPECT_EQ(selector->warning()->texts().mid(1),
            (QStringList{u"<b>Trước khi đặt cọc / ký thuê</b> — còn 10 việc"_s,
                         u"<b>Trước khi khai trương thử</b> — còn 10 việc"_s}));
  h->render(u"/project"_s, u"project-stage-warning"_s);
}

TEST_F(ProjectPageTest, OtherProjectsCanBeOpenedAndTheEmptyStoreShowsTheStartPage) {
  provider_->start();
  settle();
  auto h = harness();
  auto* page = pageOf(*h);
  EXPECT_EQ(page->view(), ProjectScreen::View::NoProject);
  EXPECT_NE(page->findChild<QWidget*>(u"startPage"_s), nullptr);

  provider_->createProject(document(u"a"_s, u"Quán A"_s));
  settle();
  provider_->createProject(document(u"b"_s, u"Quán B"_s));
  settle();
  ASSERT_EQ(current().id, u"b"_s);
  ProjectOverview* overview = page->overview();
  ASSERT_NE(overview, nullptr);
  ASSERT_TRUE(overview->otherProjects()->isVisibleTo(overview));
  auto* row = overview->findChild<OtherProjectRow*>(u"project-a"_s);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(visibleLabelTexts(row).contains(u"Quán A · Ý tưởng"_s));
  QTest::mouseClick(row->openButton(), Qt::LeftButton);
  settle();
  EXPECT_EQ(current().id, u"a"_s);
  EXPECT_NE(overview->findChild<OtherProjectRow*>(u"project-b"_s), nullptr);
  EXPECT_EQ(overview->nameInput()->text(), u"Quán A"_s);
}

TEST_F(ProjectPageTest, AWaitingStageMoveStaysWithItsProjectAndFollowsItsNewVersions) {
  startWith(document(u"a"_s, u"Quán A"_s));
  Json other = document(u"b"_s, u"Quán B"_s);
  other["lifecycleState"] = "MARKET_VALIDATION";
  provider_->createProject(other);
  settle();
  provider_->selectProject(u"a"_s);
  settle();
  auto h = harness();
  ProjectOverview* overview = pageOf(*h)->overview();
  StageSelector* selector = overview->stageSelector();
  QComboBox* combo = selector->field()->comboBox();
  pick(combo, indexOfCode(combo, u"SOFT_OPENING"_s));
  settle();
  ASSERT_NE(selector->warning(), nullptr);
  EXPECT_EQ(selector->warning()->texts().at(1), u"<b>Kiểm tra ý tưởng</b> — còn 5 việc"_s);

  // A new version of the same project recounts the crossed gates and keeps the move waiting.
  const Clock* clock = &clock_;
  edit([clock](const Project& p) {
    return markChecklistItem(p, u"concept.competitor-research"_s, u"DONE"_s, std::nullopt,
                             std::nullopt, *clock);
  });
  ASSERT_NE(selector->warning(), nullptr);
  EXPECT_EQ(selector->warning()->texts().at(1), u"<b>Kiểm tra ý tưởng</b> — còn 4 việc"_s);
  EXPECT_EQ(selector->pendingStage(), u"SOFT_OPENING"_s);
  EXPECT_EQ(selector->field()->code(), u"SOFT_OPENING"_s);
  h->render(u"/project"_s, u"project-stage-warning-recounted"_s);

  // Opening another project drops the move: B shows its own stage and nothing is saved onto it.
  auto* row = overview->findChild<OtherProjectRow*>(u"project-b"_s);
  ASSERT_NE(row, nullptr);
  QTest::mouseClick(row->openButton(), Qt::LeftButton);
  settle();
  ASSERT_EQ(current().id, u"b"_s);
  EXPECT_EQ(overview->stageSelector(), selector);
  EXPECT_EQ(selector->warning(), nullptr);
  EXPECT_EQ(selector->confirmButton(), nullptr);
  EXPECT_EQ(selector->pendingStage(), std::nullopt);
  EXPECT_EQ(selector->field()->code(), u"MARKET_VALIDATION"_s);
  for (const QString& text : visibleLabelTexts(selector))
    EXPECT_FALSE(text.startsWith(u"Chuyển sang"_s)) << text.toStdString();
  EXPECT_EQ(current().lifecycleState, u"MARKET_VALIDATION"_s);

  // Back on A, the move is gone too.
  QTest::mouseClick(overview->findChild<OtherProjectRow*>(u"project-a"_s)->openButton(),
                    Qt::LeftButton);
  settle();
  ASSERT_EQ(current().id, u"a"_s);
  EXPECT_EQ(selector->warning(), nullptr);
  EXPECT_EQ(selector->field()->code(), u"IDEA"_s);
  EXPECT_EQ(current().lifecycleState, u"IDEA"_s);
}

// Both projects have the same name and no founder data, so what the page shows for B is the
// same as for A except for what was typed.
TEST_F(ProjectPageTest, InputTypedForOneProjectIsDroppedWhenAnotherIsOpenedButNotOnItsOwnSaves) {
  startWith(document(u"a"_s, u"Quán Gió"_s));
  provider_->createProject(document(u"b"_s, u"Quán Gió"_s));
  settle();
  provider_->selectProject(u"a"_s);
  settle();
  auto h = harness();
  ProjectOverview* overview = pageOf(*h)->overview();
  GateItemRow* item =
      overview->gateCards()->card(u"CONCEPT"_s)->items()->row(u"concept.competitor-research"_s);
  ASSERT_NE(item, nullptr);
  QTest::mouseClick(item->updateSection()->header(), Qt::LeftButton);
  ASSERT_TRUE(item->updateSection()->isExpanded());
  QComboBox* provenance = item->provenanceField()->comboBox();
  provenance->setFocus();
  QTest::keyClick(provenance, Qt::Key_Down);
  typeInto(item->noteField()->editor(), u"Ghé 4 quán ở Trần Thái Tông"_s);
  typeInto(overview->nameInput(), u"Quán Gió Hồ Tây"_s);
  auto* area = overview->findChild<FounderFieldEditor*>(u"founder.areaPreference"_s);
  ASSERT_NE(area, nullptr);
  typeInto(area->input(), u"Tây Hồ"_s);

  // A save of A elsewhere keeps everything typed.
  edit([](const Project& p) {
    Project next = p;
    next.founder.capitalVnd = 500000000;
    return next;
  });
  EXPECT_EQ(item->noteField()->text(), u"Ghé 4 quán ở Trần Thái Tông"_s);
  EXPECT_EQ(item->provenanceField()->code(), u"VERIFIED"_s);
  EXPECT_TRUE(item->updateSection()->isExpanded());
  EXPECT_EQ(overview->nameInput()->text(), u"Quán Gió Hồ Tây"_s);
  EXPECT_EQ(area->inputText(), u"Tây Hồ"_s);

  // A failed mark shows its error and keeps the inputs.
  db_->execute(u"DELETE FROM projects WHERE id = 'a'"_s);
  QTest::mouseClick(item->markDoneButton(), Qt::LeftButton);
  settle();
  ASSERT_TRUE(item->errorLabel()->isVisibleTo(item));
  EXPECT_EQ(item->noteField()->text(), u"Ghé 4 quán ở Trần Thái Tông"_s);

  auto* row = overview->findChild<OtherProjectRow*>(u"project-b"_s);
  ASSERT_NE(row, nullptr);
  QTest::mouseClick(row->openButton(), Qt::LeftButton);
  settle();
  ASSERT_EQ(current().id, u"b"_s);
  // The same row widget now shows B's item, with nothing of A's.
  ASSERT_EQ(
      overview->gateCards()->card(u"CONCEPT"_s)->items()->row(u"concept.competitor-research"_s),
      item);
  EXPECT_EQ(item->noteField()->text(), QString());
  EXPECT_EQ(item->provenanceField()->code(), std::nullopt);
  EXPECT_FALSE(item->updateSection()->isExpanded());
  EXPECT_FALSE(item->errorLabel()->isVisibleTo(item));
  EXPECT_TRUE(item->markDoneButton()->isEnabled());
  EXPECT_EQ(overview->nameInput()->text(), u"Quán Gió"_s);
  EXPECT_FALSE(overview->nameStatus()->isVisibleTo(overview));
  EXPECT_EQ(area->inputText(), QString());
  h->render(u"/project"_s, u"project-overview-after-switch"_s, QSize(1360, 2400));

  // Marking B's item stores no note or provenance typed for A.
  QTest::mouseClick(item->updateSection()->header(), Qt::LeftButton);
  QTest::mouseClick(item->markDoneButton(), Qt::LeftButton);
  settle();
  const ChecklistEntry* entry = findKey(current().checklist, u"concept.competitor-research");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->status, u"DONE"_s);
  EXPECT_EQ(entry->provenance, std::nullopt);
  EXPECT_EQ(entry->note, std::nullopt);
  EXPECT_EQ(current().name, u"Quán Gió"_s);
  EXPECT_EQ(current().founder.areaPreference, std::nullopt);
}

}  // namespace

#include "ProjectShellFixture.h"
#include "domain/project/Project.h"
#include "support/QtPrinters.h"
#include "support/ScreenShots.h"
#include "ui/kit/Card.h"
#include "ui/kit/ChoiceButtons.h"
#include "ui/kit/ChoiceField.h"
#include "ui/kit/Collapsible.h"
#include "ui/kit/DateField.h"
#include "ui/kit/Notice.h"
#include "ui/kit/NumberField.h"
#include "ui/kit/OptionalDateEdit.h"
#include "ui/kit/TextField.h"
#include "ui/screens/start/HasShopJourneyScreen.h"
#include "ui/shell/Shell.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

const QString kGeneralMessage =
    u"Đã có lỗi xảy ra. Dữ liệu trước đó vẫn được giữ nguyên; hãy thử lại."_s;
const QString kNumberAlert =
    u"Một số ô số chưa đúng định dạng. Hãy kiểm tra các ô được đánh dấu."_s;

class JourneyTest : public ProjectShellFixture {
 protected:
  void type(const QString& field, const QString& text) {
    auto* target = find<TextField>(field);
    ASSERT_NE(target, nullptr) << field.toStdString();
    typeText(target->editor(), text);
  }
  void typeNumber(const QString& field, const QString& text) {
    auto* target = find<NumberField>(field);
    ASSERT_NE(target, nullptr) << field.toStdString();
    typeText(target->lineEdit(), text);
  }
  void choose(const QString& group, const QString& code) {
    QPushButton* button = find<ChoiceButtons>(group)->button(code);
    ASSERT_NE(button, nullptr) << code.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
  }
  QPushButton* submit() { return find<QPushButton>(u"createProject"_s); }
  Notice* alert() { return find<Notice>(u"journeyAlert"_s); }
  // Clicks "Tạo dự án" and waits for the outcome.
  void create() {
    // An open suggestion list would swallow the click, as it does for a user.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->hide();
    QTest::mouseClick(submit(), Qt::LeftButton);
    settle();
  }
};

TEST_F(JourneyTest, TheStartPageLeadsToBothJourneysAndTheAcademy) {
  open(u"/start"_s);
  const struct {
    const char16_t* card;
    const char16_t* title;
    const char16_t* path;
  } cases[] = {{u"startNoShop", u"Tôi chưa có quán", u"/start/chua-co-quan"},
               {u"startHasShop", u"Tôi đã có / sắp có quán", u"/start/da-co-quan"},
               {u"startAcademy", u"Xem khóa học trước", u"/academy"}};
  for (const auto& c : cases) {
    open(u"/start"_s);
    auto* card = find<LinkCard>(QString::fromUtf16(c.card));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->title(), QString::fromUtf16(c.title));
    QTest::mouseClick(card, Qt::LeftButton);
    EXPECT_EQ(currentPath(), QString::fromUtf16(c.path));
  }
  // Keyboard: Enter on a focused card follows it too.
  open(u"/start"_s);
  auto* card = find<LinkCard>(u"startHasShop"_s);
  card->setFocus();
  QTest::keyClick(card, Qt::Key_Return);
  EXPECT_EQ(currentPath(), u"/start/da-co-quan"_s);
}

TEST_F(JourneyTest, JourneyAWithNothingFilledCreatesTheDefaultProjectAndGoesHome) {
  open(u"/start/chua-co-quan"_s);
  EXPECT_EQ(submit()->text(), u"Tạo dự án"_s);
  QTest::mouseClick(submit(), Qt::LeftButton);
  // The save runs in the background; meanwhile the button says so and cannot be pressed again.
  EXPECT_EQ(submit()->text(), u"Đang tạo…"_s);
  EXPECT_FALSE(submit()->isEnabled());
  settle();

  ASSERT_NE(provider_->project(), nullptr);
  const Project& p = *provider_->project();
  EXPECT_EQ(p.name, u"Quán cà phê của tôi"_s);
  EXPECT_EQ(p.journey, u"NO_SHOP_YET"_s);
  EXPECT_EQ(p.lifecycleState, u"IDEA"_s);
  EXPECT_EQ(p.founder, Founder{});
  EXPECT_EQ(provider_->projects().size(), 1);
  EXPECT_EQ(currentPath(), u"/"_s);
  EXPECT_EQ(harness_->shell().currentScreen()->objectName(), u"dashboard"_s);
}

TEST_F(JourneyTest, JourneyACarriesEveryAnswer) {
  open(u"/start/chua-co-quan"_s);
  type(u"name"_s, u"  Quán Gió  "_s);

  // The district comes from the suggestion list, picked with the keyboard.
  auto* area = qobject_cast<QLineEdit*>(find<TextField>(u"areaPreference"_s)->editor());
  area->setFocus();
  typeText(area, u"cầu g"_s);
  QAbstractItemView* popup = area->completer()->popup();
  ASSERT_TRUE(popup->isVisible());
  QTest::keyClick(popup, Qt::Key_Down);
  QTest::keyClick(popup, Qt::Key_Return);
  EXPECT_EQ(area->text(), u"Cầu Giấy"_s);

  // One of many: the last choice wins, "Bỏ chọn" clears and only shows with a choice.
  auto* budget = find<ChoiceButtons>(u"budgetRange"_s);
  EXPECT_FALSE(budget->clearButton()->isVisible());
  choose(u"budgetRange"_s, u"UNDER_300M"_s);
  choose(u"budgetRange"_s, u"FROM_300M_TO_700M"_s);
  EXPECT_TRUE(budget->clearButton()->isVisible());
  EXPECT_FALSE(budget->button(u"UNDER_300M"_s)->isChecked());
  EXPECT_TRUE(budget->button(u"FROM_300M_TO_700M"_s)->isChecked());

  QComboBox* model = find<ChoiceField>(u"preferredModel"_s)->comboBox();
  EXPECT_EQ(model->itemText(0), u"Chưa chọn"_s);
  pick(model, model->findData(u"TRADITIONAL"_s));
  EXPECT_EQ(model->currentText(), u"Cà phê truyền thống"_s);

  type(u"targetCustomer"_s, u"Sinh viên ôn thi buổi tối"_s);
  choose(u"siteStatus"_s, u"CANDIDATE"_s);
  QTest::mouseClick(find<ChoiceButtons>(u"siteStatus"_s)->clearButton(), Qt::LeftButton);
  EXPECT_EQ(find<ChoiceButtons>(u"siteStatus"_s)->value(), std::nullopt);
  choose(u"siteStatus"_s, u"LOOKING"_s);
  type(u"currentGoal"_s, u"Cần bao nhiêu vốn"_s);
  create();

  ASSERT_NE(provider_->project(), nullptr);
  const Project& p = *provider_->project();
  EXPECT_EQ(p.name, u"Quán Gió"_s);
  EXPECT_EQ(p.lifecycleState, u"LOOKING_FOR_SITE"_s);
  EXPECT_EQ(p.founder.areaPreference, u"Cầu Giấy"_s);
  EXPECT_EQ(p.founder.budgetRange, u"FROM_300M_TO_700M"_s);
  EXPECT_EQ(p.founder.preferredModel, u"TRADITIONAL"_s);
  EXPECT_EQ(p.founder.targetCustomer, u"Sinh viên ôn thi buổi tối"_s);
  EXPECT_EQ(p.founder.currentGoal, u"Cần bao nhiêu vốn"_s);
  EXPECT_EQ(currentPath(), u"/"_s);
}

TEST_F(JourneyTest, ANameNoProjectCanHoldShowsTheGeneralMessageAndKeepsTheForm) {
  open(u"/start/chua-co-quan"_s);
  const QString longName = QString(201, u'a');
  type(u"name"_s, longName);
  choose(u"siteStatus"_s, u"LOOKING"_s);
  create();

  EXPECT_EQ(provider_->project(), nullptr);
  EXPECT_TRUE(provider_->projects().isEmpty());
  EXPECT_EQ(currentPath(), u"/start/chua-co-quan"_s);
  ASSERT_TRUE(alert()->isVisible());
  EXPECT_EQ(alert()->texts(), QStringList{kGeneralMessage});
  EXPECT_EQ(find<TextField>(u"name"_s)->text(), longName);
  EXPECT_EQ(find<ChoiceButtons>(u"siteStatus"_s)->value(), u"LOOKING"_s);
  EXPECT_TRUE(submit()->isEnabled());
  EXPECT_EQ(submit()->text(), u"Tạo dự án"_s);

  // Fixing the name clears the alert on the next try and creates the project.
  auto* name = qobject_cast<QLineEdit*>(find<TextField>(u"name"_s)->editor());
  name->selectAll();
  typeText(name, u"Quán Sớm"_s);
  create();
  ASSERT_NE(provider_->project(), nullptr);
  EXPECT_EQ(provider_->project()->name, u"Quán Sớm"_s);
  EXPECT_EQ(currentPath(), u"/"_s);
}

TEST_F(JourneyTest, JourneyBWithOnlyTheDistrictCreatesOneActiveSite) {
  open(u"/start/da-co-quan"_s);
  type(u"area"_s, u"  Ba Đình "_s);
  create();

  ASSERT_NE(provider_->project(), nullptr);
  const Project& p = *provider_->project();
  EXPECT_EQ(p.journey, u"HAS_SHOP"_s);
  EXPECT_EQ(p.lifecycleState, u"SITE_SELECTED"_s);
  ASSERT_EQ(p.sites.size(), 1);
  const Site& site = p.sites.first();
  EXPECT_EQ(site.name, u"Mặt bằng của tôi"_s);
  EXPECT_EQ(site.area, u"Ba Đình"_s);
  EXPECT_EQ(site.rentVnd, std::nullopt);
  EXPECT_EQ(p.activeSiteId, site.id);
  EXPECT_EQ(p.founder.areaPreference, u"Ba Đình"_s);
  EXPECT_EQ(p.founder.capitalVnd, std::nullopt);
}

TEST_F(JourneyTest, JourneyBReadsGroupedAndDecimalNumbers) {
  open(u"/start/da-co-quan"_s);
  auto* more = find<HasShopJourneyScreen>(u"journeyHasShop"_s)->moreSection();
  EXPECT_FALSE(more->isExpanded());
  type(u"name"_s, u"Quán Phố Cổ"_s);
  choose(u"stage"_s, u"LEASE_SIGNED"_s);
  typeNumber(u"rentVnd"_s, u"25.000.000"_s);
  typeNumber(u"frontageM"_s, u"4,2"_s);
  QTest::mouseClick(more->header(), Qt::LeftButton);
  ASSERT_TRUE(more->isExpanded());
  typeNumber(u"floorAreaM2"_s, u"45,5"_s);
  typeNumber(u"capitalVnd"_s, u"800000000"_s);
  auto* opening = find<DateField>(u"targetOpeningDate"_s);
  EXPECT_EQ(opening->value(), std::nullopt);
  EXPECT_EQ(opening->dateEdit()->text(), u"Chưa chọn"_s);
  opening->dateEdit()->setDate(QDate(2027, 1, 2));
  QTest::mouseClick(opening->clearButton(), Qt::LeftButton);
  EXPECT_EQ(opening->value(), std::nullopt);
  opening->dateEdit()->setDate(QDate(2027, 3, 15));
  create();

  ASSERT_NE(provider_->project(), nullptr);
  const Project& p = *provider_->project();
  EXPECT_EQ(p.name, u"Quán Phố Cổ"_s);
  EXPECT_EQ(p.lifecycleState, u"LEASE_SIGNED"_s);
  ASSERT_EQ(p.sites.size(), 1);
  EXPECT_EQ(p.sites.first().rentVnd, 25000000);
  EXPECT_EQ(p.sites.first().frontageM, 4.2);
  EXPECT_EQ(p.sites.first().floorAreaM2, 45.5);
  // Untouched number fields stay unknown, never 0.
  EXPECT_EQ(p.sites.first().depositVnd, std::nullopt);
  EXPECT_EQ(p.sites.first().floors, std::nullopt);
  EXPECT_EQ(p.founder.capitalVnd, 800000000);
  EXPECT_EQ(p.founder.targetOpeningDate, u"2027-03-15"_s);
  EXPECT_EQ(p.founder.areaPreference, std::nullopt);
}

TEST_F(JourneyTest, JourneyBMarksNumbersThatDoNotReadAndCreatesNothing) {
  open(u"/start/da-co-quan"_s);
  auto* more = find<HasShopJourneyScreen>(u"journeyHasShop"_s)->moreSection();
  typeNumber(u"rentVnd"_s, u"25,5"_s);
  typeNumber(u"floors"_s, u"2"_s);
  more->setExpanded(true);
  typeNumber(u"capitalVnd"_s, u"năm trăm"_s);
  more->setExpanded(false);
  create();

  EXPECT_TRUE(provider_->projects().isEmpty());
  EXPECT_EQ(currentPath(), u"/start/da-co-quan"_s);
  ASSERT_TRUE(alert()->isVisible());
  EXPECT_EQ(alert()->texts(), QStringList{kNumberAlert});
  EXPECT_EQ(find<NumberField>(u"rentVnd"_s)->errorText(), u"Số chưa đúng định dạng"_s);
  EXPECT_FALSE(find<NumberField>(u"floors"_s)->isInvalid());
  EXPECT_EQ(find<NumberField>(u"capitalVnd"_s)->errorText(),
            u"Chỉ nhập số không âm, ví dụ 25.000.000"_s);
  // A marked field in the optional section is brought into view.
  EXPECT_TRUE(more->isExpanded());
  EXPECT_EQ(find<NumberField>(u"rentVnd"_s)->text(), u"25,5"_s);
  EXPECT_TRUE(submit()->isEnabled());

  // Corrected, the same form creates the project and the marks are gone.
  auto* rent = find<NumberField>(u"rentVnd"_s)->lineEdit();
  rent->selectAll();
  typeText(rent, u"25000000"_s);
  auto* capital = find<NumberField>(u"capitalVnd"_s)->lineEdit();
  capital->selectAll();
  typeText(capital, u"500.000.000"_s);
  create();
  ASSERT_NE(provider_->project(), nullptr);
  EXPECT_EQ(provider_->project()->sites.first().rentVnd, 25000000);
  EXPECT_EQ(provider_->project()->sites.first().floors, 2);
  EXPECT_EQ(provider_->project()->founder.capitalVnd, 500000000);
}

TEST_F(JourneyTest, RenderTheStartPageAndBothJourneys) {
  harness_->render(u"/start"_s, u"start-page"_s);
  harness_->render(u"/start/chua-co-quan"_s, u"journey-a-empty"_s, QSize(1360, 1500));
  type(u"name"_s, QString(201, u'x'));
  choose(u"budgetRange"_s, u"FROM_700M_TO_1500M"_s);
  create();
  harness_->window().resize(1360, 1500);
  QCoreApplication::processEvents();
  saveScreenShot(harness_->window(), u"journey-a-error"_s);

  harness_->render(u"/start/da-co-quan"_s, u"journey-b-empty"_s, QSize(1360, 1400));
  typeNumber(u"rentVnd"_s, u"25,5"_s);
  typeNumber(u"frontageM"_s, u"4,5"_s);
  typeNumber(u"floors"_s, u"1,5"_s);
  choose(u"stage"_s, u"DESIGN_SETUP"_s);
  find<HasShopJourneyScreen>(u"journeyHasShop"_s)->moreSection()->setExpanded(true);
  typeNumber(u"floorAreaM2"_s, u"45,5"_s);
  create();
  harness_->window().resize(1360, 2300);
  QCoreApplication::processEvents();
  const QString file = saveScreenShot(harness_->window(), u"journey-b-errors"_s);
  EXPECT_TRUE(QFile::exists(file));
  EXPECT_EQ(find<NumberField>(u"floors"_s)->errorText(), u"Số chưa đúng định dạng"_s);
}

}  // namespace

#include "ProjectUiFixture.h"

#include "domain/format/NumberInput.h"
#include "ui/project/FounderFieldEditor.h"
#include "ui/shell/Shell.h"

#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

// A screen with an editor for every founder field.
class FounderScreen : public Screen {
 public:
  explicit FounderScreen(ScreenContext& context) : Screen(context) {
    for (const FounderField& field : FOUNDER_FIELDS())
      page()->addWidget(new FounderFieldEditor(*context.projects, field.key, this));
    page()->addStretch(1);
  }
};

class FounderFieldEditorTest : public ProjectUiFixture {
 protected:
  std::unique_ptr<ShellHarness> harness() {
    return hostScreen(u"/project"_s, [](ScreenContext& context, const RouteMatch&) {
      return new FounderScreen(context);
    });
  }
};

TEST_F(FounderFieldEditorTest, FounderEditorsReadCheckAndSaveEachKind) {
  startWith(document(u"p1"_s, u"Quán Gió"_s));
  auto h = harness();
  auto* capital =
      h->shell().currentScreen()->findChild<FounderFieldEditor*>(u"founder.capitalVnd"_s);
  ASSERT_NE(capital, nullptr);
  QLineEdit* amount = qobject_cast<QLineEdit*>(capital->input());

  // A number the parser refuses is reported and nothing is saved.
  typeInto(amount, u"12,5"_s);
  QTest::mouseClick(capital->saveButton(), Qt::LeftButton);
  settle();
  const QString parserMessage = parseNumberInput(u"12,5"_s, false).error;
  ASSERT_FALSE(parserMessage.isEmpty());
  EXPECT_EQ(capital->status()->text(), parserMessage);
  EXPECT_EQ(current().founder.capitalVnd, std::nullopt);
  EXPECT_EQ(amount->text(), u"12,5"_s);  // kept for correcting

  typeInto(amount, u"500.000.000"_s);
  QTest::mouseClick(capital->saveButton(), Qt::LeftButton);
  settle();
  EXPECT_EQ(current().founder.capitalVnd, 500000000);
  EXPECT_EQ(capital->status()->text(), u"Đã lưu vào dự án."_s);

  // A change stored elsewhere resets the input; an emptied input saves null.
  edit([](const Project& p) {
    Project next = p;
    next.founder.capitalVnd = 750000000;
    return next;
  });
  EXPECT_EQ(amount->text(), u"750.000.000"_s);
  typeInto(amount, u" "_s);
  QTest::mouseClick(capital->saveButton(), Qt::LeftButton);
  settle();
  EXPECT_EQ(current().founder.capitalVnd, std::nullopt);
  EXPECT_EQ(amount->text(), QString());

  auto* budget =
      h->shell().currentScreen()->findChild<FounderFieldEditor*>(u"founder.budgetRange"_s);
  auto* budgetCombo = qobject_cast<QComboBox*>(budget->input());
  EXPECT_EQ(budgetCombo->itemText(0), u"Chưa chọn"_s);
  pick(budgetCombo, indexOfCode(budgetCombo, u"FROM_700M_TO_1500M"_s));
  QTest::mouseClick(budget->saveButton(), Qt::LeftButton);
  settle();
  EXPECT_EQ(current().founder.budgetRange, u"FROM_700M_TO_1500M"_s);

  auto* opening =
      h->shell().currentScreen()->findChild<FounderFieldEditor*>(u"founder.targetOpeningDate"_s);
  auto* date = qobject_cast<QDateEdit*>(opening->input());
  EXPECT_EQ(date->text(), u"Chưa chọn"_s);
  date->setDate(QDate(2027, 3, 1));
  QTest::mouseClick(opening->saveButton(), Qt::LeftButton);
  settle();
  EXPECT_EQ(current().founder.targetOpeningDate, u"2027-03-01"_s);

  auto* area =
      h->shell().currentScreen()->findChild<FounderFieldEditor*>(u"founder.areaPreference"_s);
  typeInto(area->input(), u"  Cầu Giấy "_s);
  QTest::keyClick(area->input(), Qt::Key_Return);
  settle();
  EXPECT_EQ(current().founder.areaPreference, u"Cầu Giấy"_s);

  // The multi-line editor; an unknown key shows nothing.
  auto* customer =
      h->shell().currentScreen()->findChild<FounderFieldEditor*>(u"founder.targetCustomer"_s);
  ASSERT_NE(customer, nullptr);
  auto* text = qobject_cast<QPlainTextEdit*>(customer->input());
  text->setFocus();
  typeText(text, u"Nhân viên văn phòng"_s);
  QTest::mouseClick(customer->saveButton(), Qt::LeftButton);
  settle();
  EXPECT_EQ(current().founder.targetCustomer, u"Nhân viên văn phòng"_s);
  FounderFieldEditor unknown(*provider_, u"founder.name"_s);
  EXPECT_EQ(unknown.field(), nullptr);
  EXPECT_EQ(unknown.input(), nullptr);
  EXPECT_TRUE(unknown.isHidden());
}

}  // namespace

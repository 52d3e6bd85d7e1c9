#include "support/QtPrinters.h"
#include "support/ShellHarness.h"
#include "ui/kit/Commit.h"
#include "ui/kit/NumberField.h"
#include "ui/kit/TextField.h"

#include <QDialog>
#include <QFutureInterface>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

// A shown, active window with the field and a second control to Tab to.
template <typename Field>
struct Form {
  template <typename Options>
  explicit Form(Options options) {
    auto* layout = new QVBoxLayout(&window);
    field = new Field(std::move(options), &window);
    other = new QLineEdit(&window);
    layout->addWidget(field);
    layout->addWidget(other);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
  }

  QDialog window;
  Field* field = nullptr;
  QLineEdit* other = nullptr;
};

QString noteText(const FieldFrame* field) {
  for (QLabel* label : field->findChildren<QLabel*>()) {
    if (label->isVisible() && label->property("brmRole").toString() != u"fieldLabel"_s) {
      return label->text();
    }
  }
  return {};
}

TEST(NumberField, TypedGroupedNumberCommitsOnTabAndIsReformatted) {
  Form<NumberField> form(NumberFieldOptions{
      .label = u"Tiền thuê mỗi tháng"_s, .unit = u"đ"_s, .hint = u"Theo hợp đồng"_s});
  std::vector<std::optional<double>> commits;
  form.field->setCommitAction([&](std::optional<double> v) {
    commits.push_back(v);
    return commitSucceeded();
  });
  EXPECT_EQ(form.field->labelText(), u"Tiền thuê mỗi tháng (đ)"_s);
  EXPECT_EQ(form.field->lineEdit()->placeholderText(), u"Chưa biết"_s);

  typeText(form.field->lineEdit(), u"25.000.000"_s);
  EXPECT_TRUE(commits.empty());  // nothing is committed while typing
  QTest::keyClick(form.field->lineEdit(), Qt::Key_Tab);
  ASSERT_EQ(commits.size(), 1u);
  EXPECT_EQ(commits.at(0), 25000000.0);
  EXPECT_TRUE(form.other->hasFocus());
  EXPECT_EQ(form.field->text(), u"25.000.000"_s);
  EXPECT_EQ(noteText(form.field), u"Theo hợp đồng"_s);

  // Typed without grouping, it is shown grouped; the same value again commits nothing.
  form.field->lineEdit()->setFocus();
  form.field->lineEdit()->selectAll();
  typeText(form.field->lineEdit(), u"25000000"_s);
  QTest::keyClick(form.field->lineEdit(), Qt::Key_Tab);
  EXPECT_EQ(commits.size(), 1u);
  EXPECT_EQ(form.field->text(), u"25.000.000"_s);

  // Emptying the field commits unknown.
  form.field->lineEdit()->setFocus();
  form.field->lineEdit()->clear();
  QTest::keyClick(form.field->lineEdit(), Qt::Key_Tab);
  ASSERT_EQ(commits.size(), 2u);
  EXPECT_EQ(commits.at(1), std::nullopt);
}

struct RejectCase {
  NumberFieldOptions options;
  QString typed;
  QString error;
};

TEST(NumberField, RejectsBadTextWithItsMessageAndCommitsNothing) {
  const std::vector<RejectCase> cases = {
      {{.label = u"Số chỗ"_s}, u"2,5"_s, u"Số chưa đúng định dạng"_s},
      {{.label = u"Ngày"_s, .minimum = 1, .maximum = 31}, u"0"_s, u"Nhập số từ 1 đến 31."_s},
      {{.label = u"Ngày"_s, .minimum = 1, .maximum = 31}, u"32"_s, u"Nhập số từ 1 đến 31."_s},
      {{.label = u"Vốn"_s, .minimum = 1000}, u"999"_s, u"Nhập số từ 1.000 trở lên."_s},
      {{.label = u"Vốn"_s}, u"-5"_s, u"Chỉ nhập số không âm, ví dụ 25.000.000"_s},
      {{.label = u"Vốn"_s}, u"năm"_s, u"Chỉ nhập số không âm, ví dụ 25.000.000"_s},
      {{.label = u"Thay đổi"_s, .minimum = -100}, u"âm năm"_s, u"Chỉ nhập số, ví dụ -10 hoặc 25"_s},
      {{.label = u"Ly"_s, .decimal = true, .integer = true}, u"2,5"_s, u"Nhập số nguyên."_s},
      {{.label = u"Tỷ lệ"_s, .decimal = true}, u"1.2345"_s, u"Số chưa đúng định dạng"_s},
  };
  for (const RejectCase& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    NumberFieldOptions options = c.options;
    options.hint = u"Gợi ý"_s;
    Form<NumberField> form(options);
    form.field->setValue(7);
    int commits = 0;
    form.field->setCommitAction([&](std::optional<double>) {
      ++commits;
      return commitSucceeded();
    });
    form.field->lineEdit()->selectAll();
    typeText(form.field->lineEdit(), c.typed);
    QTest::keyClick(form.field->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(commits, 0);
    EXPECT_EQ(form.field->errorText(), c.error);
    // The error replaces the hint and is what assistive technology reads.
    EXPECT_EQ(noteText(form.field), c.error);
    EXPECT_TRUE(form.field->lineEdit()->property("invalid").toBool());
    EXPECT_EQ(form.field->lineEdit()->accessibleDescription(), c.error);
    EXPECT_EQ(form.field->text(), c.typed);  // the user's text stays to be corrected
    EXPECT_EQ(form.field->committedValue(), 7.0);

    // A new value from outside is known to the field but leaves the text being corrected.
    form.field->setValue(8);
    EXPECT_EQ(form.field->value(), 8.0);
    EXPECT_EQ(form.field->text(), c.typed);
    EXPECT_EQ(form.field->errorText(), c.error);

    // Once the text shows the committed value again, a new value replaces it and clears the
    // error.
    form.field->lineEdit()->selectAll();
    typeText(form.field->lineEdit(), u"8"_s);
    QTest::keyClick(form.field->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(commits, 0);
    form.field->setValue(9);
    EXPECT_EQ(form.field->text(), u"9"_s);
    EXPECT_EQ(form.field->errorText(), QString());
    EXPECT_EQ(noteText(form.field), u"Gợi ý"_s);
    EXPECT_FALSE(form.field->lineEdit()->property("invalid").toBool());
  }
}

TEST(NumberField, SignedAndDecimalEntries) {
  Form<NumberField> form(NumberFieldOptions{.label = u"Thay đổi giá"_s,
                                            .unit = u"%"_s,
                                            .decimal = true,
                                            .minimum = -100,
                                            .maximum = 100});
  std::optional<double> last;
  form.field->setCommitAction([&](std::optional<double> v) {
    last = v;
    return commitSucceeded();
  });
  typeText(form.field->lineEdit(), u"-12,5"_s);
  QTest::keyClick(form.field->lineEdit(), Qt::Key_Tab);
  EXPECT_EQ(last, -12.5);
  EXPECT_EQ(form.field->text(), u"-12,5"_s);
}

TEST(NumberField, EnterCommitsWithoutSubmittingTheDialog) {
  Form<NumberField> form(NumberFieldOptions{.label = u"Giá bán"_s});
  auto* submit = new QPushButton(u"Lưu"_s, &form.window);
  submit->setDefault(true);
  bool submitted = false;
  QObject::connect(&form.window, &QDialog::accepted, [&] { submitted = true; });
  QObject::connect(submit, &QPushButton::clicked, &form.window, &QDialog::accept);
  std::optional<double> last;
  form.field->setCommitAction([&](std::optional<double> v) {
    last = v;
    return commitSucceeded();
  });
  typeText(form.field->lineEdit(), u"45000"_s);
  QTest::keyClick(form.field->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(last, 45000.0);
  EXPECT_EQ(form.field->text(), u"45.000"_s);
  EXPECT_FALSE(submitted);
  EXPECT_TRUE(form.window.isVisible());
}

TEST(NumberField, FailedCommitRevertsAndSaysNothingWasLost) {
  Form<NumberField> form(NumberFieldOptions{.label = u"Tiền cọc"_s, .hint = u"Gợi ý"_s});
  form.field->setValue(100);
  form.field->setCommitAction([](std::optional<double>) { return commitFailed(); });
  form.field->lineEdit()->selectAll();
  typeText(form.field->lineEdit(), u"500"_s);
  QTest::keyClick(form.field->lineEdit(), Qt::Key_Tab);
  EXPECT_EQ(form.field->errorText(),
            u"Chưa lưu được. Dữ liệu trước đó vẫn giữ nguyên; hãy thử lại."_s);
  EXPECT_EQ(form.field->text(), u"100"_s);
  EXPECT_EQ(form.field->committedValue(), 100.0);

  // A save that fails later (off the user-interface thread) reverts the same way.
  QFutureInterface<void> pending;
  pending.reportStarted();
  form.field->setCommitAction([&](std::optional<double>) { return pending.future(); });
  form.field->lineEdit()->setFocus();
  form.field->lineEdit()->selectAll();
  typeText(form.field->lineEdit(), u"700"_s);
  QTest::keyClick(form.field->lineEdit(), Qt::Key_Tab);
  EXPECT_EQ(form.field->errorText(), QString());
  EXPECT_EQ(form.field->text(), u"700"_s);
  pending.reportException(std::make_exception_ptr(std::runtime_error("disk full")));
  pending.reportFinished();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !form.field->errorText().isEmpty(); }, 2000));
  EXPECT_EQ(form.field->text(), u"100"_s);
  EXPECT_EQ(form.field->committedValue(), 100.0);
}

// Types over the whole text, as a person selecting it first would.
void replaceText(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  typeText(edit, text);
}

// A commit whose outcome the test decides.
struct PendingSave {
  QFutureInterface<void> promise;
  PendingSave() { promise.reportStarted(); }
  void succeed() { promise.reportFinished(); }
  void fail() {
    promise.reportException(std::make_exception_ptr(std::runtime_error("disk full")));
    promise.reportFinished();
  }
};

TEST(NumberField, TextTypedWhileASaveRunsIsNeverOverwritten) {
  Form<NumberField> form(NumberFieldOptions{.label = u"Giá bán"_s});
  form.field->setValue(30000);
  std::vector<std::unique_ptr<PendingSave>> saves;
  form.field->setCommitAction([&](std::optional<double>) {
    saves.push_back(std::make_unique<PendingSave>());
    return saves.back()->promise.future();
  });
  QLineEdit* edit = form.field->lineEdit();
  replaceText(edit, u"35000"_s);
  QTest::keyClick(edit, Qt::Key_Return);
  ASSERT_EQ(saves.size(), 1u);
  replaceText(edit, u"36000"_s);

  // The document with the first value arrives, then its save finishes.
  form.field->setValue(35000);
  saves[0]->succeed();
  QCoreApplication::processEvents();
  EXPECT_EQ(edit->text(), u"36000"_s);
  EXPECT_EQ(form.field->value(), 35000.0);
  EXPECT_EQ(form.field->errorText(), QString());
  QTest::keyClick(edit, Qt::Key_Return);
  ASSERT_EQ(saves.size(), 2u);
  EXPECT_EQ(edit->text(), u"36.000"_s);

  // Another field's earlier save publishes the document without this field's value, then this
  // save fails: the failure is shown and the field falls back to the stored value.
  form.field->setValue(35000);
  EXPECT_EQ(edit->text(), u"36.000"_s);
  EXPECT_EQ(form.field->committedValue(), 36000.0);
  saves[1]->fail();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !form.field->errorText().isEmpty(); }, 2000));
  EXPECT_EQ(form.field->errorText(),
            u"Chưa lưu được. Dữ liệu trước đó vẫn giữ nguyên; hãy thử lại."_s);
  EXPECT_EQ(edit->text(), u"35.000"_s);
  EXPECT_EQ(form.field->committedValue(), 35000.0);

  // A failure after the user typed on keeps the new text and still says the save failed.
  replaceText(edit, u"37000"_s);
  QTest::keyClick(edit, Qt::Key_Return);
  ASSERT_EQ(saves.size(), 3u);
  replaceText(edit, u"38000"_s);
  saves[2]->fail();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !form.field->errorText().isEmpty(); }, 2000));
  EXPECT_EQ(edit->text(), u"38000"_s);
  EXPECT_EQ(form.field->committedValue(), 35000.0);
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(saves.size(), 4u);
}

TEST(TextField, TextTypedWhileASaveRunsIsNeverOverwritten) {
  Form<TextField> form(TextFieldOptions{.label = u"Tên dự án"_s, .required = true});
  form.field->setValue(u"Quán Gió"_s);
  std::vector<std::unique_ptr<PendingSave>> saves;
  form.field->setCommitAction([&](std::optional<QString>) {
    saves.push_back(std::make_unique<PendingSave>());
    return saves.back()->promise.future();
  });
  auto* edit = qobject_cast<QLineEdit*>(form.field->editor());
  ASSERT_NE(edit, nullptr);
  replaceText(edit, u"Quán Mây"_s);
  QTest::keyClick(edit, Qt::Key_Return);
  ASSERT_EQ(saves.size(), 1u);
  typeText(edit, u" Hồ Tây"_s);

  form.field->setValue(u"Quán Mây"_s);
  saves[0]->succeed();
  QCoreApplication::processEvents();
  EXPECT_EQ(form.field->text(), u"Quán Mây Hồ Tây"_s);
  QTest::keyClick(edit, Qt::Key_Return);
  ASSERT_EQ(saves.size(), 2u);

  // An older document arriving while this save runs neither resets the text nor hides the
  // failure.
  form.field->setValue(u"Quán Mây"_s);
  EXPECT_EQ(form.field->text(), u"Quán Mây Hồ Tây"_s);
  saves[1]->fail();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !form.field->errorText().isEmpty(); }, 2000));
  EXPECT_EQ(form.field->text(), u"Quán Mây"_s);
  EXPECT_EQ(form.field->committedValue(), u"Quán Mây"_s);
}

TEST(NumberField, HiddenLabelStillNamesTheField) {
  NumberField field(NumberFieldOptions{
      .label = u"Số ly mỗi ngày"_s, .unit = u"ly"_s, .display = FieldDisplay::HiddenLabel});
  field.show();
  EXPECT_EQ(field.lineEdit()->accessibleName(), u"Số ly mỗi ngày (ly)"_s);
  for (QLabel* label : field.findChildren<QLabel*>()) {
    EXPECT_FALSE(label->isVisible()) << label->text().toStdString();
  }
}

TEST(TextField, CommitsTrimmedTextOrNullAndKeepsRequiredValues) {
  Form<TextField> form(TextFieldOptions{.label = u"Tên dự án"_s, .required = true});
  form.field->setValue(u"Quán Gió"_s);
  std::vector<std::optional<QString>> commits;
  form.field->setCommitAction([&](std::optional<QString> v) {
    commits.push_back(v);
    return commitSucceeded();
  });
  auto* edit = qobject_cast<QLineEdit*>(form.field->editor());
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  typeText(edit, u"  Cà phê Phố Cổ  "_s);
  QTest::keyClick(edit, Qt::Key_Return);
  ASSERT_EQ(commits.size(), 1u);
  EXPECT_EQ(commits.at(0), u"Cà phê Phố Cổ"_s);
  EXPECT_EQ(form.field->text(), u"Cà phê Phố Cổ"_s);

  // A required field emptied goes back to its value and commits nothing.
  edit->clear();
  typeText(edit, u"   "_s);
  QTest::keyClick(edit, Qt::Key_Tab);
  EXPECT_EQ(commits.size(), 1u);
  EXPECT_EQ(form.field->text(), u"Cà phê Phố Cổ"_s);
}

TEST(TextField, MultiLineCommitsOnLeavingAndEmptyMeansNull) {
  Form<TextField> form(TextFieldOptions{.label = u"Ghi chú"_s, .multiLine = true});
  form.field->setValue(u"cũ"_s);
  std::vector<std::optional<QString>> commits;
  form.field->setCommitAction([&](std::optional<QString> v) {
    commits.push_back(v);
    return commitSucceeded();
  });
  auto* edit = qobject_cast<QPlainTextEdit*>(form.field->editor());
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  edit->selectAll();
  typeText(edit, u"dòng một"_s);
  QTest::keyClick(edit, Qt::Key_Return);
  typeText(edit, u"dòng hai"_s);
  EXPECT_TRUE(commits.empty());  // Enter starts a new line
  QTest::keyClick(edit, Qt::Key_Tab);
  ASSERT_EQ(commits.size(), 1u);
  EXPECT_EQ(commits.at(0), u"dòng một\ndòng hai"_s);

  edit->setFocus();
  edit->clear();
  QTest::keyClick(edit, Qt::Key_Tab);
  ASSERT_EQ(commits.size(), 2u);
  EXPECT_EQ(commits.at(1), std::nullopt);

  form.field->setCommitAction([](std::optional<QString>) { return commitFailed(); });
  edit->setFocus();
  typeText(edit, u"mới"_s);
  QTest::keyClick(edit, Qt::Key_Tab);
  EXPECT_EQ(form.field->errorText(),
            u"Chưa lưu được. Dữ liệu trước đó vẫn giữ nguyên; hãy thử lại."_s);
  EXPECT_EQ(form.field->text(), u"cũ"_s);
}

}  // namespace

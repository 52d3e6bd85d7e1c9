#include "storage/ProjectProvider.h"
#include "storage/StorageFixture.h"
#include "support/MemoryPreferences.h"
#include "support/QtPrinters.h"
#include "support/ShellHarness.h"
#include "ui/kit/FormError.h"
#include "ui/kit/InputField.h"
#include "ui/kit/LinkButton.h"
#include "ui/kit/Notice.h"
#include "ui/kit/NumberField.h"
#include "ui/kit/TextField.h"
#include "ui/screens/shell/LoadErrorView.h"
#include "ui/shell/ProjectScreen.h"
#include "ui/shell/Shell.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPromise>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

// A project-bound screen that shows the project's name and counts its builds and refreshes.
class NameScreen : public ProjectScreen {
 public:
  explicit NameScreen(ScreenContext& context) : ProjectScreen(context) { follow(); }

  QLabel* name = nullptr;
  int builds = 0;
  int refreshes = 0;

 protected:
  QWidget* createContent() override {
    ++builds;
    name = new QLabel;
    return name;
  }
  void refresh(const Project& project) override {
    ++refreshes;
    name->setText(project.name);
  }
};

// A project-bound screen built from the kit's entry fields the way a new screen would be.
class FormScreen : public ProjectScreen {
 public:
  explicit FormScreen(ScreenContext& context) : ProjectScreen(context) { follow(); }

  TextField* name = nullptr;
  NumberField* capital = nullptr;
  InputField* draft = nullptr;
  FormError* error = nullptr;

 protected:
  QWidget* createContent() override {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    name = new TextField(TextFieldOptions{u"Tên dự án"_s}, box);
    capital = new NumberField(NumberFieldOptions{u"Vốn"_s}, box);
    draft = new InputField(u"Tên món"_s, {}, FieldDisplay::Normal, box);
    error = new FormError(box);
    for (QWidget* widget : std::initializer_list<QWidget*>{name, capital, draft, error})
      layout->addWidget(widget);
    return box;
  }
  void refresh(const Project& project) override {
    name->setValue(project.name);
    const std::optional<qint64> amount = project.founder.capitalVnd;
    capital->setValue(amount ? std::optional<double>(double(*amount)) : std::nullopt);
  }
};

class ProjectScreenTest : public StorageFixture {
 protected:
  void settle() {
    provider_->waitForIdle();
    QCoreApplication::processEvents();
  }

  MemoryPreferences prefs_;
  std::unique_ptr<ProjectProvider> provider_ = std::make_unique<ProjectProvider>(store_, prefs_);
};

TEST_F(ProjectScreenTest, FollowsTheProviderAndBuildsItsContentOnce) {
  ShellHarness h([this](ScreenRegistry& registry, ScreenContext& context) {
    context.projects = provider_.get();
    registry.add(u"/menu"_s, [](ScreenContext& c, const RouteMatch&) { return new NameScreen(c); });
  });
  h.open(u"/menu"_s);
  auto* screen = static_cast<NameScreen*>(h.shell().currentScreen());
  EXPECT_EQ(screen->view(), ProjectScreen::View::Loading);
  EXPECT_EQ(visibleLabelTexts(screen), QStringList{u"Đang mở dự án…"_s});

  provider_->start();
  settle();
  EXPECT_EQ(screen->view(), ProjectScreen::View::NoProject);
  EXPECT_TRUE(visibleLabelTexts(screen).contains(u"Chưa có dự án"_s));
  LinkButton* start = screen->findChild<LinkButton*>();
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->target(), u"/start"_s);

  provider_->createProject(document(u"p1"_s, u"Quán Gió"_s));
  settle();
  EXPECT_EQ(screen->view(), ProjectScreen::View::Content);
  EXPECT_EQ(screen->name->text(), u"Quán Gió"_s);
  QPointer<QLabel> built = screen->name;

  provider_->updateProject([](const Project& p) {
    Project next = p;
    next.name = u"Quán Gió Hồ Tây"_s;
    return next;
  });
  settle();
  EXPECT_EQ(screen->name->text(), u"Quán Gió Hồ Tây"_s);
  EXPECT_EQ(screen->name, built.data());  // refreshed, not rebuilt
  EXPECT_EQ(screen->builds, 1);
  EXPECT_EQ(screen->refreshes, 2);
}

TEST_F(ProjectScreenTest, ACorruptStoredProjectShowsTheLoadErrorScreen) {
  store_->create(document(u"ok"_s, u"Quán cũ"_s));
  insertRawRow(u"broken"_s, u"2027-01-01T00:00:00.000Z"_s, u"{\"schemaVersion\":1,\"id\":"_s);
  ShellHarness h([this](ScreenRegistry& registry, ScreenContext& context) {
    context.projects = provider_.get();
    registry.add(u"/menu"_s, [](ScreenContext& c, const RouteMatch&) { return new NameScreen(c); });
  });
  provider_->start();
  settle();
  provider_->selectProject(u"broken"_s);
  settle();
  ASSERT_EQ(provider_->status(), ProjectProvider::Status::Error);

  h.open(u"/menu"_s);
  auto* screen = static_cast<NameScreen*>(h.shell().currentScreen());
  EXPECT_EQ(screen->view(), ProjectScreen::View::LoadError);
  auto* view = screen->findChild<LoadErrorView*>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->notice()->tone(), Tone::Danger);
  EXPECT_EQ(view->notice()->texts(),
            (QStringList{u"Không mở được dữ liệu trên thiết bị này"_s,
                         u"Một dự án đã lưu trên thiết bị bị lỗi và không đọc được. Hãy khôi phục "
                         u"từ tệp sao lưu."_s,
                         u"Bạn vẫn có thể đọc bài học trong Học viện."_s,
                         u"Hãy thử khởi động lại ứng dụng; nếu vẫn lỗi, khôi phục từ tệp sao lưu "
                         u".brm."_s}));
  // The rest of the application keeps working.
  h.open(u"/tools"_s);
  EXPECT_EQ(h.shell().currentScreen()->objectName(), u"toolsHub"_s);

  for (const int width : {1360, 960}) {
    const QString file =
        h.render(u"/menu"_s, u"load-error-"_s + QString::number(width), QSize(width, 860));
    EXPECT_TRUE(QFile::exists(file));
  }
}

// Both projects have the same name and capital, so only what was typed tells them apart.
TEST_F(ProjectScreenTest, AnotherProjectResetsTypedInputWhileANewVersionKeepsIt) {
  ShellHarness h([this](ScreenRegistry& registry, ScreenContext& context) {
    context.projects = provider_.get();
    registry.add(u"/menu"_s, [](ScreenContext& c, const RouteMatch&) { return new FormScreen(c); });
  });
  provider_->start();
  settle();
  for (const QString& id : {u"a"_s, u"b"_s}) {
    Json doc = document(id, u"Quán Gió"_s);
    doc["founder"] = Json{{"capitalVnd", 500000000}};
    provider_->createProject(doc);
    settle();
  }
  provider_->selectProject(u"a"_s);
  settle();
  h.open(u"/menu"_s);
  auto* screen = static_cast<FormScreen*>(h.shell().currentScreen());
  ASSERT_EQ(screen->view(), ProjectScreen::View::Content);
  QPromise<void> save;
  screen->capital->setCommitAction([&save](std::optional<double>) {
    save.start();
    return save.future();
  });
  QSignalSpy committed(screen->capital, &NumberField::committed);

  const auto typeInto = [](QWidget* editor, const QString& text) {
    editor->setFocus();
    typeText(editor, text);
  };
  typeInto(screen->draft->lineEdit(), u"Bạc xỉu"_s);
  screen->error->showMessage(u"Giá bán phải là số."_s);
  // A capital typed and committed for A is still saving when B is opened.
  screen->capital->lineEdit()->selectAll();
  typeInto(screen->capital->lineEdit(), u"12"_s);
  QTest::keyClick(screen->capital->lineEdit(), Qt::Key_Return);
  ASSERT_TRUE(save.future().isStarted());
  typeInto(screen->name->editor(), u" Hồ Tây"_s);

  // A new version of the same project leaves what was typed alone.
  provider_->updateProject([](const Project& p) {
    Project next = p;
    next.founder.areaPreference = u"Tây Hồ"_s;
    return next;
  });
  settle();
  EXPECT_EQ(screen->name->text(), u"Quán Gió Hồ Tây"_s);
  EXPECT_EQ(screen->draft->text(), u"Bạc xỉu"_s);
  EXPECT_TRUE(screen->error->isVisibleTo(screen));

  provider_->selectProject(u"b"_s);
  settle();
  ASSERT_EQ(provider_->project()->id, u"b"_s);
  EXPECT_EQ(screen->name->text(), u"Quán Gió"_s);
  EXPECT_EQ(screen->capital->text(), u"500.000.000"_s);
  EXPECT_EQ(screen->draft->text(), QString());
  EXPECT_FALSE(screen->error->isVisibleTo(screen));

  // Its outcome belongs to A and no longer reaches the field.
  save.finish();
  QCoreApplication::processEvents();
  EXPECT_EQ(committed.count(), 0);
  EXPECT_EQ(screen->capital->text(), u"500.000.000"_s);
  EXPECT_FALSE(screen->capital->isInvalid());
}

}  // namespace

#include "storage/ProjectProvider.h"
#include "storage/StorageFixture.h"
#include "support/MemoryPreferences.h"
#include "support/QtPrinters.h"
#include "support/ShellHarness.h"
#include "ui/kit/LinkButton.h"
#include "ui/kit/Notice.h"
#include "ui/screens/shell/LoadErrorView.h"
#include "ui/shell/ProjectScreen.h"
#include "ui/shell/Shell.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTest>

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

}  // namespace

#include "ProjectUiFixture.h"
#include "support/ScriptedMessages.h"

#include "domain/format/Display.h"
#include "domain/project/ProjectJson.h"
#include "ui/kit/Collapsible.h"
#include "ui/kit/LinkButton.h"
#include "ui/kit/Notice.h"
#include "ui/screens/sites/CounterDraftFile.h"
#include "ui/screens/sites/SiteTrafficTab.h"
#include "ui/screens/sites/TallyBoard.h"
#include "ui/screens/sites/TrafficCountScreen.h"
#include "ui/screens/sites/TrafficSessionRow.h"
#include "ui/shell/ProjectScreen.h"
#include "ui/shell/Routes.h"
#include "ui/shell/Shell.h"

#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

// Stands in for the site's detail page: only its traffic tab.
class TrafficTabHost : public ProjectScreen {
 public:
  TrafficTabHost(ScreenContext& context, const RouteMatch& match)
      : ProjectScreen(context), siteId_(match.param(u"siteId"_s)) {
    follow();
  }
  SiteTrafficTab* tab() const { return tab_; }

 protected:
  QWidget* createContent() override { return tab_ = new SiteTrafficTab(context()); }
  void refresh(const Project& project) override {
    for (const Site& site : project.sites) {
      if (site.id == siteId_) tab_->showSite(project, site);
    }
  }

 private:
  QString siteId_;
  SiteTrafficTab* tab_ = nullptr;
};

// The card's texts as read, markup left out.
QString shownText(const QWidget* root, const QString& name) {
  QStringList texts;
  for (const QString& text : visibleLabelTexts(root->findChild<QWidget*>(name)))
    texts.append(QTextDocumentFragment::fromHtml(text).toPlainText());
  return texts.join(u' ');
}

TrafficSession session(const QString& id, int pedestrians, bool finished, bool weekend = false) {
  TrafficSession s;
  s.id = id;
  // Thursday or Saturday, 08:00 in Hanoi.
  s.startedAt = weekend ? u"2026-10-10T01:00:00.000Z"_s : u"2026-10-08T01:00:00.000Z"_s;
  if (finished) s.endedAt = weekend ? u"2026-10-10T01:45:00.000Z"_s : u"2026-10-08T01:30:00.000Z"_s;
  s.activeMinutes = weekend ? 45 : 30;
  s.dayType = weekend ? u"WEEKEND"_s : u"WEEKDAY"_s;
  s.counts = {pedestrians, 40, 2};
  return s;
}

class SiteCountTest : public ProjectUiFixture {
 protected:
  void open(const QList<TrafficSession>& sessions, const QString& address) {
    Project p = parseProject(document(u"p1"_s, u"Quán Gió"_s));
    Site site;
    site.id = u"s1"_s;
    site.name = u"Nhà phố Trần Duy Hưng"_s;
    site.trafficSessions = sessions;
    p.sites = {site};
    p.activeSiteId = site.id;
    provider_->start();
    settle();
    provider_->createProject(p);
    settle();
    reopen(address);
  }

  // A new window on the same data, as after a restart.
  void reopen(const QString& address) {
    harness_.reset();
    harness_ = std::make_unique<ShellHarness>([this](ScreenRegistry& r, ScreenContext& c) {
      c.projects = provider_.get();
      r.add(paths::str(routes::kSiteTraffic), [this](ScreenContext& c, const RouteMatch& m) {
        return new TrafficCountScreen(c, m, {&messages_, draftFolder(), draftIntervalMs_});
      });
      r.add(paths::str(routes::kSiteDetail),
            [](ScreenContext& c, const RouteMatch& m) { return new TrafficTabHost(c, m); });
    });
    harness_->open(address);
  }

  QString draftFolder() const { return temp_.filePath(u"data"_s); }

  TrafficCountScreen* screen() const {
    return qobject_cast<TrafficCountScreen*>(harness_->shell().currentScreen());
  }
  TallyBoard* board() const { return screen()->board(); }
  QString countOn(const QString& key) const {
    return board()->tallyButton(key)->findChildren<QLabel*>().first()->text();
  }
  void press(const QString& text) {
    QPushButton* button = nullptr;
    for (QPushButton* candidate : screen()->findChildren<QPushButton*>()) {
      if (candidate->text() == text && candidate->isVisibleTo(screen())) button = candidate;
    }
    ASSERT_NE(button, nullptr) << text.toStdString();
    ASSERT_TRUE(button->isEnabled()) << text.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
  }
  void key(Qt::Key k) { QTest::keyClick(screen(), k); }
  QString noticeText() const {
    auto* notice = screen()->findChild<Notice*>(u"saveNotice"_s);
    return notice == nullptr ? QString() : notice->texts().join(u' ');
  }
  const Site& storedSite() const { return current().sites.first(); }
  const TrafficSession* stored(const QString& id) const {
    for (const TrafficSession& s : storedSite().trafficSessions) {
      if (s.id == id) return &s;
    }
    return nullptr;
  }

  // The current address at both window widths, for a look (build/screens/NAME-WIDTH.png).
  void renderBoth(const QString& name) {
    const QString address = harness_->navigator().current().toString();
    for (const int width : {1360, 960}) {
      EXPECT_TRUE(QFile::exists(
          harness_->render(address, name + u"-"_s + QString::number(width), QSize(width, 1100))));
    }
  }

  brelmora::testing::ScriptedMessages messages_;
  int draftIntervalMs_ = 3000;
  std::unique_ptr<ShellHarness> harness_;
};

TEST_F(SiteCountTest, CountsWithTheMouseAndTheKeysOnlyWhileRunning) {
  open({}, u"/site/s1/dem-luu-luong"_s);
  ASSERT_NE(screen(), nullptr);
  EXPECT_EQ(screen()->findChild<LinkButton*>(u"backToSite"_s)->text(),
            u"← Nhà phố Trần Duy Hưng"_s);
  EXPECT_EQ(board()->statusText(), u"Chưa bắt đầu"_s);
  EXPECT_EQ(board()->clockText(), u"00:00"_s);
  EXPECT_FALSE(board()->tallyButton(u"pedestrian"_s)->isEnabled());
  renderBoth(u"site-count-idle"_s);
  key(Qt::Key_1);  // nothing before the start
  EXPECT_EQ(screen()->counterState().counts, (TrafficCounts{0, 0, 0}));

  press(u"Bắt đầu đếm"_s);
  QTest::mouseClick(board()->tallyButton(u"pedestrian"_s), Qt::LeftButton);
  QTest::mouseClick(board()->tallyButton(u"pedestrian"_s), Qt::LeftButton);
  key(Qt::Key_2);
  key(Qt::Key_3);
  key(Qt::Key_3);
  key(Qt::Key_Backspace);
  EXPECT_EQ(screen()->counterState().counts, (TrafficCounts{2, 1, 1}));
  EXPECT_EQ(countOn(u"pedestrian"_s), u"2"_s);
  EXPECT_EQ(board()->tallyButton(u"pedestrian"_s)->accessibleName(),
            u"Thêm 1 Người đi bộ, hiện có 2"_s);
  EXPECT_EQ(board()->statusText(), u"Đang đếm · chưa lưu"_s);
  renderBoth(u"site-count-running"_s);

  // Typing in the notes counts nothing.
  screen()->weatherInput()->setFocus();
  QTest::keyClick(screen()->weatherInput(), Qt::Key_1);
  EXPECT_EQ(screen()->weatherInput()->text(), u"1"_s);
  EXPECT_EQ(screen()->counterState().counts.pedestrian, 2);
  screen()->weatherInput()->clearFocus();

  // A sample and its undo touch the sample only.
  board()->samplesSection()->setExpanded(true);
  QTest::mouseClick(board()->sampleButton(u"office"_s), Qt::LeftButton);
  EXPECT_EQ(board()->sampleButton(u"office"_s)->text(), u"Văn phòng: 1"_s);
  press(u"Hoàn tác"_s);
  EXPECT_EQ(screen()->counterState().samples.office, 0);
  EXPECT_EQ(screen()->counterState().counts, (TrafficCounts{2, 1, 1}));

  // 10 minutes 3 seconds of counting show as 10:06; then paused, presses change nothing.
  harness_->clock().advance(603000);
  key(Qt::Key_Space);
  EXPECT_EQ(board()->clockText(), u"10:06"_s);
  EXPECT_EQ(board()->statusText(), u"Tạm dừng · chưa lưu"_s);
  EXPECT_FALSE(board()->tallyButton(u"car"_s)->isEnabled());
  EXPECT_FALSE(board()->sampleButton(u"office"_s)->isEnabled());
  renderBoth(u"site-count-paused"_s);
  QTest::mouseClick(board()->tallyButton(u"car"_s), Qt::LeftButton);
  key(Qt::Key_1);
  EXPECT_EQ(screen()->counterState().counts, (TrafficCounts{2, 1, 1}));
  key(Qt::Key_Backspace);  // undo still works while paused
  EXPECT_EQ(screen()->counterState().counts, (TrafficCounts{2, 1, 0}));
  EXPECT_EQ(board()->pauseButton()->text(), u"Đếm tiếp"_s);
  key(Qt::Key_Space);
  EXPECT_EQ(screen()->counterState().status, CounterStatus::Running);
}

TEST_F(SiteCountTest, DraftSavesThenContinuesFromTheTabAndFinishesAsOneSession) {
  open({session(u"saturday"_s, 300, true, true)}, u"/site/s1/dem-luu-luong"_s);
  press(u"Bắt đầu đếm"_s);
  key(Qt::Key_1);
  harness_->clock().advance(20 * 60000);
  screen()->weatherInput()->setText(u"  Nắng nhẹ "_s);
  press(u"Lưu tạm"_s);
  settle();
  EXPECT_EQ(noticeText(), u"Đã lưu tạm. Bạn có thể đếm tiếp."_s);
  EXPECT_EQ(board()->statusText(), u"Đang đếm"_s);
  key(Qt::Key_1);
  press(u"Lưu tạm"_s);
  settle();
  ASSERT_EQ(storedSite().trafficSessions.size(), 2);
  const TrafficSession draft = storedSite().trafficSessions.last();
  EXPECT_FALSE(draft.endedAt.has_value());
  EXPECT_EQ(draft.counts.pedestrian, 2);
  EXPECT_EQ(draft.activeMinutes, 20);
  EXPECT_EQ(draft.weatherNote, u"Nắng nhẹ"_s);

  // Nothing unsaved: leaving is not held. The tab lists the session as unfinished.
  harness_->navigator().navigate(sitePath(u"s1"_s, u"luu-luong"_s));
  QCoreApplication::processEvents();
  auto* host = dynamic_cast<TrafficTabHost*>(harness_->shell().currentScreen());
  ASSERT_NE(host, nullptr);
  auto* row = host->tab()->findChild<TrafficSessionRow*>(u"session-"_s + draft.id);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(shownText(host->tab(), u"weekdaySummary"_s),
            u"Ngày thường 6 người đi bộ · 0 xe máy · 0 ô tô mỗi giờ (1 buổi, 20 phút đếm)"_s);
  EXPECT_EQ(shownText(host->tab(), u"weekendSummary"_s),
            u"Cuối tuần 400 người đi bộ · 53 xe máy · 3 ô tô mỗi giờ (1 buổi, 45 phút đếm)"_s);
  EXPECT_FALSE(host->tab()
                   ->findChild<TrafficSessionRow*>(u"session-saturday"_s)
                   ->continueButton()
                   ->isVisibleTo(host));
  renderBoth(u"site-traffic-tab"_s);
  EXPECT_EQ(row->summaryText(), formatTimestamp(draft.startedAt) +
                                    u" · Ngày thường · 20 phút · 2 đi bộ, 0 xe máy, 0 ô tô"_s);
  ASSERT_TRUE(row->continueButton()->isVisibleTo(row));
  QTest::mouseClick(row->continueButton(), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(harness_->navigator().current().queryValue(u"phien"_s), draft.id);

  ASSERT_NE(screen(), nullptr);
  EXPECT_EQ(screen()->counterState().status, CounterStatus::Paused);
  EXPECT_EQ(screen()->weatherInput()->text(), u"Nắng nhẹ"_s);
  EXPECT_EQ(countOn(u"pedestrian"_s), u"2"_s);
  key(Qt::Key_Space);
  key(Qt::Key_2);
  harness_->clock().advance(10 * 60000);
  press(u"Kết thúc và lưu"_s);
  settle();
  ASSERT_EQ(storedSite().trafficSessions.size(), 2);
  const TrafficSession finished = storedSite().trafficSessions.last();
  EXPECT_EQ(finished.id, draft.id);
  EXPECT_TRUE(finished.endedAt.has_value());
  EXPECT_EQ(finished.activeMinutes, 30);
  EXPECT_EQ(finished.counts, (TrafficCounts{2, 1, 0}));
  QCoreApplication::processEvents();
  EXPECT_EQ(harness_->navigator().current().toString(), u"/site/s1?muc=luu-luong"_s);
  EXPECT_NE(dynamic_cast<TrafficTabHost*>(harness_->shell().currentScreen()), nullptr);
}

TEST_F(SiteCountTest, ARefusedSaveKeepsTheCountsAndSaysWhy) {
  open({session(u"full"_s, 1000000, false)}, siteCountPath(u"s1"_s, u"full"_s));
  EXPECT_EQ(countOn(u"pedestrian"_s), u"1.000.000"_s);
  key(Qt::Key_Space);
  key(Qt::Key_1);
  press(u"Kết thúc và lưu"_s);
  settle();
  auto* notice = screen()->findChild<Notice*>(u"saveNotice"_s);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->tone(), Tone::Danger);
  EXPECT_EQ(noticeText(),
            u"Một số thông tin chưa hợp lệ nên chưa được lưu. Hãy kiểm tra lại các ô đã nhập."_s);
  EXPECT_EQ(countOn(u"pedestrian"_s), u"1.000.001"_s);
  EXPECT_EQ(screen()->counterState().status, CounterStatus::Paused);
  EXPECT_TRUE(screen()->counterState().dirty);
  EXPECT_EQ(storedSite().trafficSessions.first().counts.pedestrian, 1000000);
  EXPECT_EQ(harness_->navigator().current().path, u"/site/s1/dem-luu-luong"_s);
}

TEST_F(SiteCountTest, AnUnknownSiteSaysSo) {
  open({}, u"/site/khong-co/dem-luu-luong"_s);
  ASSERT_NE(screen(), nullptr);
  EXPECT_EQ(visibleLabelTexts(screen()), QStringList{u"Không tìm thấy mặt bằng."_s});
  key(Qt::Key_Space);  // no counter to start or pause
  EXPECT_EQ(screen()->counterState().status, CounterStatus::Idle);
}

TEST_F(SiteCountTest, UnsavedTalliesHoldNavigationAndTheWindowClose) {
  open({}, u"/site/s1/dem-luu-luong"_s);
  press(u"Bắt đầu đếm"_s);
  key(Qt::Key_3);
  harness_->navigator().navigate(u"/menu"_s);
  QMessageBox* dialog = screen()->leaveDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->accessibleName(), u"Có số đếm chưa lưu"_s);
  EXPECT_EQ(dialog->text(), u"Có số đếm chưa lưu. Rời trang sẽ mất phần chưa lưu."_s);
  QTest::mouseClick(dialog->findChild<QPushButton*>(u"stay"_s), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(harness_->navigator().current().path, u"/site/s1/dem-luu-luong"_s);
  EXPECT_EQ(screen()->counterState().counts.car, 1);

  messages_.answer = false;
  harness_->window().close();
  EXPECT_EQ(messages_.questions.size(), 1);
  EXPECT_TRUE(harness_->window().isVisible());

  harness_->navigator().back();  // held the same way
  ASSERT_NE(screen()->leaveDialog(), nullptr);
  QTest::mouseClick(screen()->leaveDialog()->findChild<QPushButton*>(u"leave"_s), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(harness_->navigator().current().path, u"/"_s);
}

TEST_F(SiteCountTest, ACrashCopyIsOfferedAgainAndGoesOnceSaved) {
  draftIntervalMs_ = 0;
  open({}, u"/site/s1/dem-luu-luong"_s);
  press(u"Bắt đầu đếm"_s);
  key(Qt::Key_1);
  key(Qt::Key_2);
  harness_->clock().advance(5 * 60000);
  key(Qt::Key_2);
  typeInto(screen()->weatherInput(), u"Mưa"_s);
  // Written while the screen lives, off the window's thread.
  QCoreApplication::processEvents();
  CounterDraftFile* file = screen()->draftFile();
  ASSERT_NE(file, nullptr);
  file->waitForIdle();
  const QString path = file->path();
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_TRUE(path.startsWith(draftFolder()));

  reopen(u"/site/s1/dem-luu-luong"_s);  // the screen goes without a save
  ASSERT_TRUE(screen()->draftOffer()->isVisibleTo(screen()));
  EXPECT_EQ(screen()->counterState().counts, (TrafficCounts{0, 0, 0}));
  press(u"Khôi phục buổi đếm chưa lưu"_s);
  EXPECT_FALSE(screen()->draftOffer()->isVisibleTo(screen()));
  EXPECT_EQ(screen()->counterState().counts, (TrafficCounts{1, 2, 0}));
  EXPECT_EQ(screen()->counterState().status, CounterStatus::Paused);
  EXPECT_EQ(board()->clockText(), u"05:00"_s);
  EXPECT_EQ(screen()->weatherInput()->text(), u"Mưa"_s);

  QPointer<TrafficCountScreen> restored = screen();
  press(u"Kết thúc và lưu"_s);
  settle();
  ASSERT_EQ(storedSite().trafficSessions.size(), 1);
  EXPECT_EQ(storedSite().trafficSessions.first().counts, (TrafficCounts{1, 2, 0}));
  EXPECT_EQ(storedSite().trafficSessions.first().activeMinutes, 5);
  // The screen has left for the traffic tab; once it is gone its disk work is done.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(restored.isNull());
  EXPECT_FALSE(QFile::exists(path));

  // A damaged copy is not offered.
  QFile damaged(path);
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write(R"({"version":1,"projectId":"p1","siteId":"s1","counts":7})");
  damaged.close();
  reopen(u"/site/s1/dem-luu-luong"_s);
  EXPECT_FALSE(screen()->draftOffer()->isVisibleTo(screen()));
}

}  // namespace

/*
 * Tests that ProjectProvider loads projects from the store into a current project and a list, and
 * keeps the remembered id in preferences. Each test builds a provider with startProvider, which
 * waits for the first load to finish. Selections, edits and creations are queued, and waitForIdle
 * drains them before anything is checked. Edits return futures that the tests unwrap with
 * failureOf. Some tests also check how failures are reported: validation, a switched project, a
 * locked or unreachable database, and unreadable rows.
 */
#include "domain/project/ProjectErrors.h"
#include "host/SqliteConnection.h"
#include "storage/ProjectProvider.h"
#include "storage/StorageFixture.h"
#include "storage/UserMessage.h"
#include "support/MemoryPreferences.h"
#include "support/QtPrinters.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

// Preference key that holds the current project id; tests seed it before start and read it back to
// see what the provider chose.
const QString kKey = u"coffee.currentProjectId"_s;

// The edit that renames the current project.
ProjectProvider::Edit renameTo(const QString& name) {
  // Captures the name by value because the edit runs later on the provider's queue, after renameTo
  // has returned.
  return [name](const Project& p) {
    Project next = p;
    next.name = name;
    return next;
  };
}

class ProjectProviderTest : public StorageFixture {
 protected:
  // The provider shares the fixture's store_ and prefs_, so tests can inspect both directly. It
  // must still be Loading before start(), and waitForIdle() makes the returned provider's state
  // settled.
  std::unique_ptr<ProjectProvider> startProvider() {
    auto provider = std::make_unique<ProjectProvider>(store_, prefs_);
    EXPECT_EQ(provider->status(), ProjectProvider::Status::Loading);
    provider->start();
    provider->waitForIdle();
    return provider;
  }

  // Two projects; "old" was updated before "new".
  void seedTwo() {
    // "new" has the later updatedAt, so it is the most recent project and comes first in
    // projects().
    store_->create(document(u"old"_s, u"Quán cũ"_s, u"2026-01-01T00:00:00.000Z"_s));
    store_->create(document(u"new"_s, u"Quán mới"_s, u"2026-02-01T00:00:00.000Z"_s));
  }

  // waitForFinished rethrows an exception stored in the future; returning nullptr on success lets
  // EXPECT_FALSE(failureOf(...)) express "succeeded".
  template <typename T>
  static std::exception_ptr failureOf(QFuture<T>& future) {
    try {
      future.waitForFinished();
    } catch (...) {
      return std::current_exception();
    }
    return nullptr;
  }

  // In-memory preferences whose values map tests edit directly; setting failing makes the store
  // misbehave.
  MemoryPreferences prefs_;
};

TEST_F(ProjectProviderTest, EmptyDatabaseIsReadyWithoutAProjectAndForgetsTheRememberedId) {
  // The remembered id "gone" has no row, so the provider removes the key rather than keep pointing
  // at nothing.
  prefs_.values.insert(kKey, u"gone"_s);
  auto provider = startProvider();
  EXPECT_EQ(provider->status(), ProjectProvider::Status::Ready);
  EXPECT_EQ(provider->project(), nullptr);
  EXPECT_TRUE(provider->projects().isEmpty());
  EXPECT_FALSE(prefs_.values.contains(kKey));
}

TEST_F(ProjectProviderTest, ChoosesTheRememberedProjectOrElseTheMostRecentOne) {
  seedTwo();
  // An existing remembered id is kept; a remembered id with no row, or no remembered id, falls
  // back to "new". In every case the choice is written back to the preference.
  const struct {
    std::optional<QString> remembered;
    QString current;
  } cases[] = {
      {u"old"_s, u"old"_s},
      {u"deleted"_s, u"new"_s},
      {std::nullopt, u"new"_s},
  };
  for (const auto& c : cases) {
    // Clearing per case keeps a previous case's written-back id from leaking into the next
    // provider.
    prefs_.values.clear();
    if (c.remembered) prefs_.values.insert(kKey, *c.remembered);
    auto provider = startProvider();
    ASSERT_NE(provider->project(), nullptr);
    EXPECT_EQ(provider->project()->id, c.current);
    EXPECT_EQ(prefs_.values.value(kKey), c.current);
    ASSERT_EQ(provider->projects().size(), 2);
    EXPECT_EQ(provider->projects().first().id, u"new"_s);
  }

  // A broken preference store is ignored.
  prefs_.failing = true;
  // Even with failing preferences, startup still picks the most recent project instead of failing.
  EXPECT_EQ(startProvider()->project()->id, u"new"_s);
}

TEST_F(ProjectProviderTest, SelectingAnUnknownIdFallsBackToTheMostRecentProject) {
  seedTwo();
  auto provider = startProvider();
  provider->selectProject(u"old"_s);
  provider->waitForIdle();
  EXPECT_EQ(provider->project()->id, u"old"_s);
  // An id with no row behaves like the startup fallback: "new" becomes current and is remembered.
  provider->selectProject(u"missing"_s);
  provider->waitForIdle();
  EXPECT_EQ(provider->project()->id, u"new"_s);
  EXPECT_EQ(prefs_.values.value(kKey), u"new"_s);
}

TEST_F(ProjectProviderTest, RapidEditsAllLandInOrder) {
  seedTwo();
  auto provider = startProvider();
  QSignalSpy changed(provider.get(), &ProjectProvider::changed);

  QList<QFuture<std::shared_ptr<const Project>>> saves;
  // Three edits are queued before any completes; each appends one lesson to whatever the previous
  // edit saved.
  for (const QString& lesson : {u"fnb-mindset"_s, u"menu-costing"_s, u"site-basics"_s}) {
    saves.append(provider->updateProject([lesson](const Project& p) {
      Project next = p;
      next.learning.completedLessonIds.append(lesson);
      return next;
    }));
    // Advancing the clock gives each save a distinct updatedAt.
    clock_.advance(1);
  }
  // Nothing is visible before the saves are acknowledged.
  EXPECT_TRUE(provider->project()->learning.completedLessonIds.isEmpty());
  provider->waitForIdle();

  const QList<QString> expected{u"fnb-mindset"_s, u"menu-costing"_s, u"site-basics"_s};
  EXPECT_EQ(provider->project()->learning.completedLessonIds, expected);
  EXPECT_EQ(store_->get(u"new"_s)->learning.completedLessonIds, expected);
  // One changed signal per acknowledged save, not one per batch.
  EXPECT_EQ(changed.count(), 3);
  for (int i = 0; i < 3; ++i) {
    // Future i sees i+1 lessons: 1, 2, then 3. Each edit ran on the result of the one before it,
    // not on the state when it was queued.
    EXPECT_EQ(saves[i].result()->learning.completedLessonIds.size(), i + 1);
  }
  // The list entry follows the saved document without reordering.
  EXPECT_EQ(provider->projects().first().updatedAt, provider->project()->updatedAt);
}

TEST_F(ProjectProviderTest, AFailedSaveLeavesTheDocumentAndDoesNotStopTheNextOne) {
  seedTwo();
  auto provider = startProvider();
  const Project before = *provider->project();

  // A whitespace-only name fails store validation; the good edit is queued right behind it to show
  // the queue keeps going after a failure.
  auto bad = provider->updateProject(renameTo(u"   "_s));
  auto good = provider->updateProject(renameTo(u"Quán mới đổi tên"_s));
  provider->waitForIdle();

  const std::exception_ptr error = failureOf(bad);
  ASSERT_TRUE(error);
  EXPECT_EQ(userMessage(error),
            u"Một số thông tin chưa hợp lệ nên chưa được lưu. Hãy kiểm tra lại các ô đã nhập."_s);
  EXPECT_FALSE(failureOf(good));
  EXPECT_EQ(provider->project()->name, u"Quán mới đổi tên"_s);
  EXPECT_EQ(store_->get(u"new"_s)->name, u"Quán mới đổi tên"_s);
  EXPECT_EQ(provider->projects().first().name, u"Quán mới đổi tên"_s);
  // The successful save restamps updatedAt.
  EXPECT_NE(provider->project()->updatedAt, before.updatedAt);
}

TEST_F(ProjectProviderTest, EditingWithoutAProjectFails) {
  auto provider = startProvider();
  // Even an identity edit fails when no project is loaded, because there is nothing to apply it
  // to.
  auto save = provider->updateProject([](const Project& p) { return p; });
  provider->waitForIdle();
  EXPECT_THROW(std::rethrow_exception(failureOf(save)), NoCurrentProjectError);
}

TEST_F(ProjectProviderTest, AnEditQueuedBehindASelectionNeverLandsInTheOtherProject) {
  seedTwo();
  auto provider = startProvider();
  ASSERT_EQ(provider->project()->id, u"new"_s);
  const QString oldUpdatedAt = store_->get(u"old"_s)->updatedAt;

  // "Mở dự án này" for the other project, then a rename typed on the page that still shows
  // "new" before the selection has published.
  provider->selectProject(u"old"_s);
  // The edit is queued after the selection but before it has published. It targets the project
  // shown when it was made, so it is refused rather than applied to "old".
  auto rename = provider->updateProject(renameTo(u"Tên mới"_s));
  provider->waitForIdle();

  const std::exception_ptr refused = failureOf(rename);
  ASSERT_TRUE(refused);
  EXPECT_THROW(std::rethrow_exception(refused), ProjectSwitchedError);
  EXPECT_EQ(provider->project()->id, u"old"_s);
  EXPECT_EQ(store_->get(u"old"_s)->name, u"Quán cũ"_s);
  // An unchanged updatedAt shows that nothing was written to "old", not merely that the name was
  // restored.
  EXPECT_EQ(store_->get(u"old"_s)->updatedAt, oldUpdatedAt);
  EXPECT_EQ(store_->get(u"new"_s)->name, u"Quán mới"_s);

  // Made after the selection published, the same edit lands in the project now shown.
  auto again = provider->updateProject(renameTo(u"Tên mới"_s));
  provider->waitForIdle();
  EXPECT_FALSE(failureOf(again));
  EXPECT_EQ(store_->get(u"old"_s)->name, u"Tên mới"_s);
}

TEST_F(ProjectProviderTest, CreatingMakesTheNewProjectCurrentAndRemembered) {
  seedTwo();
  auto provider = startProvider();
  // The name comes back trimmed, as the store normalises it on create.
  auto created = provider->createProject(document(u"third"_s, u"  Quán thứ ba "_s));
  provider->waitForIdle();
  EXPECT_EQ(created.result().name, u"Quán thứ ba"_s);
  EXPECT_EQ(provider->project()->id, u"third"_s);
  EXPECT_EQ(provider->projects().size(), 3);
  EXPECT_EQ(prefs_.values.value(kKey), u"third"_s);

  // Reusing an id is refused, and the current project stays the one created before.
  auto duplicate = provider->createProject(document(u"third"_s, u"Lặp"_s));
  provider->waitForIdle();
  EXPECT_THROW(std::rethrow_exception(failureOf(duplicate)), ProjectAlreadyExistsError);
  EXPECT_EQ(provider->project()->name, u"Quán thứ ba"_s);
}

TEST_F(ProjectProviderTest, AnUnreadableRememberedProjectShowsTheLoadError) {
  seedTwo();
  // This row has a newer updatedAt than the others but carries schemaVersion 2, so it cannot be
  // read.
  insertRawRow(u"broken"_s, u"2027-01-01T00:00:00.000Z"_s, u"{\"schemaVersion\":2}"_s);
  prefs_.values.insert(kKey, u"new"_s);
  auto provider = startProvider();
  ASSERT_EQ(provider->status(), ProjectProvider::Status::Ready);
  EXPECT_EQ(provider->projects().size(), 2);  // the broken row is left out

  // The project the user was working on became unreadable: say so instead of silently showing
  // another project.
  provider->selectProject(u"broken"_s);
  provider->waitForIdle();
  EXPECT_EQ(provider->status(), ProjectProvider::Status::Error);
  EXPECT_EQ(
      userMessage(provider->loadError()),
      u"Một dự án đã lưu trên thiết bị bị lỗi và không đọc được. Hãy khôi phục từ tệp sao lưu."_s);
  // The error status sits alongside the last good project; a failed selection does not clear it.
  EXPECT_EQ(provider->project()->id, u"new"_s);  // the previous state is kept

  provider->selectProject(u"old"_s);
  provider->waitForIdle();
  // A successful selection clears both the Error status and the stored load error.
  EXPECT_EQ(provider->status(), ProjectProvider::Status::Ready);
  EXPECT_FALSE(provider->loadError());
}

TEST_F(ProjectProviderTest, ALockedDatabaseFailsTheSaveKeepsTheDataAndRecovers) {
  loader_->setBusyTimeout(50);  // before the first statement opens the connection
  seedTwo();
  auto provider = startProvider();

  // A second connection to the same file with a 50 ms timeout stands in for another process.
  SqliteConnection other(temp_.filePath(u"data/brelmora.db"_s), 50);
  other.executeScript(u"BEGIN IMMEDIATE"_s);  // another process holds the write lock
  auto blocked = provider->updateProject(renameTo(u"Bị khóa"_s));
  provider->waitForIdle();
  // A lock timeout is reported with the generic retry message, and the published project keeps its
  // old name.
  EXPECT_EQ(userMessage(failureOf(blocked)),
            u"Đã có lỗi xảy ra. Dữ liệu trước đó vẫn được giữ nguyên; hãy thử lại."_s);
  EXPECT_EQ(provider->project()->name, u"Quán mới"_s);
  // Releasing the lock; the store must still hold the pre-edit name, showing the blocked write
  // left no partial change.
  other.executeScript(u"ROLLBACK"_s);

  EXPECT_EQ(store_->get(u"new"_s)->name, u"Quán mới"_s);
  auto retried = provider->updateProject(renameTo(u"Đã mở khóa"_s));
  provider->waitForIdle();
  EXPECT_FALSE(failureOf(retried));
  EXPECT_EQ(store_->get(u"new"_s)->name, u"Đã mở khóa"_s);
}

TEST_F(ProjectProviderTest, AFailedDatabaseLoadIsAnErrorAndTheNextLoadRetries) {
  // A plain file where the data folder should be.
  QFile blocker(temp_.filePath(u"data"_s));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // Opening the database fails because "data" is a file, so the first load ends in Error rather
  // than Ready.
  auto provider = startProvider();
  EXPECT_EQ(provider->status(), ProjectProvider::Status::Error);
  EXPECT_EQ(userMessage(provider->loadError()),
            u"Đã có lỗi xảy ra. Dữ liệu trước đó vẫn được giữ nguyên; hãy thử lại."_s);

  ASSERT_TRUE(QFile::remove(blocker.fileName()));
  // Once the blocker is removed, reload() runs the load again from scratch and reaches Ready.
  provider->reload();
  provider->waitForIdle();
  EXPECT_EQ(provider->status(), ProjectProvider::Status::Ready);
}

}  // namespace

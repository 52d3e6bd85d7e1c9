/*
 * Tests ProjectStore directly over the fixture's SQLite connection: create, list, get and save,
 * the row layout, and refusals that must leave stored data unchanged. They also cover documents
 * too large to read back, timestamps from the fixture clock, unreadable rows and backup status.
 * RacingConnection wraps the real connection so that a second writer's insert lands between the
 * store's check and its write.
 */
#include "domain/JsonInput.h"
#include "domain/project/ProjectErrors.h"
#include "domain/project/ProjectJson.h"
#include "storage/StorageFixture.h"
#include "support/QtPrinters.h"

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

class ProjectStoreTest : public StorageFixture {};

// Another writer that inserts `racer` just before the next write statement runs, as a second
// process writing the same database might.
class RacingConnection : public SqlConnection {
 public:
  // Holds a reference to the real connection, which must outlive this wrapper, and the document to
  // insert when armed.
  RacingConnection(SqlConnection& real, Json racer) : real_(real), racer_(std::move(racer)) {}

  // One-shot: the first execute after arm() inserts racer_ through a separate store on the same
  // connection, then runs the intercepted statement. Later calls just pass through.
  qint64 execute(const QString& sql, const QVariantList& values) override {
    if (armed_) {
      armed_ = false;
      ProjectStore(real_, clock_).create(racer_);
    }
    return real_.execute(sql, values);
  }
  DbRows select(const QString& sql, const QVariantList& values) override {
    return real_.select(sql, values);
  }
  void arm() { armed_ = true; }

 private:
  SqlConnection& real_;
  Json racer_;
  // Fixed clock for the racing store, so its insert does not depend on the test's clock.
  FixedClock clock_{
      QDateTime::fromString(QStringLiteral("2026-01-01T00:00:00.000Z"), Qt::ISODateWithMs)};
  bool armed_ = false;
};

TEST_F(ProjectStoreTest, CreatesListsAndReadsBackProjects) {
  EXPECT_TRUE(store_->list().isEmpty());
  EXPECT_FALSE(store_->get(u"p1"_s).has_value());

  const Project a =
      store_->create(document(u"p1"_s, u"  Quán Phố Cổ  "_s, u"2026-03-01T00:00:00.000Z"_s));
  store_->create(document(u"p2"_s, u"Cà phê Tây Hồ"_s, u"2026-05-01T00:00:00.000Z"_s));
  // Leading and trailing spaces are trimmed on create.
  EXPECT_EQ(a.name, u"Quán Phố Cổ"_s);                    // stored normalised
  EXPECT_EQ(a.updatedAt, u"2026-03-01T00:00:00.000Z"_s);  // create keeps the document's stamp

  // Summaries come newest updatedAt first, so p2 precedes p1 despite being created second.
  EXPECT_EQ(store_->list(), (QList<ProjectSummary>{{u"p2"_s, u"Cà phê Tây Hồ"_s, u"NO_SHOP_YET"_s,
                                                    u"IDEA"_s, u"2026-05-01T00:00:00.000Z"_s},
                                                   {u"p1"_s, u"Quán Phố Cổ"_s, u"NO_SHOP_YET"_s,
                                                    u"IDEA"_s, u"2026-03-01T00:00:00.000Z"_s}}));
  EXPECT_EQ(store_->get(u"p1"_s), a);

  // The row carries the summary columns and the compact document in schema order.
  const DbRow row = db_->select(u"SELECT * FROM projects WHERE id = 'p1'"_s).first();
  EXPECT_EQ(row[u"name"_s].toString(), u"Quán Phố Cổ"_s);
  EXPECT_EQ(row[u"journey"_s].toString(), u"NO_SHOP_YET"_s);
  EXPECT_EQ(row[u"lifecycle_state"_s].toString(), u"IDEA"_s);
  EXPECT_EQ(row[u"schema_version"_s].toLongLong(), 1);
  EXPECT_EQ(row[u"updated_at"_s].toString(), u"2026-03-01T00:00:00.000Z"_s);
  EXPECT_EQ(row[u"data"_s].toString().toStdString(), serializeProject(a));
  // The stored JSON starts with schemaVersion then id, so a text prefix match can check key order.
  EXPECT_TRUE(row[u"data"_s].toString().startsWith(u"{\"schemaVersion\":1,\"id\":\"p1\""_s));
}

TEST_F(ProjectStoreTest, RefusesDuplicatesAndInvalidDocumentsWithoutWriting) {
  store_->create(document(u"p1"_s, u"Quán A"_s));
  // Snapshot of the stored JSON, compared at the end to prove none of the refused calls wrote
  // anything.
  const QString before = db_->select(u"SELECT data FROM projects"_s)[0][u"data"_s].toString();

  EXPECT_THROW(store_->create(document(u"p1"_s, u"Quán B"_s)), ProjectAlreadyExistsError);
  EXPECT_THROW(store_->create(document(u"p2"_s, u"   "_s)), ProjectValidationError);
  Project blank = *store_->get(u"p1"_s);
  blank.name = u" "_s;
  EXPECT_THROW(store_->save(blank), ProjectValidationError);
  Project ghost = *store_->get(u"p1"_s);
  ghost.id = u"ghost"_s;
  // try/catch instead of EXPECT_THROW so the error's message can also be checked.
  try {
    store_->save(ghost);
    FAIL() << "saving a missing project must fail";
  } catch (const ProjectNotFoundError& e) {
    EXPECT_EQ(e.message(), u"Project ghost not found"_s);
  }

  const DbRows rows = db_->select(u"SELECT id, data FROM projects"_s);
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0][u"data"_s].toString(), before);
}

TEST_F(ProjectStoreTest, CreatingNeverOverwritesARowWrittenMeanwhile) {
  // The racer's p1 is inserted immediately before create's write. The test expects
  // ProjectAlreadyExistsError and the racer's row intact, so create must not replace an existing
  // row.
  RacingConnection racing(*db_, document(u"p1"_s, u"Quán của tiến trình khác"_s));
  ProjectStore store(racing, clock_);
  racing.arm();
  EXPECT_THROW(store.create(document(u"p1"_s, u"Quán mới"_s)), ProjectAlreadyExistsError);
  EXPECT_EQ(store_->get(u"p1"_s)->name, u"Quán của tiến trình khác"_s);
}

TEST_F(ProjectStoreTest, ADocumentTooLargeToReadBackIsRefusedBeforeWriting) {
  const Project small = store_->create(document(u"p1"_s, u"Quán A"_s));
  // Two notes of 5,000 three-byte characters per item: just over the readable size.
  Project large = small;
  const QString note(5000, QChar(0x1ED3));  // "ồ"
  // Each item carries 2 × 5,000 × 3 = 30,000 bytes of notes, so this count exceeds the limit
  // divided by 30,000 by 10 items, about 300,000 bytes over.
  const int items = int(kMaxJsonInputBytes / (2 * 3 * 5000)) + 10;
  large.equipment.reserve(items);
  for (int i = 0; i < items; ++i) {
    Equipment e;
    e.id = u"e%1"_s.arg(i);
    e.name = u"Máy"_s;
    e.maintenanceNotes = note;
    e.notes = note;
    large.equipment.append(std::move(e));
  }
  // Both save of an existing id and create of a new id check the size before writing.
  EXPECT_THROW(store_->save(large), ProjectTooLargeError);
  large.id = u"p2"_s;
  EXPECT_THROW(store_->create(large), ProjectTooLargeError);

  // What is stored stays readable and unchanged.
  EXPECT_EQ(store_->get(u"p1"_s), small);
  EXPECT_FALSE(store_->get(u"p2"_s).has_value());
  EXPECT_EQ(store_->list().size(), 1);
}

TEST_F(ProjectStoreTest, SaveStampsUpdatedAtInUtcWithMilliseconds) {
  Project p = store_->create(document(u"p1"_s, u"Quán A"_s));
  p.name = u"Quán A mới"_s;
  // save ignores the incoming updatedAt and stamps the fixture clock's current time in UTC with
  // milliseconds.
  const Project first = store_->save(p);
  EXPECT_EQ(first.updatedAt, u"2026-10-09T07:40:48.688Z"_s);
  EXPECT_EQ(first.name, u"Quán A mới"_s);

  clock_.advance(1);
  const Project second = store_->save(first);
  // A one-millisecond clock advance shows up in the millisecond digits of the stamp, in the
  // returned project, in get() and in the column.
  EXPECT_EQ(second.updatedAt, u"2026-10-09T07:40:48.689Z"_s);
  EXPECT_EQ(store_->get(u"p1"_s)->updatedAt, second.updatedAt);
  EXPECT_EQ(db_->select(u"SELECT updated_at FROM projects"_s)[0][u"updated_at"_s].toString(),
            second.updatedAt);
}

TEST_F(ProjectStoreTest, UnreadableRowsAreLeftOutOfTheListAndReportedOnRead) {
  store_->create(document(u"good"_s, u"Quán A"_s));
  Json newer = document(u"newer"_s, u"Quán B"_s);
  // Valid JSON whose only problem is the version number, unlike "broken", which cannot be parsed
  // at all.
  newer["schemaVersion"] = 2;
  insertRawRow(u"broken"_s, u"2027-01-01T00:00:00.000Z"_s, u"{not json"_s);
  insertRawRow(u"newer"_s, u"2027-01-02T00:00:00.000Z"_s, QString::fromStdString(newer.dump()));

  QList<StorageError> unreadable;
  const QList<ProjectSummary> list = store_->list(&unreadable);
  ASSERT_EQ(list.size(), 1);
  EXPECT_EQ(list[0].id, u"good"_s);
  // Unreadable rows are reported in the same newest-first order as the list; "newer" has the later
  // updated_at.
  ASSERT_EQ(unreadable.size(), 2);
  EXPECT_EQ(unreadable[0].recordId(), u"newer"_s);
  EXPECT_EQ(unreadable[1].recordId(), u"broken"_s);

  for (const QString& id : {u"broken"_s, u"newer"_s}) {
    try {
      store_->get(id);
      FAIL() << "an unreadable row must raise";
    } catch (const StorageError& e) {
      EXPECT_EQ(e.kind(), StorageError::Kind::CorruptRecord);
      EXPECT_EQ(e.kindCode(), u"CORRUPT_RECORD"_s);
      EXPECT_EQ(e.message(), u"Stored project %1 is unreadable"_s.arg(id));
      EXPECT_TRUE(e.cause());
    }
  }
  // The cause of the newer document is the version error itself.
  try {
    store_->get(u"newer"_s);
  } catch (const StorageError& e) {
    // The wrapped cause keeps the specific version error, so callers can tell it apart from a
    // parse failure.
    EXPECT_THROW(std::rethrow_exception(e.cause()), UnsupportedSchemaVersionError);
  }
}

TEST_F(ProjectStoreTest, BackupStatusFollowsExportsAndLaterSaves) {
  Project p = store_->create(document(u"p1"_s, u"Quán A"_s));
  // A project with no export has no backup time, and the second field is true, meaning it has
  // changes not covered by an export.
  EXPECT_EQ(store_->getBackupStatus(u"p1"_s), (BackupStatus{std::nullopt, true}));

  clock_.advance(60'000);
  store_->recordBackup(u"p1"_s, p.updatedAt);
  // The recorded backup time is the clock's time when recordBackup runs (60,000 ms later), not the
  // project's updatedAt that was passed in.
  EXPECT_EQ(store_->getBackupStatus(u"p1"_s), (BackupStatus{u"2026-10-09T07:41:48.688Z"_s, false}));

  clock_.advance(1);
  p = store_->save(p);
  // A later save keeps the last backup time but sets the second field back to true.
  EXPECT_EQ(store_->getBackupStatus(u"p1"_s), (BackupStatus{u"2026-10-09T07:41:48.688Z"_s, true}));

  // A second export replaces the first.
  clock_.advance(1);
  store_->recordBackup(u"p1"_s, p.updatedAt);
  EXPECT_EQ(store_->getBackupStatus(u"p1"_s), (BackupStatus{u"2026-10-09T07:41:48.690Z"_s, false}));
  // Re-exporting replaces the earlier record, so the backups table still holds one row for p1.
  EXPECT_EQ(db_->select(u"SELECT count(*) AS n FROM backups"_s)[0][u"n"_s].toLongLong(), 1);

  // Both calls check that the project exists and throw for an unknown id.
  EXPECT_THROW(store_->recordBackup(u"nope"_s, p.updatedAt), ProjectNotFoundError);
  EXPECT_THROW(store_->getBackupStatus(u"nope"_s), ProjectNotFoundError);
}

}  // namespace

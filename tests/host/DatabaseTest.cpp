#include "host/Migrations.h"
#include "host/SqliteConnection.h"
#include "host/SqliteService.h"
#include "storage/HostApi.h"
#include "support/QtPrinters.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

const QString kConnection = QString::fromLatin1(kDatabaseConnection);

class DatabaseTest : public testing::Test {
 protected:
  QString dataPath() const { return temp_.filePath(u"data/nested"_s); }
  QString dbPath() const { return QDir(dataPath()).filePath(u"brelmora.db"_s); }

  std::unique_ptr<SqliteService> service(QList<Migration> list = migrationList()) const {
    auto s = std::make_unique<SqliteService>(AppDataDir(dataPath()));
    s->registerMigrations(kConnection, std::move(list));
    return s;
  }

  QStringList schemaObjects(SqlConnection& db) const {
    QStringList names;
    for (
        const DbRow& row : db.select(
            u"SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY name"_s)) {
      names << row[u"type"_s].toString() + u":"_s + row[u"name"_s].toString();
    }
    return names;
  }

  QTemporaryDir temp_;
};

TEST_F(DatabaseTest, FirstLoadCreatesFolderFileSchemaAndLedgerInOrder) {
  ASSERT_FALSE(QDir(dataPath()).exists());
  auto db = service()->load(kConnection);

  EXPECT_TRUE(QFile::exists(dbPath()));
  EXPECT_EQ(schemaObjects(*db),
            (QStringList{u"table:backups"_s, u"table:documents"_s, u"index:idx_documents_file"_s,
                         u"index:idx_documents_project"_s, u"index:idx_projects_updated_at"_s,
                         u"table:projects"_s, u"table:schema_migrations"_s}));

  const DbRows ledger = db->select(
      u"SELECT version, description, success, checksum, execution_time, installed_on "
      "FROM schema_migrations ORDER BY installed_on, version"_s);
  ASSERT_EQ(ledger.size(), 2);
  for (int i = 0; i < 2; ++i) {
    const Migration& m = migrationList().at(i);
    EXPECT_EQ(ledger[i][u"version"_s].toLongLong(), m.version);
    EXPECT_EQ(ledger[i][u"description"_s].toString(), m.description);
    EXPECT_EQ(ledger[i][u"success"_s].toLongLong(), 1);
    EXPECT_EQ(ledger[i][u"checksum"_s].toByteArray(),
              QCryptographicHash::hash(m.sql.toUtf8(), QCryptographicHash::Sha384));
    EXPECT_EQ(ledger[i][u"checksum"_s].toByteArray().size(), 48);
    EXPECT_GE(ledger[i][u"execution_time"_s].toLongLong(), 0);
    EXPECT_FALSE(ledger[i][u"installed_on"_s].toString().isEmpty());
  }
  EXPECT_EQ(migrationList().at(0).description, u"create projects and backups"_s);
  EXPECT_EQ(migrationList().at(1).description, u"create document vault index"_s);
}

TEST_F(DatabaseTest, SecondStartAppliesNothing) {
  auto first = service();
  first->load(kConnection);
  for (const MigrationOutcome& o : first->outcomes(kConnection))
    EXPECT_TRUE(o.appliedNow);

  auto second = service();
  auto db = second->load(kConnection);
  ASSERT_EQ(second->outcomes(kConnection).size(), 2);
  for (const MigrationOutcome& o : second->outcomes(kConnection))
    EXPECT_FALSE(o.appliedNow);
  EXPECT_EQ(db->select(u"SELECT count(*) AS n FROM schema_migrations"_s)[0][u"n"_s].toLongLong(),
            2);
}

TEST_F(DatabaseTest, ExistingTablesWithoutLedgerAreRecordedUnchanged) {
  QDir().mkpath(dataPath());
  QStringList before;
  {
    SqliteConnection raw(dbPath());
    for (const Migration& m : migrationList())
      raw.executeScript(m.sql);
    raw.execute(u"INSERT INTO projects VALUES ('p1','Quán A','NO_SHOP_YET','IDEA',1,'t','{}')"_s);
    raw.execute(
        u"INSERT INTO documents (id, project_id, category, original_name, stored_name, "
        "size_bytes, added_at) VALUES ('d1','p1','LEASE','a.pdf','x.pdf',3,'t')"_s);
    before = schemaObjects(raw);
  }
  auto s = service();
  auto db = s->load(kConnection);
  for (const MigrationOutcome& o : s->outcomes(kConnection))
    EXPECT_TRUE(o.appliedNow);

  QStringList after = schemaObjects(*db);
  after.removeAll(u"table:schema_migrations"_s);
  EXPECT_EQ(after, before);
  EXPECT_EQ(db->select(u"SELECT name FROM projects"_s)[0][u"name"_s].toString(), u"Quán A"_s);
  EXPECT_EQ(db->select(u"SELECT count(*) AS n FROM documents"_s)[0][u"n"_s].toLongLong(), 1);
  EXPECT_EQ(db->select(u"SELECT count(*) AS n FROM schema_migrations"_s)[0][u"n"_s].toLongLong(),
            2);
}

TEST_F(DatabaseTest, ChangedOrUnknownRecordedMigrationFailsTheLoadAndIsRetried) {
  service()->load(kConnection);

  QList<Migration> changed = migrationList();
  changed[1].sql += u"\n-- edited"_s;
  try {
    service(changed)->load(kConnection);
    FAIL() << "a changed migration must fail the load";
  } catch (const DatabaseError& e) {
    EXPECT_NE(
        std::string(e.what()).find("migration 2 was previously applied but has been modified"),
        std::string::npos);
  }

  const QList<Migration> shorter{migrationList().first()};
  try {
    service(shorter)->load(kConnection);
    FAIL() << "a recorded migration missing from the list must fail the load";
  } catch (const DatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("migration 2 was previously applied but is missing"),
              std::string::npos);
  }

  // The same service forgets the failed load and tries again on the next call.
  auto s = std::make_unique<SqliteService>(AppDataDir(dataPath()));
  s->registerMigrations(kConnection, changed);
  EXPECT_THROW(s->load(kConnection), DatabaseError);
  s->registerMigrations(kConnection, migrationList());
  EXPECT_NO_THROW(s->load(kConnection));
}

TEST_F(DatabaseTest, DataFolderBlockedByAFileFailsWithoutCrashingThenRecovers) {
  QDir().mkpath(temp_.filePath(u"data"_s));
  QFile blocker(dataPath());
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();

  auto s = service();
  try {
    s->load(kConnection);
    FAIL() << "the load must fail";
  } catch (const HostError& e) {
    EXPECT_EQ(e.code(), u"IO_ERROR"_s);
    EXPECT_EQ(e.message(), u"Không tạo được thư mục dữ liệu của ứng dụng."_s);
  }
  ASSERT_TRUE(QFile::remove(dataPath()));
  EXPECT_NO_THROW(s->load(kConnection));
  EXPECT_TRUE(QFile::exists(dbPath()));
}

TEST_F(DatabaseTest, ConcurrentFirstCallersShareOneLoad) {
  auto s = service();
  std::vector<std::shared_ptr<SqlConnection>> seen(6);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < seen.size(); ++i) {
    threads.emplace_back([&, i] { seen[i] = s->load(kConnection); });
  }
  for (auto& t : threads)
    t.join();
  for (const auto& c : seen)
    EXPECT_EQ(c, seen.front());
  EXPECT_EQ(seen.front()
                ->select(u"SELECT count(*) AS n FROM schema_migrations"_s)[0][u"n"_s]
                .toLongLong(),
            2);
}

TEST_F(DatabaseTest, AFailedLoadReachesEveryWaiterAndIsForgotten) {
  QDir().mkpath(temp_.filePath(u"data"_s));
  QFile blocker(dataPath());
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();

  auto s = service();
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 6; ++i) {
    threads.emplace_back([&] {
      try {
        s->load(kConnection);
      } catch (const HostError& e) {
        if (e.code() == u"IO_ERROR"_s) ++failures;
      }
    });
  }
  for (auto& t : threads)
    t.join();
  EXPECT_EQ(failures.load(), 6);

  ASSERT_TRUE(QFile::remove(dataPath()));
  EXPECT_NE(s->load(kConnection), nullptr);
}

TEST_F(DatabaseTest, RejectsConnectionTextsOutsideTheDataFolder) {
  auto s = service();
  for (const QString& text :
       {u"postgres:brelmora.db"_s, u"sqlite:"_s, u"sqlite:../x.db"_s, u"sqlite:/tmp/x.db"_s}) {
    EXPECT_THROW(s->load(text), DatabaseError) << text.toStdString();
  }
}

TEST_F(DatabaseTest, StatementsBindPositionallyAndReturnTypedRows) {
  auto db = service()->load(kConnection);
  EXPECT_EQ(db->execute(u"CREATE TABLE t (a TEXT, b INTEGER, c BLOB, d REAL, e TEXT)"_s), 0);
  EXPECT_EQ(db->execute(u"INSERT INTO t VALUES ($1, $2, $3, $4, $5)"_s,
                        {u"Cà phê sữa đá"_s, qint64(9007199254740991), QByteArray("\0\xff", 2), 2.5,
                         QVariant()}),
            1);
  // Placeholders may repeat and appear out of order.
  db->execute(u"INSERT INTO t (a, b, e) VALUES ($2, $1, $2)"_s, {7, u"x"_s});

  const DbRows rows = db->select(u"SELECT a, b, c, d, e FROM t WHERE b > $1 ORDER BY b"_s, {0});
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0][u"a"_s], QVariant(u"x"_s));
  EXPECT_EQ(rows[0][u"b"_s], QVariant(qint64(7)));
  EXPECT_EQ(rows[0][u"e"_s], QVariant(u"x"_s));
  EXPECT_FALSE(rows[0][u"c"_s].isValid());
  EXPECT_EQ(rows[1][u"a"_s].toString(), u"Cà phê sữa đá"_s);
  EXPECT_EQ(rows[1][u"b"_s].typeId(), QMetaType::LongLong);
  EXPECT_EQ(rows[1][u"b"_s].toLongLong(), 9007199254740991);
  EXPECT_EQ(rows[1][u"c"_s].toByteArray(), QByteArray("\0\xff", 2));
  EXPECT_EQ(rows[1][u"d"_s].toDouble(), 2.5);
  EXPECT_TRUE(rows[1].contains(u"e"_s));
  EXPECT_FALSE(rows[1][u"e"_s].isValid());

  EXPECT_EQ(db->execute(u"UPDATE t SET d = $1"_s, {1.0}), 2);
  EXPECT_THROW(db->select(u"SELECT $1, $2"_s, {1}), DatabaseError);
  EXPECT_THROW(db->select(u"SELECT ?"_s, {1}), DatabaseError);
  EXPECT_THROW(db->execute(u"SELECT 1; DROP TABLE t"_s), DatabaseError);
  EXPECT_THROW(db->execute(u"INSERT INTO missing VALUES (1)"_s), DatabaseError);
  EXPECT_EQ(db->select(u"SELECT count(*) AS n FROM t"_s)[0][u"n"_s].toLongLong(), 2);
}

TEST_F(DatabaseTest, ARemovedDatabaseFileFailsStatementsThenIsOpenedAgain) {
  auto s = service();
  auto db = s->load(kConnection);
  db->execute(u"INSERT INTO projects VALUES ('p','n','j','s',1,'t','{}')"_s);
  for (const QString& suffix : {u""_s, u"-wal"_s, u"-shm"_s})
    QFile::remove(dbPath() + suffix);

  // Writing on would reach a file nobody can open again: refuse instead of pretending to save.
  EXPECT_THROW(db->execute(u"UPDATE projects SET name = 'm'"_s), DatabaseError);
  EXPECT_THROW(db->select(u"SELECT 1"_s), DatabaseError);

  auto reopened = s->load(kConnection);
  EXPECT_NE(reopened, db);
  EXPECT_TRUE(QFile::exists(dbPath()));
  EXPECT_EQ(reopened->select(u"SELECT count(*) AS n FROM projects"_s)[0][u"n"_s].toLongLong(), 0);
}

TEST_F(DatabaseTest, AWriteLockHeldElsewhereFailsTheWriteUntilItIsReleased) {
  auto s = service();
  s->setBusyTimeout(50);
  auto db = s->load(kConnection);
  SqliteConnection other(dbPath());
  other.executeScript(u"BEGIN IMMEDIATE"_s);
  EXPECT_THROW(db->execute(u"INSERT INTO projects VALUES ('p','n','j','s',1,'t','{}')"_s),
               DatabaseError);
  // Readers are not blocked by a writer.
  EXPECT_EQ(db->select(u"SELECT count(*) AS n FROM projects"_s)[0][u"n"_s].toLongLong(), 0);
  other.executeScript(u"ROLLBACK"_s);
  EXPECT_EQ(db->execute(u"INSERT INTO projects VALUES ('p','n','j','s',1,'t','{}')"_s), 1);
}

TEST_F(DatabaseTest, UsesDurableWriteAheadLogging) {
  auto db = service()->load(kConnection);
  EXPECT_EQ(db->select(u"PRAGMA journal_mode"_s)[0][u"journal_mode"_s].toString(), u"wal"_s);
  EXPECT_EQ(db->select(u"PRAGMA synchronous"_s)[0][u"synchronous"_s].toLongLong(), 2);  // FULL
  EXPECT_EQ(db->select(u"PRAGMA foreign_keys"_s)[0][u"foreign_keys"_s].toLongLong(), 1);
}

}  // namespace

// One updateProject round trip on the ~8 MB synthetic project (edit -> validate -> serialise ->
// upsert -> published), against the floor of a plain JSON parse + dump + one raw SQLite upsert of
// the same text; and the longest stall of the user-interface thread while saves run, seen by a
// 1 ms timer on that thread.
#include "domain/SystemClock.h"
#include "domain/project/ProjectJson.h"
#include "host/Migrations.h"
#include "host/SqliteConnection.h"
#include "host/SqliteService.h"
#include "storage/DatabaseHandle.h"
#include "storage/ProjectProvider.h"
#include "storage/ProjectStore.h"
#include "support/MemoryPreferences.h"
#include "support/SyntheticProject.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace brelmora;
using namespace Qt::StringLiterals;

namespace {

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 15;

  QTemporaryDir temp;
  const std::string text = testing::syntheticProject().dump();
  std::printf("document: %.1f MB, %d runs each\n", text.size() / 1e6, runs);

  // Floor: parse + dump + one raw upsert of the same text.
  SqliteConnection raw(temp.filePath(u"floor.db"_s));
  for (const Migration& m : migrationList()) raw.executeScript(m.sql);
  std::vector<double> floor;
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer t;
    t.start();
    const nlohmann::json parsed = nlohmann::json::parse(text);
    const std::string dumped = parsed.dump();
    raw.execute(u"INSERT INTO projects (id, name, journey, lifecycle_state, schema_version, "
                "updated_at, data) VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT (id) DO UPDATE "
                "SET name = excluded.name, updated_at = excluded.updated_at, data = excluded.data"_s,
                {u"p"_s, u"n"_s, u"NO_SHOP_YET"_s, u"IDEA"_s, 1, QString::number(i),
                 QString::fromStdString(dumped)});
    floor.push_back(t.nsecsElapsed() / 1e6);
  }

  // The real path through the provider.
  auto loader = std::make_shared<SqliteService>(AppDataDir(temp.filePath(u"data"_s)));
  loader->registerMigrations(QString::fromLatin1(kDatabaseConnection), migrationList());
  DatabaseHandle db(loader, QString::fromLatin1(kDatabaseConnection));
  SystemClock clock;
  auto store = std::make_shared<ProjectStore>(db, clock);
  store->create(parseProject(Json::parse(text)));
  MemoryPreferences prefs;
  ProjectProvider provider(store, prefs);
  provider.start();
  provider.waitForIdle();

  qint64 longestStallNs = 0;
  QElapsedTimer sinceTick;
  QTimer ticker;
  ticker.setInterval(1);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    longestStallNs = std::max(longestStallNs, sinceTick.nsecsElapsed());
    sinceTick.restart();
  });

  std::vector<double> roundTrips;
  for (int i = 0; i < runs; ++i) {
    QEventLoop loop;
    QElapsedTimer t;
    sinceTick.start();
    ticker.start();
    t.start();
    auto saved = provider.updateProject([i](const Project& p) {
      Project next = p;
      next.name = u"Quán thử %1"_s.arg(i);
      return next;
    });
    saved.then(&loop, [&](const std::shared_ptr<const Project>&) { loop.quit(); });
    loop.exec();
    roundTrips.push_back(t.nsecsElapsed() / 1e6);
    ticker.stop();
  }

  const double f = median(floor);
  const double r = median(roundTrips);
  std::printf("median floor (parse + dump + upsert): %.1f ms\n", f);
  std::printf("median updateProject round trip:     %.1f ms\n", r);
  std::printf("ratio: %.2f\n", r / f);
  std::printf("longest user-interface stall during saves: %.1f ms\n", longestStallNs / 1e6);
  return 0;
}

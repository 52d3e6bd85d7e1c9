#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ProcessRun {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

ProcessRun runCli(const QStringList& args) {
  QProcess p;
  p.start(QString::fromUtf8(BRELMORA_CLI_PATH), args);
  EXPECT_TRUE(p.waitForFinished(30000));
  return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

TEST(Cli, PrintsTheVersion) {
  const ProcessRun run = runCli({u"--version"_s});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "1.1.0\n");
}

TEST(Cli, InitCreatesTheDatabaseOnceAndThenAppliesNothing) {
  QTemporaryDir temp;
  const QString dataDir = temp.filePath(u"x"_s);

  const ProcessRun first = runCli({u"--data-dir"_s, dataDir, u"init"_s});
  EXPECT_EQ(first.exitCode, 0) << first.err.constData();
  EXPECT_EQ(first.out,
            "1 create projects and backups: applied now\n"
            "2 create document vault index: applied now\n");
  EXPECT_TRUE(QFile::exists(QDir(dataDir).filePath(u"brelmora.db"_s)));

  const ProcessRun second = runCli({u"--data-dir="_s + dataDir, u"init"_s});
  EXPECT_EQ(second.exitCode, 0) << second.err.constData();
  EXPECT_EQ(second.out,
            "1 create projects and backups: already present\n"
            "2 create document vault index: already present\n");
}

TEST(Cli, ReportsFailuresAndBadArguments) {
  QTemporaryDir temp;
  QFile blocker(temp.filePath(u"file"_s));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();

  const ProcessRun blocked = runCli({u"--data-dir"_s, blocker.fileName(), u"init"_s});
  EXPECT_EQ(blocked.exitCode, 1);
  EXPECT_TRUE(blocked.err.contains("IO_ERROR")) << blocked.err.constData();

  EXPECT_EQ(runCli({}).exitCode, 2);
  EXPECT_EQ(runCli({u"frobnicate"_s}).exitCode, 2);
  EXPECT_EQ(runCli({u"--data-dir"_s}).exitCode, 2);
}

}  // namespace

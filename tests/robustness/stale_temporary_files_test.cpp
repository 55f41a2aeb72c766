// What a killed run leaves: the temporary files of a multiple-file replace
// and a preview's display copy. The next run of the program removes exactly
// the files that run listed, never a user's file with a look-alike name and
// never the files of a run that is still alive; searching and publishing never
// list them meanwhile.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include "filters/multifile/file_walk.h"
#include "publish/site_assistant/site_listing.h"
#include "settings/safe_write.h"
#include "settings/temporary_files.h"
#include "support/test_home.h"
#include "support/wait.h"

namespace {

using namespace vt;

// The program's temporary files in a directory (dot files included).
QStringList temporaryNames(const QString& dir) {
  QStringList names;
  for (const QString& name : QDir(dir).entryList(QDir::Files | QDir::Hidden))
    if (isProgramTemporaryName(name)) names << name;
  return names;
}

// Starts the helper that makes temporary files and waits until they exist;
// the display copy's path is returned.
QString startMaking(QProcess& maker, const QString& programDirectory, const QString& pages, int count) {
  maker.start(QStringLiteral(TEMP_FILES_LOOP_PATH), {programDirectory, pages, QString::number(count)});
  if (!maker.waitForStarted(30000)) return QString();
  QByteArray out;
  test::waitUntil(
      [&] {
        out += maker.readAllStandardOutput();
        return out.contains('\n') || maker.state() != QProcess::Running;
      },
      60000);
  if (!out.startsWith("ready ")) return QString();
  return QString::fromLocal8Bit(out.mid(6).trimmed());
}

TEST(StaleTemporaryFiles, TheNextRunRemovesWhatAKilledRunListedAndNothingElse) {
  test::TestHome home;
  const QString pages = home.dir() + QStringLiteral("site");
  ASSERT_TRUE(QDir().mkpath(pages));
  // A user's own files that merely look like the program's.
  const QByteArray mine = "the user's own file";
  home.writeFile("site/~ez0000.htm", mine);
  home.writeFile("site/.notes.html.vt-Ab12Cd", mine);
  const QString filtered = home.writeFile("site/dos.txt", "a\r\nb\r\n");

  constexpr int Count = 500;
  QProcess maker;
  const QString copy = startMaking(maker, home.dir(), pages, Count);
  ASSERT_FALSE(copy.isEmpty()) << maker.readAllStandardError().constData();
  EXPECT_EQ(QFileInfo(copy).fileName(), QStringLiteral("~ez0001.htm"));
  maker.kill();  // SIGKILL: no destructor, no cleanup
  ASSERT_TRUE(maker.waitForFinished(30000));
  // Debris: every temporary file of the batch, the display copy, the user's two.
  ASSERT_EQ(temporaryNames(pages).size(), Count + 3) << temporaryNames(pages).mid(0, 5).join(' ').toStdString();

  // Meanwhile neither a file search nor the Site Assistant's listing shows them.
  TreeWalk walk(pages, FilePatterns(QStringLiteral("*")));
  QStringList found;
  while (walk.next(&found)) {
  }
  for (const QString& path : found) EXPECT_FALSE(isProgramTemporaryName(QFileInfo(path).fileName())) << qPrintable(path);
  EXPECT_TRUE(found.contains(filtered));
  for (const SiteEntry& e : listLocalDirectory(pages, false))
    EXPECT_FALSE(isProgramTemporaryName(e.name)) << qPrintable(e.name);

  // The next run (here a command-line filter) cleans up before it works.
  QProcess next;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("VELTRANE_HOME"), home.dir());
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  next.setProcessEnvironment(env);
  next.start(QStringLiteral(VELTRANE_BINARY), {QStringLiteral("--filter"), QStringLiteral("DOSToUNIX"), filtered});
  ASSERT_TRUE(next.waitForFinished(60000));
  EXPECT_EQ(next.exitCode(), 0) << next.readAllStandardError().constData();

  EXPECT_EQ(temporaryNames(pages), (QStringList{QStringLiteral(".notes.html.vt-Ab12Cd"), QStringLiteral("~ez0000.htm")}));
  EXPECT_EQ(home.readFile("site/~ez0000.htm"), mine);
  EXPECT_EQ(home.readFile("site/.notes.html.vt-Ab12Cd"), mine);
  // The dead run's ledger went with its files, and the filter's own run left none.
  EXPECT_FALSE(QDir(temporaryLedgerDirectory(home.dir())).exists())
      << QDir(temporaryLedgerDirectory(home.dir())).entryList(QDir::Files).join(' ').toStdString();
}

TEST(StaleTemporaryFiles, ALiveRunsFilesAreLeftAlone) {
  test::TestHome home;
  const QString pages = home.dir() + QStringLiteral("site");
  ASSERT_TRUE(QDir().mkpath(pages));
  QProcess maker;
  const QString copy = startMaking(maker, home.dir(), pages, 20);
  ASSERT_FALSE(copy.isEmpty()) << maker.readAllStandardError().constData();
  const QStringList made = temporaryNames(pages);
  ASSERT_EQ(made.size(), 21);

  EXPECT_EQ(removeStaleTemporaryFiles(home.dir()), 0);
  EXPECT_EQ(temporaryNames(pages), made);

  maker.kill();
  ASSERT_TRUE(maker.waitForFinished(30000));
  EXPECT_EQ(removeStaleTemporaryFiles(home.dir()), 21);
  EXPECT_TRUE(temporaryNames(pages).isEmpty());
}

TEST(StaleTemporaryFiles, WritesAndDisplayCopiesThatEndedAreNotListedAsLeft) {
  test::TestHome home;
  const QString pages = home.dir() + QStringLiteral("site");
  ASSERT_TRUE(QDir().mkpath(pages));
  QString ledgerPath;
  {
    TemporaryFileLedger ledger(home.dir());
    ASSERT_TRUE(ledger.isOpen());
    ledgerPath = ledger.path();
    QString error;
    ASSERT_TRUE(writeFileAtomically(pages + QStringLiteral("/a.html"), "a", &error)) << qPrintable(error);
    // A rename over the target, and a writer abandoned before it: both noted gone.
    AtomicFileWriter abandoned;
    ASSERT_TRUE(abandoned.open(pages + QStringLiteral("/b.html"), &error));
    abandoned.abandon();
    QFile f(ledgerPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    int made = 0, gone = 0;
    for (const QByteArray& line : lines) {
      if (line.startsWith('+')) ++made;
      if (line.startsWith('-')) ++gone;
    }
    EXPECT_EQ(made, 2);
    EXPECT_EQ(gone, 2);
  }
  // An orderly end takes the ledger away.
  EXPECT_FALSE(QFile::exists(ledgerPath));
  EXPECT_TRUE(temporaryNames(pages).isEmpty());
}

TEST(StaleTemporaryFiles, OnlyTheProgramsOwnNamesCount) {
  struct Case {
    const char* name;
    bool temporary;
  };
  const Case cases[] = {
      {".index.html.vt-Ab12Cd", true}, {"~ez0001.htm", true},        {"~EZ0042.HTM", true},
      {"~ez12345.htm", true},          {"index.html.vt-Ab12Cd", false}, {".index.html.vt-Ab12", false},
      {"~ez01.htm", false},            {"~ez0001.html", false},        {"index.html", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(isProgramTemporaryName(QString::fromLatin1(c.name)), c.temporary) << c.name;
}

}  // namespace

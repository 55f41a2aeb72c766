// The Site Assistant's operations against a real FTP server on 127.0.0.1:
// tree copies both ways, unsafe listings, a server that dies or runs out of
// disk, deletions that must not follow links, Cancel, and the log lines.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <functional>

#include "publish/site_assistant/site_session.h"
#include "support/ftp_servers.h"
#include "support/test_home.h"

namespace vt {
namespace {

using test::FtpServerKind;
using test::FtpServerOptions;
using test::FtpTestServer;

// A SiteView that records every log line and lets a test act at a chosen moment: onLog sees each
// line and onBytes each progress text, and this is how the cancel and kill tests interrupt a
// transfer midway.
class RecordingView : public SiteView {
 public:
  QStringList lines;
  std::function<void(const QString&)> onLog;
  std::function<void(const QString&)> onBytes;
  void log(const QString& line) override {
    lines << line;
    if (onLog) onLog(line);
  }
  void setBytesText(const QString& text) override {
    if (onBytes) onBytes(text);
  }
  void setPercent(int) override {}
  // Matches a whole line, not a substring.
  bool has(const QString& line) const { return lines.contains(line); }
};

// Creates the parent directories first; if the file cannot be opened, the current test fails
// through ASSERT.
void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  f.write(bytes);
}

QByteArray readFile(const QString& path) {
  QFile f(path);
  // An unreadable path yields "<missing>", so a comparison fails visibly instead of matching empty
  // content.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every file below a directory (links not followed), relative path -> bytes.
QMap<QString, QByteArray> treeOf(const QString& root) {
  QMap<QString, QByteArray> files;
  // Hidden and System are included so dot files and leftover temporaries count; directories are
  // not listed, so an empty directory adds nothing.
  QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    // Keys are relative to root, such as "Pics/Logo.GIF", so trees under different roots compare
    // equal.
    files.insert(QDir(root).relativeFilePath(path), readFile(path));
  }
  return files;
}

QByteArray binaryBytes(int size, int seed) {
  QByteArray b(size, '\0');
  // Repeatable bytes that change with the seed; since 31 is odd, any 256 consecutive bytes hold
  // every value, so a text-mode rewrite or a shifted offset changes the content.
  for (int i = 0; i < size; ++i) b[i] = char((i * 31 + seed * 7) & 0xff);
  return b;
}

class SiteSessionTest : public ::testing::Test {
 protected:
  // Starts a server and connects; the test is skipped (failed under CI) when
  // the server cannot start.
  bool start(const FtpServerOptions& options = {}, FtpServerKind kind = FtpServerKind::Scripted) {
    // The server is kept even when it fails to start, so START can read its error.
    server = std::make_unique<FtpTestServer>(kind, options);
    if (!server->started()) return false;
    client.setHostAddress(server->address());
    client.setUserName(server->user());
    client.setPassword(server->password());
    // Connect and response limits of 20 seconds each.
    FtpTimeouts t;
    t.connectSeconds = 20;
    t.responseSeconds = 20;
    client.setTimeouts(t);
    EXPECT_EQ(client.connect(), FtpOk) << client.lastError().toStdString();
    // START acts on the connection state; the EXPECT above also reports the client's error text.
    return client.connected();
  }
  // Files below the server's root as it stored them.
  QMap<QString, QByteArray> remoteTree() const { return treeOf(server->root()); }
  // After every test, no log line may contain the server password.
  void TearDown() override {
    for (const QString& line : view.lines)
      EXPECT_FALSE(server && line.contains(server->password())) << "password in the log";
  }

  test::TestProgram program;
  QTemporaryDir local;
  FtpClient client;
  RecordingView view;
  // Declared after program, client and view, so those members are built before the session that
  // takes them.
  SiteSession session{program.program(), client, view};
  std::unique_ptr<FtpTestServer> server;
};

// Skips only when the server itself failed to start and maySkipMissingServer allows it; a failed
// connection to a server that did start always fails the test.
#define START(...)                                                                             \
  do {                                                                                         \
    if (!start(__VA_ARGS__)) {                                                                 \
      if (server && !server->started() && test::maySkipMissingServer())                        \
        GTEST_SKIP() << server->error().toStdString();                                         \
      FAIL() << (server ? server->error().toStdString() : std::string());                       \
    }                                                                                          \
  } while (0)

TEST_F(SiteSessionTest, UploadTreeLowerCasedThenDownloadedBackIdentical) {
  START();
  const QString src = local.path() + "/Site";
  writeFile(src + "/Index.HTML", "<html>\r\n<b>Home</b>\r\n</html>\r\n");
  writeFile(src + "/Pics/Logo.GIF", binaryBytes(70000, 1));
  writeFile(src + "/Pics/Deep/Er/Photo One.JPG", binaryBytes(3000, 2));
  writeFile(src + "/.htaccess", "Deny from none\n");
  writeFile(src + "/Empty/.keep", "");
  // lowerCase makes uploaded names lower case, so the server tree is compared with the source
  // tree's keys lowered.
  session.options.lowerCase = true;
  session.options.mode = PublishMode::Binary;
  ASSERT_TRUE(session.changeLocalDirectory(local.path()));

  // A Directory entry uploads its whole subtree, so local "Site" becomes remote "site".
  ASSERT_TRUE(session.uploadEntries({{"Site", SiteEntryKind::Directory}}));
  QMap<QString, QByteArray> lowered;
  const QMap<QString, QByteArray> source = treeOf(src);
  for (auto it = source.begin(); it != source.end(); ++it) lowered.insert(it.key().toLower(), it.value());
  EXPECT_EQ(treeOf(server->root() + "site"), lowered);
  EXPECT_TRUE(view.has("Creating directory pics"));
  EXPECT_TRUE(view.has("Transfer of Logo.GIF complete"));
  EXPECT_TRUE(view.has("Listing directory for /"));

  // Down into a fresh directory: every file equal to what went up.
  QTemporaryDir back;
  ASSERT_TRUE(session.changeLocalDirectory(back.path()));
  ASSERT_TRUE(session.downloadEntries({{"site", SiteEntryKind::Directory}}));
  EXPECT_EQ(treeOf(back.path() + "/site"), lowered);
  // The local directory is reported in cleaned form.
  EXPECT_EQ(session.localDirectory(), QDir::cleanPath(back.path()));
  EXPECT_EQ(session.remoteDirectory(), "/");

  // Up again over the existing files: replaced whole, no temporary names left.
  writeFile(src + "/Index.HTML", "<html>changed</html>");
  ASSERT_TRUE(session.changeLocalDirectory(local.path()));
  ASSERT_TRUE(session.uploadEntries({{"Site", SiteEntryKind::Directory}}));
  EXPECT_EQ(readFile(server->root() + "site/index.html"), "<html>changed</html>");
  // A name ending in .vtpart would be an upload temporary left on the server.
  for (const QString& name : treeOf(server->root()).keys()) EXPECT_FALSE(name.endsWith(".vtpart")) << name.toStdString();
}

TEST_F(SiteSessionTest, StripAndTextModeRewriteOnlyTheSentCopy) {
  START({}, FtpServerKind::Vsftpd);
  program->options.webRoot = local.path() + "/";
  session.webRoot = local.path() + "/";
  const QByteArray page = "<img src=\"file://" + local.path().toUtf8() + "/a.gif\">\r\n";
  writeFile(local.path() + "/Page.htm", page);
  writeFile(local.path() + "/a.gif", "GIF\r\n89");
  writeFile(local.path() + "/Feed.XML", "<link href=\"" + local.path().toUtf8() + "/x.html\"/>\r\n");
  ASSERT_TRUE(session.changeLocalDirectory(local.path()));
  session.options.lowerCase = false;
  ASSERT_TRUE(session.uploadEntries({{"Page.htm", SiteEntryKind::File}, {"a.gif", SiteEntryKind::File},
                                     {"Feed.XML", SiteEntryKind::File}}));
  // .XML is a text file for the Site Assistant: stripped too.
  EXPECT_EQ(readFile(server->root() + "Feed.XML"), "<link href=\"/x.html\"/>\r\n");
  EXPECT_EQ(readFile(server->root() + "Page.htm"), "<img src=\"/a.gif\">\r\n");
  EXPECT_EQ(readFile(server->root() + "a.gif"), "GIF\r\n89");  // Auto: binary, untouched
  // The local file keeps its original bytes.
  EXPECT_EQ(readFile(local.path() + "/Page.htm"), page);
  // No "~html" working files may be left in the program's home.
  EXPECT_EQ(QDir(program.home().dir()).entryList({"~html*"}, QDir::Files), QStringList());
}

TEST_F(SiteSessionTest, ALiveHiddenFileSurvivesAFailedUploadOverIt) {
  // storeShort = 3 makes the server keep only 3 bytes of an upload; the local file is 31 bytes,
  // which gives the log line below.
  START({.storeShort = 3});
  writeFile(server->root() + ".htaccess", "Options -Indexes\n");
  writeFile(local.path() + "/.htaccess", "Options +Indexes\nDeny from all\n");
  session.options.hideDotFiles = true;
  session.options.mode = PublishMode::Binary;
  ASSERT_TRUE(session.listRemote());
  EXPECT_TRUE(session.remoteEntries().isEmpty());  // hidden from the pane, not from the upload
  ASSERT_TRUE(session.changeLocalDirectory(local.path()));
  EXPECT_FALSE(session.uploadEntries({{".htaccess", SiteEntryKind::File}}));
  EXPECT_TRUE(view.has("Error while transferring .htaccess"));
  EXPECT_TRUE(view.has("    The server stored 3 of 31 bytes"));
  // The existing .htaccess on the server is unchanged after the failed upload.
  EXPECT_EQ(remoteTree(), (QMap<QString, QByteArray>{{".htaccess", "Options -Indexes\n"}}));
}

TEST_F(SiteSessionTest, NamesAreFetchedExactlyAsListed) {
  START();
  // Two names that differ only by a leading space must both be listed and downloaded without
  // trimming.
  writeFile(server->root() + " leading blank.txt", "lead");
  writeFile(server->root() + "leading blank.txt", "other");
  ASSERT_TRUE(session.listRemote());
  EXPECT_EQ(session.remoteEntries(), (QVector<SiteEntry>{{" leading blank.txt", SiteEntryKind::File},
                                                         {"leading blank.txt", SiteEntryKind::File}}));
  ASSERT_TRUE(session.changeLocalDirectory(local.path()));
  ASSERT_TRUE(session.downloadEntries(session.remoteEntries()));
  EXPECT_EQ(treeOf(local.path()),
            (QMap<QString, QByteArray>{{" leading blank.txt", "lead"}, {"leading blank.txt", "other"}}));
}

TEST_F(SiteSessionTest, ListedNamesNeverReachOutsideTheLocalDirectory) {
  // With evil set, the listings also carry names that reach outside the directory.
  START({.evil = true});
  writeFile(server->root() + "dir/ok.txt", "fine");
  writeFile(server->root() + "evil", "outside");  // what "../../evil" would fetch
  QDir(local.path()).mkpath("a/b/target");
  // The local directory is two levels deep, so "../../evil" would land in local.path() if it were
  // followed.
  ASSERT_TRUE(session.changeLocalDirectory(local.path() + "/a/b/target"));

  ASSERT_TRUE(session.changeRemoteDirectory("dir"));
  ASSERT_TRUE(session.listRemote());
  // Unsafe names are left out of the pane's entries.
  EXPECT_EQ(session.remoteEntries(), (QVector<SiteEntry>{{"ok.txt", SiteEntryKind::File}}));
  ASSERT_TRUE(session.changeRemoteDirectory(".."));
  // Unsafe names are also refused when a download is asked for by name, not only when they come
  // from a listing.
  EXPECT_FALSE(session.downloadEntry("../../evil"));
  EXPECT_FALSE(session.downloadTree("../up"));
  EXPECT_TRUE(session.downloadEntries({{"dir", SiteEntryKind::Directory}}));

  // Only the safe file arrived, under the target directory.
  EXPECT_EQ(treeOf(local.path()), (QMap<QString, QByteArray>{{"a/b/target/dir/ok.txt", "fine"}}));
  EXPECT_TRUE(view.has("Skipped unsafe remote name ../../evil"));
  EXPECT_TRUE(view.has("Skipped unsafe remote name /etc/x"));
  EXPECT_FALSE(QFileInfo::exists("/etc/x"));
}

TEST_F(SiteSessionTest, ServerKilledMidDownloadKeepsTheOldFile) {
  // Throttled to 64 KiB/s so the 2 MiB download runs long enough to kill the server partway.
  START({.throttle = 64 * 1024});
  writeFile(server->root() + "big.bin", binaryBytes(2 * 1024 * 1024, 3));
  writeFile(local.path() + "/big.bin", "old contents");
  ASSERT_TRUE(session.changeLocalDirectory(local.path()));
  view.onBytes = [&](const QString& text) {
    // Kills the server once a progress text reports a non-zero byte count, so data has already
    // started to flow.
    if (text.contains(" bytes copied") && !text.contains(": 0 ")) server->kill();
  };
  EXPECT_FALSE(session.downloadEntries({{"big.bin", SiteEntryKind::File}}));
  EXPECT_TRUE(view.has("Error during transfer of big.bin"));
  // The local file is not replaced by the partial download.
  EXPECT_EQ(treeOf(local.path()), (QMap<QString, QByteArray>{{"big.bin", "old contents"}}));
}

TEST_F(SiteSessionTest, FullDiskLeavesAnErrorAndBothSidesAsTheyWere) {
  // Every write on the server fails.
  START({.diskFull = true});
  writeFile(server->root() + "t/a.txt", "remote old");
  writeFile(local.path() + "/t/a.txt", "local new");
  writeFile(local.path() + "/t/b.txt", "second");
  const QMap<QString, QByteArray> before = treeOf(local.path());
  ASSERT_TRUE(session.changeLocalDirectory(local.path()));
  EXPECT_FALSE(session.uploadEntries({{"t", SiteEntryKind::Directory}}));
  EXPECT_TRUE(view.has("Error while transferring a.txt"));
  EXPECT_FALSE(view.has("Transfer of b.txt complete"));  // stopped at the first failure
  EXPECT_EQ(treeOf(local.path()), before);
  // The remote a.txt keeps its old contents and b.txt never appears.
  EXPECT_EQ(remoteTree(), (QMap<QString, QByteArray>{{"t/a.txt", "remote old"}}));
}

TEST_F(SiteSessionTest, RemoteOperationsLogTheirSteps) {
  START();
  writeFile(server->root() + "old.txt", "x");
  session.options.lowerCase = true;
  // The name is trimmed and lower-cased, so " NewDir " becomes "newdir", as the log lines show.
  EXPECT_TRUE(session.makeRemoteDirectory(" NewDir "));
  EXPECT_TRUE(session.renameRemote("old.txt", "new.txt"));
  EXPECT_FALSE(session.deleteRemoteFile("missing.txt"));
  EXPECT_TRUE(session.changeRemoteDirectory("newdir"));
  EXPECT_FALSE(session.changeRemoteDirectory("nowhere"));
  // A name of blanks only is refused without a log line; the expected list has none for it.
  EXPECT_FALSE(session.makeRemoteDirectory("   "));
  EXPECT_TRUE(session.changeRemoteDirectory(".."));
  EXPECT_TRUE(session.removeRemoteDirectory("newdir"));
  EXPECT_EQ(view.lines, (QStringList{"Creating directory newdir", "Make dir newdir succeeded",
                                     "Renaming old.txt to new.txt", "Rename old.txt to new.txt succeeded",
                                     "Deleting missing.txt", "Delete missing.txt failed",
                                     "ChDir newdir succeeded", "ChDir nowhere failed", "ChDir .. succeeded",
                                     "Deleting newdir", "Remove dir newdir succeeded"}));
  EXPECT_EQ(treeOf(server->root()), (QMap<QString, QByteArray>{{"new.txt", "x"}}));
}

TEST_F(SiteSessionTest, DeletingARemoteDirectoryEmptiesItDotFilesIncluded) {
  START();
  writeFile(server->root() + "gone/sub/deeper/x.txt", "x");
  writeFile(server->root() + "gone/.htaccess", "h");
  writeFile(server->root() + "kept.txt", "k");
  session.options.hideDotFiles = true;
  // hideDotFiles does not keep gone/.htaccess from being deleted, and removing the directory needs
  // that.
  ASSERT_TRUE(session.listRemote());
  EXPECT_TRUE(session.deleteRemoteEntries({{"gone", SiteEntryKind::Directory}}));
  EXPECT_FALSE(QFileInfo::exists(server->root() + "gone"));
  // The pane's entries are refreshed after the delete.
  EXPECT_EQ(session.remoteEntries(), (QVector<SiteEntry>{{"kept.txt", SiteEntryKind::File}}));
  EXPECT_TRUE(view.has("Remove dir gone succeeded"));
}

TEST_F(SiteSessionTest, CancelStopsAfterTheCurrentFile) {
  START();
  for (int i = 0; i < 5; ++i) writeFile(local.path() + QStringLiteral("/many/f%1.txt").arg(i), "data");
  ASSERT_TRUE(session.changeLocalDirectory(local.path()));
  view.onLog = [&](const QString& line) {
    // Cancels from the log callback as soon as the first file completes.
    if (line == "Transfer of f0.txt complete") session.cancel();
  };
  EXPECT_FALSE(session.uploadEntries({{"many", SiteEntryKind::Directory}}));
  // Only f0.txt arrives, so the cancel takes effect between files.
  EXPECT_EQ(treeOf(server->root()), (QMap<QString, QByteArray>{{"many/f0.txt", "data"}}));
  EXPECT_TRUE(view.has("Cancelled: stopped after f0.txt"));
  EXPECT_TRUE(session.listRemote());  // the connection is usable again
}

TEST_F(SiteSessionTest, CancelMidFileLeavesNoPartialFileAndKeepsAnOldOne) {
  // 4 MiB at 64 KiB/s takes about 64 seconds, so the cancel lands mid-file.
  START({.throttle = 64 * 1024});
  writeFile(local.path() + "/new.bin", binaryBytes(4 * 1024 * 1024, 4));
  writeFile(local.path() + "/old.bin", binaryBytes(4 * 1024 * 1024, 5));
  writeFile(server->root() + "old.bin", "the old remote file");
  ASSERT_TRUE(session.changeLocalDirectory(local.path()));
  ASSERT_TRUE(session.listRemote());
  view.onBytes = [&](const QString& text) {
    if (text.contains(" bytes copied") && !text.contains(": 0 ")) session.cancel();
  };
  // new.bin has no remote copy, while old.bin would replace one; neither may leave partial bytes,
  // and the old remote file must survive.
  for (const char* name : {"new.bin", "old.bin"}) {
    EXPECT_FALSE(session.uploadEntries({{name, SiteEntryKind::File}}));
    EXPECT_TRUE(view.has(QStringLiteral("Transfer of %1 cancelled").arg(name)));
  }
  EXPECT_EQ(treeOf(server->root()), (QMap<QString, QByteArray>{{"old.bin", "the old remote file"}}));
}

// Local trees: no server needed.
class LocalTreeTest : public SiteSessionTest {};

TEST_F(LocalTreeTest, DeleteNeverFollowsLinksAndEndsOnLoops) {
  QTemporaryDir outside;
  writeFile(outside.path() + "/keep.txt", "keep");
  writeFile(local.path() + "/tree/sub/file.txt", "f");
  writeFile(local.path() + "/tree/.hidden", "h");
  // A link from inside the tree to an outside directory, a link back to the tree itself that forms
  // a loop, and a top-level link to outside.
  ASSERT_TRUE(QFile::link(outside.path(), local.path() + "/tree/sub/outlink"));
  ASSERT_TRUE(QFile::link(local.path() + "/tree", local.path() + "/tree/loop"));
  ASSERT_TRUE(QFile::link(outside.path(), local.path() + "/toplink"));
  ASSERT_TRUE(session.changeLocalDirectory(local.path()));
  session.listLocal();
  // toplink has its link flag set, so it is deleted as a link and not emptied.
  EXPECT_TRUE(session.deleteLocalEntries({{"tree", SiteEntryKind::Directory},
                                          {"toplink", SiteEntryKind::Directory, true}}));
  EXPECT_EQ(QDir(local.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
            QStringList());
  // The contents behind the links are untouched.
  EXPECT_EQ(readFile(outside.path() + "/keep.txt"), "keep");
  EXPECT_TRUE(view.has("Remove dir tree succeeded"));
  EXPECT_TRUE(view.has("Delete toplink succeeded"));
}

TEST_F(LocalTreeTest, TreesDeeperThanTheLimitAreLeftWhole) {
  QString deep = local.path() + "/deep";
  // Nests MaxTreeDepth + 2 levels of "d" below "deep", past the limit.
  for (int i = 0; i < MaxTreeDepth + 2; ++i) deep += "/d";
  writeFile(deep + "/bottom.txt", "b");
  ASSERT_TRUE(session.changeLocalDirectory(local.path()));
  // emptyLocalTree refuses instead of deleting part of the tree, so bottom.txt stays.
  EXPECT_FALSE(session.emptyLocalTree("deep"));
  EXPECT_TRUE(view.has("Remove dir failed on d; check if read-only or hidden"));
  EXPECT_EQ(readFile(deep + "/bottom.txt"), "b");
}

TEST_F(LocalTreeTest, LocalPaneOperationsLogAndKeepTheProcessDirectory) {
  // Directory operations must not change the process's working directory.
  const QString cwd = QDir::currentPath();
  writeFile(local.path() + "/a.txt", "a");
  ASSERT_TRUE(session.changeLocalDirectory(local.path()));
  EXPECT_TRUE(session.makeLocalDirectory("made"));
  EXPECT_FALSE(session.makeLocalDirectory("made"));
  EXPECT_TRUE(session.renameLocal("a.txt", "b.txt"));
  EXPECT_FALSE(session.renameLocal("missing", "c.txt"));
  EXPECT_TRUE(session.changeLocalDirectory("made"));
  EXPECT_FALSE(session.changeLocalDirectory("nowhere"));
  EXPECT_TRUE(session.changeLocalDirectory(".."));
  EXPECT_EQ(session.localDirectory(), QDir::cleanPath(local.path()));
  EXPECT_EQ(QDir::currentPath(), cwd);
  // mid(1) leaves out the single line logged before makeLocalDirectory; local MkDir lines do not
  // name the directory, unlike the remote ones.
  EXPECT_EQ(view.lines.mid(1), (QStringList{"MkDir successful", "MkDir failed", "Rename a.txt to b.txt succeeded",
                                            "Rename missing to c.txt failed", "ChDir made succeeded",
                                            "ChDir nowhere failed", "ChDir .. succeeded"}));
}

}  // namespace
}  // namespace vt

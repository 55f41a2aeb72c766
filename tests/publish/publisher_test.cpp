// Uploads of pages and their referenced files to real servers, with the
// messages a window shows.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include "publish/publish_paths.h"
#include "publish/publisher.h"
#include "support/ftp_servers.h"
#include "support/test_home.h"

namespace vt {
namespace {

using test::FtpServerKind;
using test::FtpServerOptions;
using test::FtpTestServer;
using test::TestProgram;

// Records what the window would show.
class RecordingView : public PublishView {
 public:
  // Each call appends, so the test can look for one line among all the progress texts the upload
  // produced.
  void setBytesText(const QString& text) override { texts << text; }
  void setPercent(int percent) override { percents << percent; }
  // Sums the hold times rather than keeping the last, so a check of 3000 covers every hold of the
  // run together.
  void holdMessage(int ms) override { held += ms; }
  QStringList texts;
  QList<int> percents;
  int held = 0;
};

// Each test starts one server and a web root under the test home with Sub/img made in it; the
// client and view are shared by every Publisher the test builds.
class PublisherTest : public ::testing::Test {
 protected:
  // Returns false while still leaving server set, so START can read the server's error for its
  // skip or fail message.
  bool start(FtpServerKind kind, const FtpServerOptions& options = {}) {
    server = std::make_unique<FtpTestServer>(kind, options);
    if (!server->started()) return false;
    server->makeDirectory("www");  // the site's web root is never made by an upload
    // The web root ends with a slash, so relative names such as "Sub/p.htm" are simply appended.
    webRoot = t.home().dir() + "WebRoot/";
    QDir().mkpath(webRoot + "Sub/img");
    t->options.webRoot = webRoot;
    return true;
  }
  // Writes bytes under the web root and returns the full path; a failed open is only a non-fatal
  // expectation, so the path is returned even then.
  QString write(const QString& relative, const QByteArray& bytes) {
    QFile f(webRoot + relative);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  }
  // An empty password means the server's own, so a test cannot ask for an empty password through
  // this; every site gets the remote prefix "www/".
  SiteConnection site(const QString& password = QString()) {
    return {"Test site", server->address(), server->user(), password.isEmpty() ? server->password() : password,
            "www/"};
  }

  std::unique_ptr<FtpTestServer> server;
  TestProgram t;
  QString webRoot;
  FtpClient client;
  RecordingView view;
};

// A macro, not a method, because GTEST_SKIP and FAIL return only from the function they are
// written in, which has to be the test body; do/while(0) lets it stand as one statement.
#define START(...)                                                                           \
  do {                                                                                       \
    if (!start(__VA_ARGS__)) {                                                               \
      if (test::maySkipMissingServer()) GTEST_SKIP() << server->error().toStdString();       \
      FAIL() << server->error().toStdString();                                               \
    }                                                                                        \
  } while (0)

TEST_F(PublisherTest, WrongPasswordDoesNotConnect) {
  START(FtpServerKind::Scripted);
  Publisher publisher(t.program(), client, view);
  publisher.setConnection(site("wrong"));
  EXPECT_FALSE(publisher.connect());
  EXPECT_FALSE(client.connected());
  // The client keeps the server's reply, and a rejected login answers with FTP code 530.
  EXPECT_TRUE(client.lastError().startsWith("530"));
}

TEST_F(PublisherTest, PageAndReferencesArriveBelowTheSiteRoot) {
  START(FtpServerKind::Vsftpd);
  const QString page = write("Sub/Page.HTM",
                             "<img src=\"img/X.gif\"><a href=\"file://" + webRoot.toUtf8() +
                                 "Sub/two.htm\">two</a><img src=\"gone.gif\">\r\n");
  // Binary bytes (a NUL among them) and then the web root, which must not be stripped.
  const QByteArray gif = QByteArray("GIF89a\r\n\x00\x01\xff", 11) + webRoot.toUtf8();
  write("Sub/img/X.gif", gif);
  write("Sub/two.htm", "<p>two</p>");
  const QStringList refs = findReferencedFilesOfPage(page, webRoot).files;
  ASSERT_EQ(refs, (QStringList{webRoot + "Sub/img/X.gif", webRoot + "Sub/two.htm", webRoot + "Sub/gone.gif"}));

  Publisher publisher(t.program(), client, view);
  publisher.setConnection(site());
  publisher.lowerCase = true;
  ASSERT_TRUE(publisher.connect()) << client.lastError().toStdString();
  // gone.gif was never written; removing it makes sure it is absent when the upload runs.
  QFile::remove(webRoot + "Sub/gone.gif");
  QList<int> done;
  // The callback gets the index into refs of each reference sent, so the missing third one (index
  // 2) must not appear.
  const bool all = publisher.publishFiles(page, remotePathFor(page, webRoot, "www/", true, true), refs,
                                          [&](int i) { done << i; });
  EXPECT_FALSE(all);  // gone.gif is missing
  EXPECT_EQ(done, (QList<int>{0, 1}));
  EXPECT_TRUE(view.texts.contains("Unable to open file gone.gif, skipping..."));
  EXPECT_EQ(view.held, 3000);
  // A skipped file is told only through the view, never as a message box.
  EXPECT_TRUE(t.prompter().messages().isEmpty()) << t.prompter().messages().join("|").toStdString();

  // References to the local web root are stripped, and with lower-case names
  // lowered, in the copy sent only.
  EXPECT_EQ(server->read("www/sub/page.htm"),
            QByteArray("<img src=\"img/x.gif\"><a href=\"/sub/two.htm\">two</a><img src=\"gone.gif\">\r\n"));
  QFile local(page);
  ASSERT_TRUE(local.open(QIODevice::ReadOnly));
  EXPECT_TRUE(local.readAll().contains("file://" + webRoot.toUtf8()));
  // A binary file goes as it is.
  EXPECT_EQ(server->read("www/sub/img/x.gif"), gif);
  EXPECT_EQ(server->read("www/sub/two.htm"), QByteArray("<p>two</p>"));
  // Three files: the page and the two references that exist.
  EXPECT_EQ(publisher.filesSent(), 3);
  // No "~html" temporary files may be left in the home folder once the page is sent.
  EXPECT_TRUE(QDir(t.home().dir()).entryList({"~html*"}, QDir::Files).isEmpty());
  EXPECT_TRUE(view.texts.contains("Transferring X.gif"));
  // The byte count is the gif's full size: 11 bytes plus the length of the web root that follows
  // them.
  EXPECT_TRUE(view.texts.contains(QStringLiteral("Transferring X.gif: %1 of %1 bytes copied").arg(gif.size())));
  EXPECT_TRUE(view.percents.contains(100));
}

TEST_F(PublisherTest, FailuresAreReportedOnceWithTheirReasons) {
  START(FtpServerKind::Scripted);
  Publisher publisher(t.program(), client, view);
  publisher.setConnection(site());
  const QString page = write("p.htm", "x");
  // Uploading before connect fails with one message box, titled with the program's name.
  EXPECT_FALSE(publisher.uploadFile(page, "www/p.htm"));
  EXPECT_EQ(t.prompter().messages(), QStringList{"Error connecting to remote site"});
  EXPECT_EQ(t.prompter().last().title, "Veltrane Pro");

  ASSERT_TRUE(publisher.connect());
  t.prompter().clear();
  EXPECT_FALSE(publisher.uploadFile(webRoot + "missing.gif", "www/missing.gif"));
  // The message names only the file, not its folder, followed by the system's reason.
  EXPECT_EQ(t.prompter().messages(), QStringList{"Error during transfer\r\nmissing.gif: No such file or directory"});
}

TEST_F(PublisherTest, ARefusedDirectoryIsAskedForAgainAndNamedAsTheReason) {
  START(FtpServerKind::Vsftpd);
  const QString page = write("Sub/p.htm", "p\r\n");
  ::chmod(QFile::encodeName(server->root() + "www").constData(), 0555);
  Publisher publisher(t.program(), client, view);
  publisher.setConnection(site());
  ASSERT_TRUE(publisher.connect()) << client.lastError().toStdString();
  EXPECT_FALSE(publisher.uploadFile(page, "www/Sub/p.htm"));
  EXPECT_EQ(t.prompter().messages(),
            QStringList{"Error during transfer\r\np.htm: Cannot make directory www/Sub: 550 Create directory "
                        "operation failed."});
  // Once the directory may be made, the next upload of the run makes it.
  ::chmod(QFile::encodeName(server->root() + "www").constData(), 0755);
  // The failed directory is not remembered: the next upload asks for it again and now succeeds,
  // keeping the case of "Sub" since lowerCase is off.
  EXPECT_TRUE(publisher.uploadFile(page, "www/Sub/p.htm"));
  EXPECT_EQ(server->read("www/Sub/p.htm"), QByteArray("p\r\n"));
}

TEST_F(PublisherTest, ServerKilledMidUploadLeavesNoSuccess) {
  // The server is throttled so a 2 MiB file is still moving when the first progress arrives.
  START(FtpServerKind::Scripted, FtpServerOptions{.throttle = 32 * 1024});
  const QString big = t.home().writeFile("big.gif", QByteArray(2 * 1024 * 1024, 'b'));
  client.setTimeouts({5, 5, 5});
  class KillingView : public RecordingView {
   public:
    std::function<void()> onPercent;
    // Records nothing; it kills the server on the first percent above zero, that is, once data is
    // flowing.
    void setPercent(int percent) override {
      if (percent > 0 && onPercent) onPercent();
    }
  } killing;
  Publisher publisher(t.program(), client, killing);
  SiteConnection connection = site();
  // With no site prefix, the remote path "big.gif" lies at the server's root.
  connection.sitePrefix.clear();
  publisher.setConnection(connection);
  ASSERT_TRUE(publisher.connect());
  bool killed = false;
  killing.onPercent = [&] {
    if (!killed) {
      killed = true;
      server->kill();
    }
  };
  EXPECT_FALSE(publisher.uploadFile(big, "big.gif"));
  EXPECT_TRUE(killed);
  ASSERT_EQ(t.prompter().messages().size(), 1);
  EXPECT_TRUE(t.prompter().messages().first().startsWith("Error during transfer\r\nbig.gif: "));
  // The single report must also carry the "could not be removed" part, not only the transfer
  // error.
  EXPECT_TRUE(t.prompter().messages().first().contains("could not be removed"))
      << t.prompter().messages().first().toStdString();
}

TEST_F(PublisherTest, CancelDuringTransferIsReportedAsCancelled) {
  START(FtpServerKind::Scripted, FtpServerOptions{.throttle = 32 * 1024});
  const QString big = write("big.gif", QByteArray(2 * 1024 * 1024, 'c'));
  class CancellingView : public RecordingView {
   public:
    Publisher* publisher = nullptr;
    // Cancels on the first serving of events and not again, since cancelRequested is then set.
    void serveEvents() override {
      if (publisher && !publisher->cancelRequested()) publisher->cancel();
    }
  } cancelling;
  Publisher publisher(t.program(), client, cancelling);
  publisher.setConnection(site());
  ASSERT_TRUE(publisher.connect());
  // Set only after connect, so events served while connecting do not cancel the connection itself.
  cancelling.publisher = &publisher;
  EXPECT_FALSE(publisher.publishFiles(big, "www/big.gif", {big}));
  EXPECT_EQ(t.prompter().messages(), QStringList{"Transfer cancelled"});
  // After a cancel no remote copy of the file may be left.
  EXPECT_FALSE(server->exists("www/big.gif"));
}

}  // namespace
}  // namespace vt

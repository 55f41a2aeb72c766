// Uploads of pages and their referenced files to a real local server.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "publish/ftp_server.h"
#include "publish/publish_paths.h"
#include "publish/publisher.h"
#include "support/test_home.h"

namespace vt {
namespace {

using test::FtpServer;
using test::FtpServerOptions;
using test::TestProgram;

// Records what the window would show.
class RecordingView : public PublishView {
 public:
  void setBytesText(const QString& text) override { texts << text; }
  void setPercent(int percent) override { percents << percent; }
  void holdMessage(int ms) override { held += ms; }
  QStringList texts;
  QList<int> percents;
  int held = 0;
};

class PublisherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.started()) << server.error().toStdString();
    QDir().mkpath(server.root() + "www");  // the site's web root is never made by an upload
    webRoot = t.home().dir() + "WebRoot/";
    QDir().mkpath(webRoot + "Sub/img");
    t->Options.WebRoot = webRoot;
  }
  QString write(const QString& relative, const QByteArray& bytes) {
    QFile f(webRoot + relative);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  }
  SiteConnection site(const QString& password = "secret") {
    return {server.address(), "user", password, "www/"};
  }

  FtpServer server;
  TestProgram t;
  QString webRoot;
  FtpClient client;
  RecordingView view;
};

TEST_F(PublisherTest, WrongPasswordDoesNotConnect) {
  Publisher publisher(t.program(), client, view);
  publisher.setConnection(site("wrong"));
  EXPECT_FALSE(publisher.connect());
  EXPECT_FALSE(client.connected());
}

TEST_F(PublisherTest, PageAndReferencesArriveBelowTheSiteRoot) {
  const QString page = write("Sub/Page.HTM",
                             "<img src=\"img/X.gif\"><a href=\"file://" + webRoot.toUtf8() +
                                 "Sub/two.htm\">two</a><img src=\"gone.gif\">\r\n");
  // Binary bytes (a NUL among them) and then the web root, which must not be stripped.
  const QByteArray gif = QByteArray("GIF89a\r\n\x00\x01\xff", 11) + webRoot.toUtf8();
  write("Sub/img/X.gif", gif);
  write("Sub/two.htm", "<p>two</p>");
  const QStringList refs = FindReferencedFilesOfPage(page, webRoot);
  ASSERT_EQ(refs, (QStringList{webRoot + "Sub/img/X.gif", webRoot + "Sub/two.htm", webRoot + "Sub/gone.gif"}));

  Publisher publisher(t.program(), client, view);
  publisher.setConnection(site());
  ASSERT_TRUE(publisher.connect());
  QFile::remove(webRoot + "Sub/gone.gif");
  QList<int> done;
  const bool all = publisher.PublishFiles(page, RemotePathFor(page, webRoot, "www/", true, true), refs,
                                          true, true, [&](int i) { done << i; });
  EXPECT_FALSE(all);  // gone.gif is missing
  EXPECT_EQ(done, (QList<int>{0, 1}));
  EXPECT_TRUE(view.texts.contains("Unable to open file gone.gif, skipping..."));
  EXPECT_EQ(view.held, 3000);
  EXPECT_TRUE(t.prompter().messages().isEmpty()) << t.prompter().messages().join("|").toStdString();

  // References to the local web root are stripped from the text copy only.
  EXPECT_EQ(server.read("www/sub/page.htm").replace("\r", ""),
            QByteArray("<img src=\"img/X.gif\"><a href=\"/Sub/two.htm\">two</a><img src=\"gone.gif\">\n"));
  EXPECT_TRUE(QFile(page).open(QIODevice::ReadOnly));
  QFile local(page);
  ASSERT_TRUE(local.open(QIODevice::ReadOnly));
  EXPECT_TRUE(local.readAll().contains("file://" + webRoot.toUtf8()));
  // A binary file goes as it is.
  EXPECT_EQ(server.read("www/sub/img/x.gif"), gif);
  EXPECT_EQ(server.read("www/sub/two.htm"), QByteArray("<p>two</p>"));
  // Each directory once per connection; no temporary copy left behind.
  EXPECT_EQ(publisher.madeDirectories(), (QSet<QString>{"www/sub", "www/sub/img"}));
  EXPECT_TRUE(QDir(t.home().dir()).entryList({"~html*"}, QDir::Files).isEmpty());
  EXPECT_TRUE(view.texts.contains("Transferring X.gif"));
  EXPECT_TRUE(view.texts.contains(QStringLiteral("Transferring X.gif: %1 of %1 bytes copied").arg(gif.size())));
  EXPECT_TRUE(view.percents.contains(100));
}

TEST_F(PublisherTest, FailuresAreReportedOnceWithTheirOwnText) {
  Publisher publisher(t.program(), client, view);
  publisher.setConnection(site());
  const QString page = write("p.htm", "x");
  EXPECT_FALSE(publisher.UploadFile(page, "www/p.htm"));
  EXPECT_EQ(t.prompter().messages(), QStringList{"Error connecting to remote site"});
  EXPECT_EQ(t.prompter().last().title, "Veltrane Pro");

  ASSERT_TRUE(publisher.connect());
  t.prompter().clear();
  EXPECT_FALSE(publisher.UploadFile(webRoot + "missing.gif", "www/missing.gif"));
  EXPECT_EQ(t.prompter().messages(), QStringList{"Error during transfer"});
}

TEST(PublisherKill, ServerKilledMidUploadLeavesNoSuccess) {
  FtpServerOptions options;
  options.throttle = 32 * 1024;
  FtpServer server(options);
  ASSERT_TRUE(server.started()) << server.error().toStdString();
  TestProgram t;
  const QString big = t.home().writeFile("big.gif", QByteArray(2 * 1024 * 1024, 'b'));
  FtpClient client;
  client.setTimeouts({5, 5, 5});
  class KillingView : public RecordingView {
   public:
    std::function<void()> onPercent;
    void setPercent(int percent) override {
      if (percent > 0 && onPercent) onPercent();
    }
  } view;
  Publisher publisher(t.program(), client, view);
  publisher.setConnection({server.address(), "user", "secret", ""});
  ASSERT_TRUE(publisher.connect());
  bool killed = false;
  view.onPercent = [&] {
    if (!killed) {
      killed = true;
      server.kill();
    }
  };
  EXPECT_FALSE(publisher.UploadFile(big, "big.gif"));
  EXPECT_TRUE(killed);
  EXPECT_EQ(t.prompter().messages(), QStringList{"Error during transfer"});
}

TEST(PublisherCancel, CancelDuringTransferIsReportedAsCancelled) {
  FtpServerOptions options;
  options.throttle = 32 * 1024;
  FtpServer server(options);
  ASSERT_TRUE(server.started()) << server.error().toStdString();
  TestProgram t;
  const QString big = t.home().writeFile("big.gif", QByteArray(2 * 1024 * 1024, 'c'));
  FtpClient client;
  class CancellingView : public RecordingView {
   public:
    Publisher* publisher = nullptr;
    void serveEvents() override {
      if (publisher && !publisher->cancelRequested()) publisher->cancel();
    }
  } view;
  Publisher publisher(t.program(), client, view);
  publisher.setConnection({server.address(), "user", "secret", ""});
  ASSERT_TRUE(publisher.connect());
  view.publisher = &publisher;
  EXPECT_FALSE(publisher.PublishFiles(big, "big.gif", {big}, false, false));
  EXPECT_EQ(t.prompter().messages(), QStringList{"Transfer cancelled"});
}

}  // namespace
}  // namespace vt

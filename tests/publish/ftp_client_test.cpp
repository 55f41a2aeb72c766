// The FTP client against a real server on the loopback interface.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include "publish/ftp_client.h"
#include "publish/site_assistant/site_listing.h"
#include "publish/ftp_server.h"
#include "publish/publish_paths.h"

namespace vt {
namespace {

using test::FtpServer;
using test::FtpServerOptions;

QByteArray allBytes(int repeat) {
  QByteArray bytes;
  for (int r = 0; r < repeat; ++r)
    for (int i = 0; i < 256; ++i) bytes.append(char(i));
  bytes += "\r\n\n\r\r\n";
  return bytes;
}

class FtpClientTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(local.isValid()); }

  void login(FtpClient& client, FtpServer& server, const QString& password = "secret") {
    client.setHostAddress(server.address());
    client.setUserName("user");
    client.setPassword(password);
  }
  QString writeLocal(const QString& name, const QByteArray& bytes) {
    QFile f(local.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  }
  QByteArray readLocal(const QString& name) {
    QFile f(local.filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  QTemporaryDir local;
};

TEST_F(FtpClientTest, LoginSucceedsOnlyWithTheRightPassword) {
  FtpServer server;
  ASSERT_TRUE(server.started()) << server.error().toStdString();
  FtpClient client;
  login(client, server, "wrong");
  EXPECT_NE(client.connect(), FtpOk);
  EXPECT_FALSE(client.connected());
  EXPECT_FALSE(client.lastError().contains("wrong"));
  EXPECT_EQ(client.put(writeLocal("a.txt", "x"), "a.txt"), FtpNotConnected);

  login(client, server);
  EXPECT_EQ(client.connect(), FtpOk);
  EXPECT_TRUE(client.connected());
  EXPECT_EQ(client.currentDirectory(), "/");
  EXPECT_EQ(client.disconnect(), FtpOk);
  EXPECT_FALSE(client.connected());
  EXPECT_EQ(client.makeDirectory("d"), FtpNotConnected);
}

TEST_F(FtpClientTest, FilesRoundTripByteForByteWhateverTypeCameBefore) {
  FtpServer server;
  ASSERT_TRUE(server.started()) << server.error().toStdString();
  FtpClient client;
  login(client, server);
  ASSERT_EQ(client.connect(), FtpOk);

  // A text upload first: the server stores its own line ends.
  client.setTransferType(TransferTypeFor(PublishMode::Auto, "page.htm"));
  EXPECT_EQ(client.transferType(), FtpTransferType::Text);
  ASSERT_EQ(client.put(writeLocal("page.htm", "<p>one</p>\r\n<p>two</p>\r\n"), "page.htm"), FtpOk);
  EXPECT_EQ(server.read("page.htm").replace("\r", ""), QByteArray("<p>one</p>\n<p>two</p>\n"));

  // Then binary files, up and down, by the same rule.
  const QByteArray picture = allBytes(40);
  client.setTransferType(TransferTypeFor(PublishMode::Auto, "x.gif"));
  EXPECT_EQ(client.transferType(), FtpTransferType::Binary);
  ASSERT_EQ(client.put(writeLocal("x.gif", picture), "x.gif"), FtpOk);
  EXPECT_EQ(server.read("x.gif"), picture);
  ASSERT_EQ(client.get("x.gif", local.filePath("back.gif")), FtpOk);
  EXPECT_EQ(readLocal("back.gif"), picture);

  // A failed download leaves the local file as it was.
  EXPECT_NE(client.get("missing.gif", local.filePath("back.gif")), FtpOk);
  EXPECT_EQ(readLocal("back.gif"), picture);
}

TEST_F(FtpClientTest, DirectoryOperationsReportFailureWithoutHarm) {
  FtpServer server;
  ASSERT_TRUE(server.started()) << server.error().toStdString();
  FtpClient client;
  login(client, server);
  ASSERT_EQ(client.connect(), FtpOk);

  EXPECT_EQ(client.makeDirectory("www"), FtpOk);
  EXPECT_NE(client.makeDirectory("www"), FtpOk);  // exists already
  EXPECT_TRUE(client.connected());
  EXPECT_EQ(client.makeDirectory("www/sub"), FtpOk);

  EXPECT_NE(client.changeDirectory("nowhere"), FtpOk);
  EXPECT_EQ(client.currentDirectory(), "/");
  EXPECT_EQ(client.changeDirectory("www"), FtpOk);
  EXPECT_EQ(client.currentDirectory(), "/www");
  // Relative names now live below /www.
  ASSERT_EQ(client.put(writeLocal("f.txt", "data"), "f.txt"), FtpOk);
  EXPECT_EQ(server.read("www/f.txt"), QByteArray("data"));
  EXPECT_EQ(client.rename("f.txt", "sub/g.txt"), FtpOk);
  EXPECT_TRUE(server.exists("www/sub/g.txt"));
  EXPECT_NE(client.rename("f.txt", "h.txt"), FtpOk);
  EXPECT_NE(client.removeDirectory("sub"), FtpOk);  // not empty
  EXPECT_EQ(client.deleteFile("sub/g.txt"), FtpOk);
  EXPECT_NE(client.deleteFile("sub/g.txt"), FtpOk);
  EXPECT_EQ(client.removeDirectory("sub"), FtpOk);
  EXPECT_FALSE(server.exists("www/sub"));
  EXPECT_EQ(client.changeDirectory(".."), FtpOk);
  EXPECT_EQ(client.currentDirectory(), "/");
  // ".." above the top stays at the top.
  EXPECT_EQ(client.changeDirectory("../.."), FtpOk);
  EXPECT_EQ(client.currentDirectory(), "/");
  EXPECT_EQ(client.makeDirectory(""), FtpBadName);
}

TEST_F(FtpClientTest, NamesArriveAsWrittenAndLineBreaksAreRefused) {
  FtpServer server;
  ASSERT_TRUE(server.started()) << server.error().toStdString();
  FtpClient client;
  login(client, server);
  ASSERT_EQ(client.connect(), FtpOk);
  client.setTransferType(FtpTransferType::Binary);
  const QString file = writeLocal("src.bin", "payload");
  for (const char* name : {"page#1.htm", "a b%20c?.htm", "100%.htm", "é.htm", "semi;type=a.htm"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(client.put(file, QString::fromUtf8(name)), FtpOk);
    EXPECT_EQ(server.read(QString::fromUtf8(name)), QByteArray("payload"));
  }
  EXPECT_EQ(client.put(file, "keep.txt"), FtpOk);
  for (const QString& name : {QString("x\r\nDELE keep.txt"), QString("x\nDELE keep.txt"),
                              QString("x") + QChar(0) + "y"}) {
    EXPECT_EQ(client.put(file, name), FtpBadName);
    EXPECT_EQ(client.deleteFile(name), FtpBadName);
    EXPECT_EQ(client.makeDirectory(name), FtpBadName);
    EXPECT_EQ(client.rename("keep.txt", name), FtpBadName);
  }
  EXPECT_TRUE(server.exists("keep.txt"));
}

TEST_F(FtpClientTest, ListingsWithEitherLineEndReadAlike) {
  QVector<SiteEntry> seen[2];
  for (int lf = 0; lf < 2; ++lf) {
    FtpServerOptions options;
    options.lfListings = lf == 1;
    FtpServer server(options);
    ASSERT_TRUE(server.started()) << server.error().toStdString();
    QDir(server.root()).mkpath("images");
    QDir(server.root()).mkpath(".hidden");
    QFile f(server.root() + "index.html");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    QFile dot(server.root() + ".htaccess");
    ASSERT_TRUE(dot.open(QIODevice::WriteOnly));
    dot.close();

    FtpClient client;
    login(client, server);
    ASSERT_EQ(client.connect(), FtpOk);
    ASSERT_EQ(client.openListing("/", true), FtpOk) << client.lastError().toStdString();
    QByteArray text;
    int count = 0;
    do {
      text += client.readListing(512, &count);
      EXPECT_LE(count, 512);
    } while (count > 0);
    client.closeListing();
    // Every line ends in CR LF whatever the server sent.
    EXPECT_EQ(text.count("\n"), text.count("\r\n"));
    EXPECT_EQ(text.count("\r\n"), 4) << text.constData();
    seen[lf] = ParseSiteListing(text, true).entries;
  }
  const QVector<SiteEntry> expected{{"images", SiteEntryKind::Directory}, {"index.html", SiteEntryKind::File}};
  EXPECT_EQ(seen[0], expected);
  EXPECT_EQ(seen[1], expected);
}

TEST_F(FtpClientTest, CancelStopsAThrottledUploadPromptly) {
  FtpServerOptions options;
  options.throttle = 32 * 1024;
  FtpServer server(options);
  ASSERT_TRUE(server.started()) << server.error().toStdString();
  FtpClient client;
  login(client, server);
  ASSERT_EQ(client.connect(), FtpOk);
  const QByteArray big(4 * 1024 * 1024, 'z');
  const QString file = writeLocal("big.bin", big);

  // From the progress display, as a Cancel click served during the transfer.
  qint64 lastDone = 0;
  client.onProgress = [&](qint64 done, qint64 total, int) {
    EXPECT_EQ(total, big.size());
    lastDone = done;
    if (done > 0) client.cancel();
  };
  EXPECT_EQ(client.put(file, "big.bin"), FtpCancelled);
  EXPECT_LT(lastDone, big.size());
  EXPECT_LT(server.read("big.bin").size(), big.size());

  // From the idle callback, before any byte is reported; then the connection
  // is usable again.
  client.onProgress = nullptr;
  int idles = 0;
  client.onIdle = [&] {
    if (++idles == 3) client.cancel();
  };
  EXPECT_EQ(client.put(file, "big2.bin"), FtpCancelled);
  client.onIdle = nullptr;

  // After the last byte has left, while the server still reads: libcurl waits
  // for the final reply inside the call, and Cancel must still be heard.
  client.onProgress = [&](qint64 done, qint64 total, int) {
    if (done == total) client.cancel();
  };
  EXPECT_EQ(client.put(writeLocal("mid.bin", QByteArray(512 * 1024, 'm')), "mid.bin"), FtpCancelled);
  client.onProgress = nullptr;
  EXPECT_EQ(client.put(writeLocal("small.txt", "ok"), "small.txt"), FtpOk);
  EXPECT_EQ(server.read("small.txt"), QByteArray("ok"));
}

TEST_F(FtpClientTest, ServerKilledMidUploadIsAFailure) {
  FtpServerOptions options;
  options.throttle = 32 * 1024;
  FtpServer server(options);
  ASSERT_TRUE(server.started()) << server.error().toStdString();
  FtpClient client;
  client.setTimeouts({5, 5, 5});
  login(client, server);
  ASSERT_EQ(client.connect(), FtpOk);
  const QString file = writeLocal("big.bin", QByteArray(4 * 1024 * 1024, 'k'));
  bool killed = false;
  client.onProgress = [&](qint64 done, qint64, int) {
    if (done > 0 && !killed) {
      killed = true;
      server.kill();
    }
  };
  const int code = client.put(file, "big.bin");
  EXPECT_TRUE(killed);
  EXPECT_NE(code, FtpOk);
  EXPECT_NE(code, FtpCancelled);
  client.onProgress = nullptr;
  // Nothing answers any more.
  const int again = client.put(file, "again.bin");
  EXPECT_NE(again, FtpOk);
}

TEST_F(FtpClientTest, SilentServerAndBadAddressesFailInsteadOfHanging) {
  QTcpServer silent;  // accepts connections and never says a word
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
  FtpClient client;
  client.setTimeouts({2, 2, 2});
  client.setHostAddress(QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()));
  client.setUserName("user");
  client.setPassword("secret");
  EXPECT_NE(client.connect(), FtpOk);
  EXPECT_FALSE(client.connected());

  for (const char* address : {"", "host/path", "user@host", "host name", "ho#st", "host?x", "a:b:c"}) {
    SCOPED_TRACE(address);
    client.setHostName(address);
    EXPECT_EQ(client.connect(), FtpBadAddress);
  }
}

TEST(FtpClientUrls, SegmentsArePercentEncoded) {
  FtpClient client;
  client.setHostName("example.org:2121");
  EXPECT_EQ(client.urlFor("/", true), "ftp://example.org:2121/%2F");
  EXPECT_EQ(client.urlFor("/www/a b/page#1.htm", false),
            "ftp://example.org:2121/%2Fwww/a%20b/page%231.htm");
  EXPECT_EQ(client.urlFor("/www/sub", true), "ftp://example.org:2121/%2Fwww/sub/");
  EXPECT_EQ(client.absolutePath("a/../../b"), "/b");
  EXPECT_EQ(client.absolutePath("x\ry"), "");
}

}  // namespace
}  // namespace vt

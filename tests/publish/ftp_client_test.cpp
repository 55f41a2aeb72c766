// The FTP client against real servers on the loopback interface: vsftpd as
// Debian ships it, and the scripted server for misbehaviour on demand. Files
// are compared byte for byte, never after normalising them.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include "publish/ftp_client.h"
#include "publish/publish_paths.h"
#include "publish/site_assistant/site_listing.h"
#include "support/ftp_servers.h"
#include "support/wait.h"

namespace vt {
namespace {

using test::FtpServerKind;
using test::FtpServerOptions;
using test::FtpTestServer;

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

  void login(FtpClient& client, const FtpTestServer& server, const QString& password = QString()) {
    client.setHostAddress(server.address());
    client.setUserName(server.user());
    client.setPassword(password.isEmpty() ? server.password() : password);
  }
  // Starts a server and logs the client in.
  void connect(FtpClient& client, const FtpTestServer& server) {
    login(client, server);
    ASSERT_EQ(client.connect(), FtpOk) << client.lastError().toStdString();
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
  std::unique_ptr<FtpTestServer> server;
};

// The cases that hold on every server.
class OnEveryServer : public FtpClientTest, public ::testing::WithParamInterface<FtpServerKind> {};

INSTANTIATE_TEST_SUITE_P(Servers, OnEveryServer, ::testing::Values(FtpServerKind::Vsftpd, FtpServerKind::Scripted),
                         [](const auto& info) {
                           return std::string(info.param == FtpServerKind::Vsftpd ? "Vsftpd" : "Scripted");
                         });

TEST_P(OnEveryServer, LoginSucceedsOnlyWithTheRightPasswordAndSaysWhy) {
  VT_START_SERVER(server, GetParam());
  FtpClient client;
  login(client, *server, "wrong-password");
  EXPECT_NE(client.connect(), FtpOk);
  EXPECT_FALSE(client.connected());
  EXPECT_TRUE(client.lastError().startsWith("530")) << client.lastError().toStdString();
  EXPECT_FALSE(client.lastError().contains("wrong-password"));
  EXPECT_EQ(client.put(writeLocal("a.txt", "x"), "a.txt"), FtpNotConnected);

  connect(client, *server);
  EXPECT_TRUE(client.connected());
  EXPECT_EQ(client.disconnect(), FtpOk);
  EXPECT_FALSE(client.connected());
  EXPECT_EQ(client.makeDirectory("d"), FtpNotConnected);
}

TEST_P(OnEveryServer, TextSendsEveryLineEndAsCrLfOnceAndComesBackAsCrLf) {
  VT_START_SERVER(server, GetParam());
  FtpClient client;
  connect(client, *server);
  struct Case {
    const char* name;
    QByteArray local;
    QByteArray sent;  // on the wire, as vsftpd stores it
  } cases[] = {
      {"crlf.htm", "<P>one</P>\r\n<P>two</P>\r\n", "<P>one</P>\r\n<P>two</P>\r\n"},
      {"lf.htm", "<P>one</P>\n<P>two</P>\n", "<P>one</P>\r\n<P>two</P>\r\n"},
      {"mixed.htm", "a\r\nb\nc\r\r\nd", "a\r\nb\r\nc\r\r\nd"},
      {"bom.htm", "\xEF\xBB\xBF<P>x</P>\r\n", "\xEF\xBB\xBF<P>x</P>\r\n"},
      {"empty.htm", "", ""},
  };
  client.setTransferType(FtpTransferType::Text);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(client.put(writeLocal(c.name, c.local), c.name), FtpOk) << client.lastError().toStdString();
    QByteArray expected = c.sent;
    // A server that honours the ASCII type stores its own line end, LF.
    if (GetParam() == FtpServerKind::Scripted) expected.replace("\r\n", "\n");
    EXPECT_EQ(server->read(c.name), expected);
    // Back in text mode: CR LF, as the editor writes files. (A server that
    // stores LF cannot keep a CR before a line end.)
    if (GetParam() == FtpServerKind::Scripted && c.sent.contains("\r\r")) continue;
    ASSERT_EQ(client.get(c.name, local.filePath(QStringLiteral("back-") + c.name)), FtpOk);
    EXPECT_EQ(readLocal(QStringLiteral("back-") + c.name), c.sent);
  }
  // A binary file after the text ones arrives untouched both ways.
  const QByteArray picture = allBytes(40);
  client.setTransferType(FtpTransferType::Binary);
  ASSERT_EQ(client.put(writeLocal("x.gif", picture), "x.gif"), FtpOk);
  EXPECT_EQ(server->read("x.gif"), picture);
  ASSERT_EQ(client.get("x.gif", local.filePath("back.gif")), FtpOk);
  EXPECT_EQ(readLocal("back.gif"), picture);
  // A failed download leaves the local file as it was.
  EXPECT_NE(client.get("missing.gif", local.filePath("back.gif")), FtpOk);
  EXPECT_EQ(readLocal("back.gif"), picture);
  // Nothing but the files themselves is left on the server.
  EXPECT_EQ(server->files().filter(".vtpart"), QStringList());
}

TEST_P(OnEveryServer, DirectoryOperationsReportFailureWithTheServersReason) {
  VT_START_SERVER(server, GetParam());
  FtpClient client;
  connect(client, *server);
  EXPECT_EQ(client.makeDirectory("www"), FtpOk);
  EXPECT_NE(client.makeDirectory("www"), FtpOk);  // exists already
  EXPECT_TRUE(client.lastError().startsWith("550")) << client.lastError().toStdString();
  EXPECT_TRUE(client.connected());
  EXPECT_EQ(client.makeDirectory("www/sub"), FtpOk);

  const QString home = client.currentDirectory();
  EXPECT_NE(client.changeDirectory("nowhere"), FtpOk);
  EXPECT_EQ(client.currentDirectory(), home);
  EXPECT_EQ(client.changeDirectory("www"), FtpOk);
  // Relative names now live below www.
  client.setTransferType(FtpTransferType::Binary);
  ASSERT_EQ(client.put(writeLocal("f.txt", "data"), "f.txt"), FtpOk);
  EXPECT_EQ(server->read("www/f.txt"), QByteArray("data"));
  EXPECT_EQ(client.rename("f.txt", "sub/g.txt"), FtpOk);
  EXPECT_TRUE(server->exists("www/sub/g.txt"));
  EXPECT_NE(client.rename("f.txt", "h.txt"), FtpOk);
  EXPECT_NE(client.removeDirectory("sub"), FtpOk);  // not empty
  EXPECT_FALSE(client.lastError().isEmpty());
  EXPECT_EQ(client.deleteFile("sub/g.txt"), FtpOk);
  EXPECT_NE(client.deleteFile("sub/g.txt"), FtpOk);
  EXPECT_EQ(client.removeDirectory("sub"), FtpOk);
  EXPECT_FALSE(server->exists("www/sub"));
  EXPECT_EQ(client.changeDirectory(".."), FtpOk);
  EXPECT_EQ(client.currentDirectory(), home);
  EXPECT_EQ(client.makeDirectory(""), FtpBadName);
  // A file cannot go where a directory stands, and says so.
  ASSERT_EQ(client.makeDirectory("taken.htm"), FtpOk);
  EXPECT_EQ(client.put(writeLocal("t.htm", "x"), "taken.htm"), FtpFailed);
  EXPECT_TRUE(client.lastError().contains("directory")) << client.lastError().toStdString();
}

TEST_P(OnEveryServer, HiddenFilesAreSeenWhetherTheServerListsThemOrNot) {
  VT_START_SERVER(server, GetParam());
  server->put(".htaccess", "Options -Indexes\n", 0644);
  server->put("index.html", "x", 0644);
  FtpClient client;
  connect(client, *server);
  RemoteFileInfo info;
  ASSERT_EQ(client.fileInfo(".htaccess", &info), FtpOk);
  EXPECT_TRUE(info.exists);
  EXPECT_EQ(info.size, 17);
  EXPECT_EQ(info.mode, 0644);
  ASSERT_EQ(client.fileInfo("missing.html", &info), FtpOk);
  EXPECT_FALSE(info.exists);
  // The pane's listing has them too, and hides them only when asked to.
  ASSERT_EQ(client.openListing(QString(), true), FtpOk);
  QByteArray text;
  int count = 0;
  do text += client.readListing(512, &count);
  while (count > 0);
  client.closeListing();
  EXPECT_EQ(parseSiteListing(text, false).entries,
            (QVector<SiteEntry>{{".htaccess", SiteEntryKind::File}, {"index.html", SiteEntryKind::File}}));
  EXPECT_EQ(parseSiteListing(text, true).entries, (QVector<SiteEntry>{{"index.html", SiteEntryKind::File}}));
}

TEST_P(OnEveryServer, NamesArriveAsWrittenAndLineBreaksAreRefused) {
  VT_START_SERVER(server, GetParam());
  FtpClient client;
  connect(client, *server);
  client.setTransferType(FtpTransferType::Binary);
  const QString file = writeLocal("src.bin", "payload");
  for (const char* name : {"page#1.htm", "a b%20c?.htm", "100%.htm", "é.htm", "semi;type=a.htm", " lead.htm"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(client.put(file, QString::fromUtf8(name)), FtpOk) << client.lastError().toStdString();
    EXPECT_EQ(server->read(QString::fromUtf8(name)), QByteArray("payload"));
    EXPECT_EQ(client.get(QString::fromUtf8(name), local.filePath("got.bin")), FtpOk);
    EXPECT_EQ(readLocal("got.bin"), QByteArray("payload"));
  }
  EXPECT_EQ(client.put(file, "keep.txt"), FtpOk);
  for (const QString& name : {QString("x\r\nDELE keep.txt"), QString("x\nDELE keep.txt"),
                              QString("x") + QChar(0) + "y"}) {
    EXPECT_EQ(client.put(file, name), FtpBadName);
    EXPECT_EQ(client.deleteFile(name), FtpBadName);
    EXPECT_EQ(client.makeDirectory(name), FtpBadName);
    EXPECT_EQ(client.rename("keep.txt", name), FtpBadName);
  }
  EXPECT_TRUE(server->exists("keep.txt"));
}

// --- vsftpd: what a production server does with what it is sent ----------------

TEST_F(FtpClientTest, AReplacedFileKeepsItsPermissionsAndANewOneGetsTheServersOwn) {
  VT_START_SERVER(server, FtpServerKind::Vsftpd);
  server->put("www/index.html", "old page\r\n", 0644);
  server->put("www/private.html", "old\r\n", 0640);
  FtpClient client;
  connect(client, *server);
  client.setTransferType(FtpTransferType::Text);
  ASSERT_EQ(client.put(writeLocal("index.html", "new page\r\n"), "www/index.html"), FtpOk)
      << client.lastError().toStdString();
  ASSERT_EQ(client.put(writeLocal("private.html", "new\r\n"), "www/private.html"), FtpOk);
  ASSERT_EQ(client.put(writeLocal("fresh.html", "fresh\r\n"), "www/fresh.html"), FtpOk);
  EXPECT_EQ(server->read("www/index.html"), QByteArray("new page\r\n"));
  // The web server must still be able to read it (a 0600 page answers 403).
  EXPECT_EQ(server->mode("www/index.html"), 0644);
  EXPECT_EQ(server->mode("www/private.html"), 0640);
  // vsftpd's default umask (077), as a plain upload would get.
  EXPECT_EQ(server->mode("www/fresh.html"), 0600);
  EXPECT_EQ(server->files(), (QStringList{"www/fresh.html", "www/index.html", "www/private.html"}));
}

TEST_F(FtpClientTest, ACertificateThatDoesNotVerifyIsRefusedBeforeTheLogin) {
  VT_START_SERVER(server, FtpServerKind::Vsftpd, FtpServerOptions{.tls = true});
  FtpClient client;
  login(client, *server);
  EXPECT_EQ(client.connect(), FtpCertificate);
  EXPECT_FALSE(client.connected());
  EXPECT_TRUE(client.lastError().contains("self-signed certificate")) << client.lastError().toStdString();
  const ServerCertificate& shown = client.refusedCertificate();
  EXPECT_EQ(shown.publicKeyPin, server->certificatePin());
  EXPECT_TRUE(shown.subject.contains("CN=127.0.0.1")) << shown.subject.toStdString();
  EXPECT_EQ(shown.issuer, shown.subject);
  EXPECT_FALSE(shown.validUntil.isEmpty());
  EXPECT_EQ(shown.problem, "self-signed certificate");

  // Trusted by its key, the server is used over TLS.
  client.setTrustedKey(server->certificatePin());
  ASSERT_EQ(client.connect(), FtpOk) << client.lastError().toStdString();
  client.setTransferType(FtpTransferType::Binary);
  ASSERT_EQ(client.put(writeLocal("x.bin", allBytes(4)), "x.bin"), FtpOk) << client.lastError().toStdString();
  EXPECT_EQ(server->read("x.bin"), allBytes(4));
  client.disconnect();

  // Another key is refused, and what the server showed is there to warn with.
  client.setTrustedKey("sha256//AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=");
  EXPECT_EQ(client.connect(), FtpCertificate);
  EXPECT_EQ(client.refusedCertificate().publicKeyPin, server->certificatePin());
  EXPECT_TRUE(client.refusedCertificate().problem.contains("not the key trusted"));
}

TEST_F(FtpClientTest, RequiredTlsOnAServerWithoutItFailsWithAReason) {
  VT_START_SERVER(server, FtpServerKind::Vsftpd);
  FtpClient client;
  login(client, *server);
  client.setRequireTls(true);
  EXPECT_NE(client.connect(), FtpOk);
  EXPECT_TRUE(client.lastError().contains("TLS")) << client.lastError().toStdString();
}

// --- Scripted misbehaviour ------------------------------------------------------------

TEST_F(FtpClientTest, ADroppedUploadLeavesTheOldFileAndNoHalfFile) {
  VT_START_SERVER(server, FtpServerKind::Scripted, FtpServerOptions{.dropAfter = 1024 * 1024});
  const QByteArray oldPicture(5 * 1024 * 1024, 'o');
  server->put("img/picture.png", oldPicture);
  FtpClient client;
  client.setTimeouts({5, 5, 5});
  connect(client, *server);
  client.setTransferType(FtpTransferType::Binary);
  const QString file = writeLocal("picture.png", QByteArray(5 * 1024 * 1024, 'n'));
  EXPECT_NE(client.put(file, "img/picture.png"), FtpOk);
  EXPECT_FALSE(client.lastError().isEmpty());
  EXPECT_EQ(server->read("img/picture.png"), oldPicture);
  // A new file is not there at all; the partial copies were removed.
  EXPECT_NE(client.put(file, "img/new.png"), FtpOk);
  EXPECT_FALSE(server->exists("img/new.png"));
  EXPECT_EQ(server->files(), QStringList{"img/picture.png"});
  EXPECT_TRUE(client.leftovers().isEmpty());
}

TEST_F(FtpClientTest, AServerThatStoresLessThanItWasSentIsAFailure) {
  VT_START_SERVER(server, FtpServerKind::Scripted, FtpServerOptions{.storeShort = 1000});
  server->put("big.bin", "old");
  FtpClient client;
  connect(client, *server);
  client.setTransferType(FtpTransferType::Binary);
  const QByteArray picture(5242886, 'p');
  EXPECT_EQ(client.put(writeLocal("big.bin", picture), "big.bin"), FtpSizeMismatch);
  EXPECT_EQ(client.lastError(), "The server stored 1000 of 5242886 bytes");
  EXPECT_EQ(server->read("big.bin"), QByteArray("old"));
  EXPECT_EQ(server->files(), QStringList{"big.bin"});
}

TEST_F(FtpClientTest, ARefusedSizeIsReadFromTheListingInstead) {
  VT_START_SERVER(server, FtpServerKind::Scripted, FtpServerOptions{.refuseSize = true});
  FtpClient client;
  connect(client, *server);
  client.setTransferType(FtpTransferType::Text);
  ASSERT_EQ(client.put(writeLocal("p.htm", "a\r\nb\r\n"), "p.htm"), FtpOk) << client.lastError().toStdString();
  EXPECT_EQ(server->read("p.htm"), QByteArray("a\nb\n"));
  client.setTransferType(FtpTransferType::Binary);
  ASSERT_EQ(client.put(writeLocal("x.bin", allBytes(3)), "x.bin"), FtpOk) << client.lastError().toStdString();
  EXPECT_EQ(server->read("x.bin"), allBytes(3));
}

TEST_F(FtpClientTest, ListingsWithEitherLineEndReadAlike) {
  QVector<SiteEntry> seen[2];
  for (int lf = 0; lf < 2; ++lf) {
    VT_START_SERVER(server, FtpServerKind::Scripted, FtpServerOptions{.lfListings = lf == 1});
    QDir(server->root()).mkpath("images");
    QDir(server->root()).mkpath(".hidden");
    server->put("index.html", "x");
    server->put(".htaccess", "");
    FtpClient client;
    connect(client, *server);
    ASSERT_EQ(client.openListing("", true), FtpOk) << client.lastError().toStdString();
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
    seen[lf] = parseSiteListing(text, true).entries;
  }
  const QVector<SiteEntry> expected{{"images", SiteEntryKind::Directory}, {"index.html", SiteEntryKind::File}};
  EXPECT_EQ(seen[0], expected);
  EXPECT_EQ(seen[1], expected);
}

TEST_F(FtpClientTest, DownloadsStreamIntoATemporaryFileBesideTheTarget) {
  VT_START_SERVER(server, FtpServerKind::Scripted, FtpServerOptions{.throttle = 512 * 1024});
  const QByteArray big(2 * 1024 * 1024, 'd');
  server->put("big.bin", big);
  FtpClient client;
  connect(client, *server);
  client.setTransferType(FtpTransferType::Binary);
  writeLocal("big.bin", "old");
  qint64 largestPartial = 0;
  client.onProgress = [&](qint64 done, qint64, int) {
    if (done <= 0) return;
    // What has arrived is on the disk already, not in memory, and not yet in place.
    for (const QFileInfo& f : QDir(local.path()).entryInfoList({".big.bin.vt-*"}, QDir::Files | QDir::Hidden))
      largestPartial = qMax(largestPartial, f.size());
    EXPECT_EQ(readLocal("big.bin"), QByteArray("old"));
  };
  ASSERT_EQ(client.get("big.bin", local.filePath("big.bin")), FtpOk);
  EXPECT_GT(largestPartial, 0);
  EXPECT_EQ(readLocal("big.bin"), big);
  EXPECT_EQ(QDir(local.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"big.bin"}));
}

TEST_F(FtpClientTest, CancelStopsAThrottledUploadPromptlyAndLeavesNothing) {
  VT_START_SERVER(server, FtpServerKind::Scripted, FtpServerOptions{.throttle = 32 * 1024});
  FtpClient client;
  connect(client, *server);
  client.setTransferType(FtpTransferType::Binary);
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
  EXPECT_FALSE(server->exists("big.bin"));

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
  EXPECT_EQ(server->read("small.txt"), QByteArray("ok"));
  // No partial file of the cancelled uploads stays behind once the server has
  // finished with them.
  test::waitUntil([&] { return server->files() == QStringList{"small.txt"}; });
  EXPECT_EQ(server->files(), QStringList{"small.txt"});
}

TEST_F(FtpClientTest, ServerKilledMidUploadIsAFailure) {
  VT_START_SERVER(server, FtpServerKind::Scripted, FtpServerOptions{.throttle = 32 * 1024});
  FtpClient client;
  client.setTimeouts({5, 5, 5});
  connect(client, *server);
  client.setTransferType(FtpTransferType::Binary);
  const QString file = writeLocal("big.bin", QByteArray(4 * 1024 * 1024, 'k'));
  bool killed = false;
  client.onProgress = [&](qint64 done, qint64, int) {
    if (done > 0 && !killed) {
      killed = true;
      server->kill();
    }
  };
  const int code = client.put(file, "big.bin");
  EXPECT_TRUE(killed);
  EXPECT_NE(code, FtpOk);
  EXPECT_NE(code, FtpCancelled);
  EXPECT_FALSE(client.lastError().isEmpty());
  client.onProgress = nullptr;
  // Nothing answers any more; the partial file could not be removed, and that is known.
  EXPECT_NE(client.put(file, "again.bin"), FtpOk);
  EXPECT_FALSE(client.leftovers().isEmpty());
}

TEST_F(FtpClientTest, ASilentServerFailsAndCancelEndsTheWaitAtOnce) {
  QTcpServer silent;  // accepts connections and never says a word
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
  FtpClient client;
  client.setTimeouts({2, 2, 2});
  client.setHostAddress(QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()));
  client.setUserName("user");
  client.setPassword("secret");
  EXPECT_NE(client.connect(), FtpOk);
  EXPECT_FALSE(client.connected());
  EXPECT_FALSE(client.lastError().isEmpty());

  // Cancel during a connect that would otherwise wait 20 s.
  client.setTimeouts({20, 20, 20});
  QElapsedTimer clock;
  int idles = 0;
  qint64 cancelledAt = -1;
  client.onIdle = [&] {
    if (++idles == 5) {
      cancelledAt = clock.elapsed();
      client.cancel();
    }
  };
  clock.start();
  EXPECT_EQ(client.connect(), FtpCancelled);
  const qint64 answered = clock.elapsed() - cancelledAt;
  RecordProperty("CancelToReturnMs", int(answered));
  EXPECT_LT(answered, 2000) << "the connect returned " << answered << " ms after Cancel";
  client.onIdle = nullptr;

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

TEST(LineEnds, EachBecomesCrLfOnceAcrossPieces) {
  struct Case {
    QByteArray text;
    QByteArray crlf;
  } cases[] = {
      {"a\nb", "a\r\nb"},       {"a\r\nb", "a\r\nb"}, {"\n\n", "\r\n\r\n"},
      {"a\r\r\nb", "a\r\r\nb"}, {"a\rb", "a\rb"},     {"", ""},
  };
  for (const Case& c : cases) {
    // Whole, and cut between every two bytes: a CR at the end of one piece
    // and its LF at the start of the next are still one line end.
    for (qsizetype cut = 0; cut <= c.text.size(); ++cut) {
      bool cr = false;
      QByteArray out = withCrLfLineEnds(QByteArrayView(c.text).first(cut), &cr);
      out += withCrLfLineEnds(QByteArrayView(c.text).sliced(cut), &cr);
      EXPECT_EQ(out, c.crlf) << c.text.toStdString() << " cut at " << cut;
    }
  }
}

}  // namespace
}  // namespace vt

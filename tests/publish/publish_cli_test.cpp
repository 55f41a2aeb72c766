// veltrane --publish against real servers: a small mixed-case site arrives
// byte for byte with every link working, nothing outside the web root leaves
// the machine, and every failure says why.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "publish/publish_cli.h"
#include "publish/publish_paths.h"
#include "publish/site_trust.h"
#include "publish/sites.h"
#include "settings/ini_store.h"
#include "support/ftp_servers.h"
#include "support/test_home.h"

namespace vt {
namespace {

using test::FtpServerKind;
using test::FtpServerOptions;
using test::FtpTestServer;
using test::TestProgram;

// Each test starts one server with START_SERVER, defines the site "Local test" against it and
// writes pages under a local web root. It then runs the command line through run(), whose error
// stream is collected in errors.
class PublishCliTest : public ::testing::Test {
 protected:
  // Creates the remote "www" directory the site points at and a local web root whose name contains
  // a space. That root is written to the settings file so the command line finds it.
  void startServer(FtpServerKind kind, const FtpServerOptions& options = {}) {
    VT_START_SERVER(server, kind, options);
    server->makeDirectory("www");
    webRoot = t.home().dir() + "Web Root/";
    QDir().mkpath(webRoot + "Docs/img");
    ASSERT_TRUE(writeSetting(t->settingsPath, "Publish Options", "WebRoot", webRoot));
  }
  // save decides whether the password is kept with the site definition; the stdin password test
  // uses the unsaved form.
  void defineSite(const QString& password, bool save) {
    SiteDefinition site;
    site.name = "Local test";
    site.address = server->address();
    site.userName = server->user();
    site.password = password;
    site.savePassword = save;
    site.webRoot = "www";
    t->state<PublishState>().sites = {site};
    ASSERT_TRUE(writeSites(t.program()));
  }
  // Creates missing parent directories and returns the absolute path that is later passed on the
  // command line. The file is flushed and closed when f goes out of scope.
  QString write(const QString& relative, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(webRoot + relative).absolutePath());
    QFile f(webRoot + relative);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  }
  // input becomes standard input. errors is cleared first, so each run's messages are checked on
  // their own. An empty optional from runPublishCommandLine becomes -1.
  int run(const QStringList& args, const QByteArray& input = {}) {
    QBuffer in;
    in.setData(input);
    in.open(QIODevice::ReadOnly);
    QBuffer err(&errors);
    errors.clear();
    err.open(QIODevice::WriteOnly);
    return runPublishCommandLine(QStringList{"--publish"} + args, t.home().dir(), in, err).value_or(-1);
  }

  std::unique_ptr<FtpTestServer> server;
  TestProgram t;
  QString webRoot;
  QByteArray errors;
};

// Starts the server; the test ends here when it did not start.
#define START_SERVER(...)                          \
  do {                                             \
    startServer(__VA_ARGS__);                      \
    if (!server || !server->started()) return;     \
  } while (0)

// Every src and href of a page that names a file of the site must name a file
// that is on the server, under exactly that path.
QStringList deadLinks(const FtpTestServer& server, const QString& pageRemote) {
  QStringList dead;
  const QString text = QString::fromUtf8(server.read(pageRemote));
  const QString pageDir = QFileInfo(pageRemote).path() + "/";
  for (QString link : findAttributeReferences(text)) {
    // Fragment and query are dropped, so "/Docs/Sub/Page2.html#Top" is checked as
    // "/Docs/Sub/Page2.html".
    link = link.section('#', 0, 0).section('?', 0, 0);
    // Anything with a colon, such as http:, file: or mailto:, is not treated as a file of the
    // site.
    if (link.contains(':') || link.isEmpty()) continue;
    // Root-relative links resolve under the remote "www", and the others against the page's own
    // remote directory, with ".." folded by cleanPath.
    const QString target = link.startsWith('/') ? "www" + link : QDir::cleanPath(pageDir + link);
    if (!server.exists(target)) dead << link;
  }
  return dead;
}

TEST_F(PublishCliTest, AMixedCaseSiteArrivesByteForByteWithEveryLinkWorking) {
  START_SERVER(FtpServerKind::Vsftpd);
  defineSite(server->password(), true);
  // The UTF-8 byte order mark must arrive unchanged at the start of the page.
  const QByteArray bom("\xEF\xBB\xBF");
  const QByteArray pageBytes = bom + "<HTML><BODY>\r\n<IMG SRC=\"img/Logo.png\">\r\n"
                                     "<A HREF=\"/Docs/Sub/Page2.html#Top\">two</A>\r\n"
                                     "<A HREF=\"file://" + webRoot.toUtf8() + "Docs/Sub/Page2.html?Q=A\">two</A>\r\n"
                                     "<A HREF=\"http://www.example.org/Other.html\">out</A>\r\n</BODY></HTML>\r\n";
  const QString page = write("Docs/Index.html", pageBytes);
  QByteArray picture;
  // 70000 bytes cycling through every byte value, so a text-mode transfer or a cut-off upload
  // would show as a mismatch.
  for (int i = 0; i < 70000; ++i) picture.append(char((i * 7) & 0xff));
  write("Docs/img/Logo.png", picture);
  const QByteArray page2 = "<P>Zwei</P>\n<A HREF=\"../Index.html\">back</A>\n";  // LF line ends
  write("Docs/Sub/Page2.html", page2);

  // The stored option is off by default: names keep their case.
  EXPECT_EQ(run({"Local test", page, "--with-references"}), 0) << errors.constData();
  EXPECT_EQ(server->read("www/Docs/Index.html"),
            QByteArray(pageBytes).replace("file://" + webRoot.toUtf8(), "/"));
  EXPECT_EQ(server->read("www/Docs/img/Logo.png"), picture);
  // Page2 has LF line ends locally and arrives with CRLF.
  EXPECT_EQ(server->read("www/Docs/Sub/Page2.html"), QByteArray(page2).replace("\n", "\r\n"));
  EXPECT_EQ(deadLinks(*server, "www/Docs/Index.html"), QStringList());
  // Three files: the page, the picture and Page2, which is reached by two links but counted once.
  EXPECT_TRUE(errors.endsWith("3 file(s) published to Local test\n")) << errors.constData();

  // Lower case names, and the references in the published pages with them.
  ASSERT_TRUE(writeSetting(t->settingsPath, "Publish Options", "ForceLowerCase", "True"));
  EXPECT_EQ(run({"Local test", page, "--with-references"}), 0) << errors.constData();
  // Only link paths are lowered. "#Top", "?Q=A", tag names and the external link keep their case.
  const QByteArray lowered = "<HTML><BODY>\r\n<IMG SRC=\"img/logo.png\">\r\n"
                             "<A HREF=\"/docs/sub/page2.html#Top\">two</A>\r\n"
                             "<A HREF=\"/docs/sub/page2.html?Q=A\">two</A>\r\n"
                             "<A HREF=\"http://www.example.org/Other.html\">out</A>\r\n</BODY></HTML>\r\n";
  EXPECT_EQ(server->read("www/docs/index.html"), bom + lowered);
  EXPECT_EQ(server->read("www/docs/img/logo.png"), picture);
  EXPECT_EQ(server->read("www/docs/sub/page2.html"), "<P>Zwei</P>\r\n<A HREF=\"../index.html\">back</A>\r\n");
  EXPECT_EQ(deadLinks(*server, "www/docs/index.html"), QStringList());
  EXPECT_EQ(deadLinks(*server, "www/docs/sub/page2.html"), QStringList());
  // The local files are untouched.
  QFile local(page);
  ASSERT_TRUE(local.open(QIODevice::ReadOnly));
  EXPECT_EQ(local.readAll(), pageBytes);

  // --keep-case overrides the stored option.
  QDir(server->root() + "www/Docs").removeRecursively();
  // The lowered copies from the previous run remain. Removing the mixed-case directory first shows
  // that --keep-case wrote it anew.
  EXPECT_EQ(run({"Local test", page, "--keep-case"}), 0) << errors.constData();
  EXPECT_TRUE(server->exists("www/Docs/Index.html"));
}

TEST_F(PublishCliTest, NamesThatLowerCaseAlikeAreRefusedBeforeAnythingIsSent) {
  START_SERVER(FtpServerKind::Scripted);
  defineSite(server->password(), true);
  const QString upper = write("Docs/Index.html", "<img src=\"img/a.png\">");
  const QString lower = write("Docs/index.html", "<img src=\"img/A.png\">");
  write("Docs/img/a.png", "a");
  write("Docs/img/A.png", "A");
  // Index.html and index.html map to one lower-case remote name, so the run exits 1 before any
  // upload and the server stays empty.
  EXPECT_EQ(run({"Local test", upper, lower, "--lower-case"}), 1);
  EXPECT_TRUE(errors.contains(("\"" + upper + "\" and \"" + lower + "\" would both be published as "
                                                                    "\"www/docs/index.html\"").toUtf8()))
      << errors.constData();
  EXPECT_EQ(server->files(), QStringList());
  // Either page alone, or both with case kept, publishes. The last run stores A.png under its own
  // name beside a.png.
  EXPECT_EQ(run({"Local test", lower, "--with-references", "--lower-case"}), 0) << errors.constData();
  EXPECT_EQ(run({"Local test", upper, lower, "--with-references"}), 0) << errors.constData();
  EXPECT_TRUE(server->exists("www/Docs/img/A.png"));
}

TEST_F(PublishCliTest, OnlyFilesInsideTheWebRootLeaveTheMachine) {
  START_SERVER(FtpServerKind::Vsftpd);
  defineSite(server->password(), true);
  const QString secret = t.home().writeFile("secret/id_rsa", "PRIVATE KEY");
  const QString outside = t.home().writeFile("elsewhere/photo.png", "photo");
  ASSERT_TRUE(QFile::link(outside, webRoot + "Docs/img/linked.png"));
  write("Docs/img/fine.png", "fine");
  const QString page = write("Docs/p.html", "<IMG SRC=\"file://" + secret.toUtf8() +
                                                "\"><A HREF=\"file:///etc/hostname\">h</A>"
                                                "<IMG SRC=\"img/linked.png\"><IMG SRC=\"../../secret/id_rsa\">"
                                                "<IMG SRC=\"img/fine.png\">");
  EXPECT_EQ(run({"Local test", page, "--with-references"}), 1) << errors.constData();
  // Only fine.png and the page arrive. The page counts as not published completely, hence exit 1.
  EXPECT_EQ(server->files(), (QStringList{"www/Docs/img/fine.png", "www/Docs/p.html"}));
  for (const QString& refused : {secret, QStringLiteral("/etc/hostname"), webRoot + "Docs/img/linked.png"})
    EXPECT_TRUE(errors.contains(("Not published: " + refused).toUtf8())) << refused.toStdString();
  EXPECT_TRUE(errors.contains("(a link to a file outside the local web root)")) << errors.constData();
  EXPECT_TRUE(errors.contains("2 file(s) arrived; 1 page(s) not published completely")) << errors.constData();
}

TEST_F(PublishCliTest, EachFileIsSentOncePerRunAndCountedRight) {
  START_SERVER(FtpServerKind::Scripted);
  defineSite(server->password(), true);
  write("Docs/img/shared.png", "shared");
  const QString a = write("Docs/a.htm", "<img src=\"img/shared.png\"><img src=\"img/shared.png\">");
  const QString b = write("Docs/b.htm", "<img src=\"img/shared.png\"><a href=\"a.htm\">a</a>");
  EXPECT_EQ(run({"Local test", a, b, "--with-references"}), 0) << errors.constData();
  // shared.png is referenced three times across two pages, and a.htm is both a named page and a
  // link target, yet each is transferred once.
  EXPECT_EQ(errors.count("Transferring shared.png\n"), 1) << errors.constData();
  EXPECT_EQ(errors.count("Transferring a.htm\n"), 1) << errors.constData();
  EXPECT_TRUE(errors.endsWith("3 file(s) published to Local test\n")) << errors.constData();

  // Two arrive and a missing reference is skipped: two are counted.
  const QString c = write("Docs/c.htm", "<img src=\"img/shared.png\"><img src=\"img/gone.png\">");
  // gone.png does not exist, so c.htm and shared.png arrive and the run exits 1.
  EXPECT_EQ(run({"Local test", c, "--with-references"}), 1);
  EXPECT_TRUE(errors.contains("2 file(s) arrived; 1 page(s) not published completely")) << errors.constData();
}

// The count of files that arrived is what the server holds afterwards,
// whatever the order of the missing and the present references.
TEST_F(PublishCliTest, TheCountOfArrivedFilesIsWhatTheServerHolds) {
  START_SERVER(FtpServerKind::Vsftpd);
  defineSite(server->password(), true);
  write("Docs/img/here.png", "here");
  const struct {
    const char* page;
    const char* bytes;
  } pages[] = {
      {"Docs/one.htm", "<img src=\"img/here.png\"><img src=\"img/gone.png\">"},
      {"Docs/two.htm", "<img src=\"img/gone.png\"><img src=\"img/here.png\">"},
      {"Docs/three.htm", "<img src=\"img/gone.png\">"},
  };
  // The remote tree is rebuilt for each page so files() counts only this run's uploads. The
  // missing reference comes before, after, or alone.
  for (const auto& p : pages) {
    QDir(server->root() + "www").removeRecursively();
    server->makeDirectory("www");
    const QString page = write(p.page, p.bytes);
    EXPECT_EQ(run({"Local test", page, "--with-references"}), 1) << p.page;
    // The expected count is read from the server rather than written into the test, so the message
    // must agree with whatever actually arrived.
    const int onServer = int(server->files().size());
    EXPECT_TRUE(errors.contains(QStringLiteral("%1 file(s) arrived; 1 page(s) not published completely")
                                    .arg(onServer)
                                    .toUtf8()))
        << p.page << ": " << onServer << " on the server\n" << errors.constData();
  }
}

TEST_F(PublishCliTest, FailuresGiveTheirExitCodesAndReasons) {
  START_SERVER(FtpServerKind::Scripted);
  defineSite(server->password(), true);
  const QString page = write("Docs/p.htm", "<img src=\"missing.gif\">");
  // Malformed commands, unknown sites and unreadable sources exit 2. Failures after that exit 1,
  // including --require-tls against this plain server. No message may contain the site password.
  struct Case {
    QStringList args;
    int code;
    const char* says;
  } cases[] = {
      {{"Local test"}, 2, "Usage: veltrane --publish"},
      {{"Nowhere", page}, 2, "Unknown site: Nowhere"},
      {{"Local test", webRoot + "nothing.htm"}, 2, "Cannot open source file"},
      {{"Local test", page, "--bogus"}, 2, "Unknown option: --bogus"},
      {{"Local test", page, "--trust-fingerprint", "md5:xx"}, 2, "--trust-fingerprint takes a key pin"},
      {{"Local test", page, "--with-references"}, 1, "Unable to open file missing.gif, skipping..."},
      {{"Local test", page, "--require-tls"}, 1, "Cannot connect to remote site\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    EXPECT_EQ(run(c.args), c.code) << errors.constData();
    EXPECT_TRUE(errors.contains(c.says)) << errors.constData();
    EXPECT_FALSE(errors.contains(server->password().toUtf8()));
  }

  // A wrong site web root: the server's own words.
  SiteDefinition site = t->state<PublishState>().sites.first();
  site.webRoot = "no/such/root";
  t->state<PublishState>().sites = {site};
  ASSERT_TRUE(writeSites(t.program()));
  EXPECT_EQ(run({"Local test", page}), 1);
  EXPECT_TRUE(errors.contains("Error during transfer\np.htm: Cannot make directory no/such/root/Docs: 550 "))
      << errors.constData();

  // A wrong stored password is refused with the server's 530 reply and is not echoed either.
  defineSite("wrong-pass", true);
  EXPECT_EQ(run({"Local test", page}), 1);
  EXPECT_TRUE(errors.contains("Cannot connect to remote site\n530")) << errors.constData();
  EXPECT_FALSE(errors.contains("wrong-pass"));
}

TEST_F(PublishCliTest, AShortOrDroppedUploadIsAFailureAndTheOldFileStays) {
  // Each option makes the Scripted server end the large upload early. In both cases the earlier
  // remote big.png keeps its contents and no other file appears.
  for (const FtpServerOptions& options :
       {FtpServerOptions{.storeShort = 1000}, FtpServerOptions{.dropAfter = 1024 * 1024}}) {
    START_SERVER(FtpServerKind::Scripted, options);
    defineSite(server->password(), true);
    server->put("www/docs/big.png", "old picture");
    const QString big = write("Docs/big.png", QByteArray(5242886, 'b'));
    EXPECT_EQ(run({"Local test", big, "--lower-case"}), 1) << errors.constData();
    EXPECT_TRUE(errors.contains("Error during transfer\nbig.png: ")) << errors.constData();
    EXPECT_EQ(server->read("www/docs/big.png"), QByteArray("old picture"));
    EXPECT_EQ(server->files(), QStringList{"www/docs/big.png"});
  }
  // run() clears errors, so only the last pass's message is checked here.
  EXPECT_TRUE(errors.contains("0 file(s) arrived")) << errors.constData();
}

TEST_F(PublishCliTest, ASelfSignedServerIsUsedOnlyOnceItsKeyIsTrusted) {
  START_SERVER(FtpServerKind::Vsftpd, FtpServerOptions{.tls = true});
  defineSite(server->password(), true);
  const QString page = write("Docs/p.htm", "over TLS\r\n");
  // Without a trusted pin the self-signed certificate is refused. The message gives the subject
  // and the exact --trust-fingerprint argument to use, and nothing is uploaded.
  EXPECT_EQ(run({"Local test", page}), 1);
  EXPECT_TRUE(errors.contains("Cannot connect to remote site\nSSL certificate problem: self-signed certificate"))
      << errors.constData();
  EXPECT_TRUE(errors.contains("Subject: ")) << errors.constData();
  EXPECT_TRUE(errors.contains(("--trust-fingerprint " + server->certificatePin()).toUtf8())) << errors.constData();
  EXPECT_FALSE(server->exists("www/Docs/p.htm"));

  // With the pin given, the upload succeeds and the pin is stored for this site and address, so
  // the following run needs no option.
  EXPECT_EQ(run({"Local test", page, "--trust-fingerprint", server->certificatePin()}), 0) << errors.constData();
  EXPECT_EQ(server->read("www/Docs/p.htm"), QByteArray("over TLS\r\n"));
  // Kept for the site, in a file only its owner reads.
  EXPECT_EQ(trustedKeyFor(t.program(), "Local test", server->address()), server->certificatePin());
  // The site settings file may be read and written by its owner only.
  EXPECT_EQ(QFileInfo(siteSettingsPath(t.program())).permissions(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
  EXPECT_EQ(run({"Local test", page}), 0) << errors.constData();

  // Another key at that address is refused with a warning, never taken.
  ASSERT_TRUE(setTrustedKey(t.program(), "Local test", server->address(),
                            "sha256//AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA="));
  // With a different pin stored for this address, the server's real key is rejected and the run
  // fails with a warning.
  EXPECT_EQ(run({"Local test", page}), 1);
  EXPECT_TRUE(errors.contains("not the key trusted for this site")) << errors.constData();
}

TEST_F(PublishCliTest, UnsavedPasswordIsReadAndNeverPrinted) {
  START_SERVER(FtpServerKind::Scripted);
  defineSite(server->password(), false);
  const QString page = write("Docs/p.htm", "p");
  // The password is answered on stdin. The prompt names the user and address, but the typed
  // password never reaches errors.
  EXPECT_EQ(run({"Local test", page}, server->password().toUtf8() + "\n"), 0) << errors.constData();
  EXPECT_TRUE(errors.contains("Password for user on " + server->address().toUtf8() + ":"));
  EXPECT_FALSE(errors.contains(server->password().toUtf8()));
  EXPECT_EQ(server->read("www/Docs/p.htm"), QByteArray("p"));
  // Empty stdin gives no password, which is treated as a usage error with exit 2.
  EXPECT_EQ(run({"Local test", page}, ""), 2);
}

}  // namespace
}  // namespace vt

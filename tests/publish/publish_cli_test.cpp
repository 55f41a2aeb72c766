// veltrane --publish against a real local server.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>

#include "publish/ftp_server.h"
#include "publish/publish_cli.h"
#include "publish/sites.h"
#include "settings/ini_store.h"
#include "support/test_home.h"

namespace vt {
namespace {

using test::FtpServer;
using test::TestProgram;

class PublishCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.started()) << server.error().toStdString();
    QDir().mkpath(server.root() + "www");
    webRoot = t.home().dir() + "Web Root/";
    QDir().mkpath(webRoot + "Docs/img");
    ASSERT_TRUE(WriteSetting(t->SettingsPath, "Publish Options", "WebRoot", webRoot));
  }
  void defineSite(const QString& password, bool save) {
    SiteDefinition site;
    site.name = "Local test";
    site.address = server.address();
    site.userName = "user";
    site.password = password;
    site.savePassword = save;
    site.webRoot = "www";
    t->state<PublishState>().sites = {site};
    ASSERT_TRUE(WriteSites(t.program()));
  }
  QString write(const QString& relative, const QByteArray& bytes) {
    QFile f(webRoot + relative);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  }
  int run(const QStringList& args, const QByteArray& input = {}) {
    QBuffer in;
    in.setData(input);
    in.open(QIODevice::ReadOnly);
    QBuffer err(&errors);
    errors.clear();
    err.open(QIODevice::WriteOnly);
    return RunPublishCommandLine(QStringList{"--publish"} + args, t.home().dir(), in, err).value_or(-1);
  }

  FtpServer server;
  TestProgram t;
  QString webRoot;
  QByteArray errors;
};

TEST_F(PublishCliTest, PagesAndReferencesArriveAndExitZero) {
  defineSite("secret", true);
  const QString page = write("Docs/Index.HTML", "<img src=\"img/Logo.gif\"><a href=\"/Docs/two.htm\">2</a>");
  write("Docs/img/Logo.gif", QByteArray("GIF89a\0\r\n", 9));
  write("Docs/two.htm", "two");
  const QString other = write("Docs/other.htm", "<img src=\"img/Logo.gif\">");

  EXPECT_EQ(run({"Local test", page, other, "--with-references"}), 0) << errors.constData();
  EXPECT_EQ(server.read("www/docs/index.html"), QByteArray("<img src=\"img/Logo.gif\"><a href=\"/Docs/two.htm\">2</a>"));
  EXPECT_EQ(server.read("www/docs/img/logo.gif"), QByteArray("GIF89a\0\r\n", 9));
  EXPECT_EQ(server.read("www/docs/two.htm"), QByteArray("two"));
  EXPECT_EQ(server.read("www/docs/other.htm"), QByteArray("<img src=\"img/Logo.gif\">"));
  EXPECT_TRUE(errors.contains("Transferring Logo.gif")) << errors.constData();
  EXPECT_TRUE(errors.endsWith("5 file(s) published to Local test\n")) << errors.constData();
  EXPECT_FALSE(errors.contains("secret"));

  // Without --with-references only the page goes.
  QFile::remove(server.root() + "www/docs/two.htm");
  EXPECT_EQ(run({"Local test", page}), 0) << errors.constData();
  EXPECT_FALSE(server.exists("www/docs/two.htm"));
}

TEST_F(PublishCliTest, FailuresGiveTheirExitCodes) {
  defineSite("secret", true);
  const QString page = write("Docs/p.htm", "<img src=\"missing.gif\">");
  struct Case {
    QStringList args;
    int code;
    const char* says;
  } cases[] = {
      {{"Local test"}, 2, "Usage: veltrane --publish"},
      {{"Nowhere", page}, 2, "Unknown site: Nowhere"},
      {{"Local test", webRoot + "nothing.htm"}, 2, "Cannot open source file"},
      {{"Local test", page, "--bogus"}, 2, "Unknown option: --bogus"},
      {{"Local test", page, "--with-references"}, 1, "Unable to open file missing.gif, skipping..."},
      {{"Local test", page, "--require-tls"}, 1, "Cannot connect to remote site"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    EXPECT_EQ(run(c.args), c.code) << errors.constData();
    EXPECT_TRUE(errors.contains(c.says)) << errors.constData();
    EXPECT_FALSE(errors.contains("secret"));
  }

  // The setting asks for TLS as --require-tls does; this server has none.
  ASSERT_TRUE(WriteSetting(t->SettingsPath, "Publish Options", "RequireTLS", "True"));
  EXPECT_EQ(run({"Local test", page}), 1);
  EXPECT_TRUE(errors.contains("Cannot connect to remote site"));
  ASSERT_TRUE(WriteSetting(t->SettingsPath, "Publish Options", "RequireTLS", "False"));

  defineSite("wrong-pass", true);
  EXPECT_EQ(run({"Local test", page}), 1);
  EXPECT_TRUE(errors.contains("Cannot connect to remote site"));
  EXPECT_FALSE(errors.contains("wrong-pass"));
}

TEST_F(PublishCliTest, UnsavedPasswordIsReadAndNeverPrinted) {
  defineSite("secret", false);
  const QString page = write("Docs/p.htm", "p");
  EXPECT_EQ(run({"Local test", page}, "secret\n"), 0) << errors.constData();
  EXPECT_TRUE(errors.contains("Password for user on " + server.address().toUtf8() + ":"));
  EXPECT_FALSE(errors.contains("secret"));
  EXPECT_EQ(server.read("www/docs/p.htm"), QByteArray("p"));
  EXPECT_EQ(run({"Local test", page}, ""), 2);
}

}  // namespace
}  // namespace vt

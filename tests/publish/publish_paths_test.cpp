// The path rules of publishing, as tables of cases.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "publish/publish_paths.h"

namespace vt {
namespace {

// Local web root for every table below; it ends in "/".
const QString Root = QStringLiteral("/home/ann/WebRoot/");

// Without full path only the file name follows the prefix. Surrounding spaces are trimmed, the
// web-root match ignores case (webroot against WebRoot), and backslashes count as separators.
TEST(RemotePathFor, FollowsTheWebRootAndTheOptions) {
  struct Case {
    const char* local;
    const char* prefix;
    bool lower;
    bool full;
    const char* remote;
  } cases[] = {
      {"/home/ann/WebRoot/Sub/Page.HTM", "www/", true, true, "www/sub/page.htm"},
      {"/home/ann/WebRoot/Sub/Page.HTM", "www/", false, true, "www/Sub/Page.HTM"},
      {"/home/ann/WebRoot/Sub/Page.HTM", "www/", true, false, "www/page.htm"},
      {"/home/ann/WebRoot/Sub/Page.HTM", "", false, true, "Sub/Page.HTM"},
      {"  /home/ann/webroot/Sub/Page.HTM  ", "www/", false, true, "www/Sub/Page.HTM"},
      {"/home/ann/WebRoot/README", "WWW/", true, true, "WWW/readme"},
      // Outside the web root: the bare name, whatever full path says.
      {"/tmp/Other/Pic.GIF", "www/", false, true, "www/Pic.GIF"},
      {"/home/ann/WebRootX/p.htm", "www/", false, true, "www/p.htm"},
      // ".." is resolved first, so it cannot climb out of the site directory.
      {"/home/ann/WebRoot/a/../../x/p.htm", "www/", false, true, "www/p.htm"},
      {"/home/ann/WebRoot/a/../b/p.htm", "www/", false, true, "www/b/p.htm"},
      {"\\home\\ann\\WebRoot\\Sub\\p.htm", "www/", false, true, "www/Sub/p.htm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.local);
    EXPECT_EQ(remotePathFor(c.local, Root, c.prefix, c.lower, c.full), QString(c.remote));
  }
}

TEST(ResolveReference, LocalFilesOnly) {
  const QString page = QStringLiteral("/home/ann/WebRoot/a/");
  struct Case {
    const char* reference;
    const char* resolved;  // nullptr: not a local file
  } cases[] = {
      {"img/x.gif", "/home/ann/WebRoot/a/img/x.gif"},
      {"/img/x.gif", "/home/ann/WebRoot/img/x.gif"},
      {"img\\x.gif", "/home/ann/WebRoot/a/img/x.gif"},
      {"../img/x.gif", "/home/ann/WebRoot/img/x.gif"},
      {"file:///home/ann/Pics/y.jpg", "/home/ann/Pics/y.jpg"},
      {"FILE://localhost/home/ann/Pics/y.jpg", "/home/ann/Pics/y.jpg"},
      {"http://localhost/z.gif", "/home/ann/WebRoot/a/z.gif"},
      {"http://LOCALHOST//img/z.gif", "/home/ann/WebRoot/img/z.gif"},
      {"page.htm#top", "/home/ann/WebRoot/a/page.htm"},
      {"Page2.html?q=1#x", "/home/ann/WebRoot/a/Page2.html"},
      {"#top", nullptr},
      {"mailto:ann@example.org", nullptr},
      {"http://www.example.org/z.gif", nullptr},
      {"https://localhost/z.gif", nullptr},
      {"ftp:///x", nullptr},
      {"javascript:go()", nullptr},
      {"C:/Pics/y.jpg", nullptr},
      {"file:///C:/Pics/y.jpg", nullptr},
      {"", nullptr},
      // Paths out of the web root resolve; referenceRefusal keeps them home.
      {"../../../etc/passwd", "/home/etc/passwd"},
      {"img/../../../x.gif", "/home/ann/x.gif"},
      {"file:///etc/hostname", "/etc/hostname"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reference);
    // The streamed message is only evaluated when the check fails, that is when got holds a value,
    // so the dereference is reached only then.
    const std::optional<QString> got = resolveReference(c.reference, page, Root);
    if (c.resolved)
      EXPECT_EQ(got.value_or("<none>"), QString(c.resolved));
    else
      EXPECT_FALSE(got.has_value()) << got->toStdString();
  }
}

// Only BACKGROUND, SRC, HREF and DYNSRC values count, quoted or not. ALT, commented-out tags, text
// outside tags and attribute values that merely contain src= are skipped. A file referenced twice
// is listed once, at its first place.
TEST(FindReferencedFiles, AttributesOfInterestInDiscoveryOrderOnce) {
  const QString page = QStringLiteral(
      "<HTML><BODY BACKGROUND=\"back.gif\">\r\n"
      "<IMG SRC=\"img/x.gif\" ALT=\"img/alt.gif\"><img src='single.gif'>\r\n"
      "<a href=page2.htm>two</a> <A HREF = \"img/x.gif\">again</A>\r\n"
      "<a href=\"mailto:ann@example.org\">mail</a><a href=\"http://www.example.org/\">web</a>\r\n"
      "<EMBED SRC=\"/media/s.wav\"><IMG DYNSRC=\"clip.avi\">\r\n"
      "<!-- <img src=\"commented.gif\"> -->\r\n"
      "<p>src=\"text.gif\" is text</p><a name=\"x\" title='href=\"no.gif\"'>\r\n"
      "</BODY></HTML>\r\n");
  const ReferencedFiles found = findReferencedFiles(page, Root + "a/p.htm", Root);
  const QStringList expected{Root + "a/back.gif",   Root + "a/img/x.gif", Root + "a/single.gif",
                             Root + "a/page2.htm", Root + "media/s.wav",  Root + "a/clip.avi"};
  EXPECT_EQ(found.files, expected);
  EXPECT_TRUE(found.refused.isEmpty());
}

// The symlinked directory "pictures" stays inside the root, so pictures/a.png passes although it
// does not exist. The symlinked file img/link.png is refused with its own reason. The key reached
// by "../private/key" appears once in refused, not twice.
TEST(FindReferencedFiles, FilesOutsideTheWebRootAreRefusedWithTheReason) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString root = home.path() + "/Web/";
  QDir().mkpath(root + "img");
  QDir().mkpath(home.path() + "/private");
  QFile secret(home.path() + "/private/key");
  ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
  secret.close();
  ASSERT_TRUE(QFile::link(secret.fileName(), root + "img/link.png"));
  ASSERT_TRUE(QFile::link(root + "img", root + "pictures"));  // a link that stays inside
  const QString page = QStringLiteral("<img src=\"file://%1\"><img src=\"img/link.png\">"
                                      "<img src=\"../private/key\"><img src=\"pictures/a.png\">"
                                      "<a href=\"file:///etc/hostname\">")
                           .arg(secret.fileName());
  const ReferencedFiles found = findReferencedFiles(page, root + "p.htm", root);
  EXPECT_EQ(found.files, QStringList{root + "pictures/a.png"});
  const QVector<RefusedReference> refused{
      {secret.fileName(), "outside the local web root"},
      {root + "img/link.png", "a link to a file outside the local web root"},
      {"/etc/hostname", "outside the local web root"}};
  EXPECT_EQ(found.refused, refused);
}

TEST(LowerCaseReferences, PathsOfLocalReferencesOnly) {
  struct Case {
    const char* text;
    const char* lowered;
  } cases[] = {
      {"<IMG SRC=\"img/Logo.PNG\">", "<IMG SRC=\"img/logo.png\">"},
      {"<A HREF=\"/Sub/Page2.html#Top\">", "<A HREF=\"/sub/page2.html#Top\">"},
      {"<A HREF='Page2.html?Q=Big#Frag'>", "<A HREF='page2.html?Q=Big#Frag'>"},
      {"<a href=Page2.HTML>", "<a href=page2.html>"},
      {"<A HREF=\"http://www.Example.org/Page.html\">", "<A HREF=\"http://www.Example.org/Page.html\">"},
      {"<A HREF=\"mailto:Ann@Example.org\">", "<A HREF=\"mailto:Ann@Example.org\">"},
      {"<A HREF=\"http://localhost/Sub/X.gif\">", "<A HREF=\"http://localhost/sub/x.gif\">"},
      {"<A HREF=\"file:///home/ann/WebRoot/Sub/X.gif\">", "<A HREF=\"file:///home/ann/WebRoot/sub/x.gif\">"},
      {"<P>Text with Capitals</P><A NAME=\"Top\">", "<P>Text with Capitals</P><A NAME=\"Top\">"},
      {"<IMG SRC=\"İ.png\">x", "<IMG SRC=\"i̇.png\">x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(lowerCaseReferences(QString::fromUtf8(c.text), Root + "a/p.htm", Root), QString::fromUtf8(c.lowered));
  }
}

// The message names both local files and the shared remote name, and no collision gives "". With
// lower case off the two index names differ, without full path a/x.gif and b/x.gif both become
// x.gif, and one path listed twice is no collision.
TEST(FindRemoteCollision, TwoFilesUnderOneRemoteNameAreNamed) {
  EXPECT_EQ(findRemoteCollision({Root + "Index.html", Root + "img/a.png", Root + "index.html"}, Root, "www/", true,
                                true),
            "\"" + Root + "Index.html\" and \"" + Root + "index.html\" would both be published as "
            "\"www/index.html\". Nothing has been sent.");
  EXPECT_EQ(findRemoteCollision({Root + "Index.html", Root + "index.html"}, Root, "www/", false, true), "");
  EXPECT_EQ(findRemoteCollision({Root + "a/x.gif", Root + "b/x.gif"}, Root, "", false, false).isEmpty(), false);
  EXPECT_EQ(findRemoteCollision({Root + "a/x.gif", Root + "a/x.gif"}, Root, "", true, true), "");
}

// Auto mode picks by extension, ignoring case. .htm, .cgi and .templ go as text, and .xml goes as
// text only with siteAssistant set. No extension, or a dot only in a directory name, means binary.
// Text and Binary modes override the extension.
TEST(TransferType, ModeAndExtension) {
  struct Case {
    PublishMode mode;
    const char* path;
    bool siteAssistant;
    FtpTransferType type;
  } cases[] = {
      {PublishMode::Auto, "a.gif", false, FtpTransferType::Binary},
      {PublishMode::Auto, "a.cgi", false, FtpTransferType::Text},
      {PublishMode::Auto, "A.HTM", false, FtpTransferType::Text},
      {PublishMode::Auto, "a.templ", false, FtpTransferType::Text},
      {PublishMode::Auto, "a.xml", false, FtpTransferType::Binary},
      {PublishMode::Auto, "a.xml", true, FtpTransferType::Text},
      {PublishMode::Auto, "a.asp", true, FtpTransferType::Text},
      {PublishMode::Auto, "README", false, FtpTransferType::Binary},
      {PublishMode::Auto, "dir.htm/file", false, FtpTransferType::Binary},
      {PublishMode::Text, "a.gif", false, FtpTransferType::Text},
      {PublishMode::Binary, "a.htm", false, FtpTransferType::Binary},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(transferTypeFor(c.mode, c.path, c.siteAssistant), c.type);
  }
  // The scanned-extension check also ignores case.
  EXPECT_TRUE(isScannedExtension("/x/p.SHTML"));
  EXPECT_FALSE(isScannedExtension("/x/p.txt"));
}

TEST(StripWebRootText, EveryFormOfTheLocalRootBecomesSlash) {
  struct Case {
    const char* text;
    const char* stripped;
  } cases[] = {
      {"<img src=\"file:///home/ann/WebRoot/img/x.gif\">", "<img src=\"/img/x.gif\">"},
      {"<img src=\"FILE:///HOME/ANN/WEBROOT/img/x.gif\">", "<img src=\"/img/x.gif\">"},
      {"<a href=\"/home/ann/WebRoot/p.htm\">", "<a href=\"/p.htm\">"},
      {"<a href=\"\\home\\ann\\WebRoot\\p.htm\">", "<a href=\"/p.htm\">"},
      {"<a href=\"file://\\home\\ann\\WebRoot\\p.htm\">", "<a href=\"/p.htm\">"},
      {"<a href=\"/home/ann/Other/p.htm\">", "<a href=\"/home/ann/Other/p.htm\">"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(stripWebRootText(c.text, Root), QString(c.stripped));
  }
  EXPECT_EQ(stripWebRootText("C:\\WebRoot\\a.htm file:///C:/WebRoot/b.htm", "C:\\WebRoot\\"),
            "/a.htm /b.htm");
  EXPECT_EQ(stripWebRootText("unchanged", ""), "unchanged");
}

// One entry per directory level, from the first below the prefix down to the file's parent. The
// prefix match ignores case (WWW against www), and a path outside the prefix starts from its first
// component.
TEST(DirectoriesToMake, OneRequestPerLevelBelowTheSiteRoot) {
  struct Case {
    const char* remote;
    const char* prefix;
    QStringList dirs;
  } cases[] = {
      {"www/a/b/c.htm", "www/", {"www/a", "www/a/b"}},
      {"WWW/a/c.htm", "www/", {"WWW/a"}},
      {"www/c.htm", "www/", {}},
      {"c.htm", "", {}},
      {"a/b/c.htm", "", {"a", "a/b"}},
      {"/abs/d/c.htm", "", {"/abs", "/abs/d"}},
      {"other/c.htm", "www/", {"other"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remote);
    EXPECT_EQ(directoriesToMake(c.remote, c.prefix), c.dirs);
  }
}

}  // namespace
}  // namespace vt

// Reading server listings and the local directory into the panes' entries
// (single listing lines: tests/publish/remote_listing_test.cpp).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "publish/site_assistant/site_listing.h"

namespace vt {

// gtest uses this overload to print a SiteEntry in failure messages: its name, its kind as a
// number, and a marker when it is a link.
void PrintTo(const SiteEntry& e, std::ostream* os) {
  *os << "{" << e.name.toStdString() << ", " << int(e.kind) << (e.link ? ", link}" : "}");
}

namespace {

// Mixes Unix-style lines with one DOS-style line and uses CRLF line ends; it also has the . and ..
// entries, dot files, a name with a space, an unfinished .vtpart upload and a last line with no
// line end.
const char kListing[] =
    "total 12\r\n"
    "drwxr-xr-x   2 user  group  512 Jan 01 12:00 .\r\n"
    "drwxr-xr-x   2 user  group  512 Jan 01 12:00 ..\r\n"
    "-rw-r--r--   1 user  group  2048 Jan 01 12:00 index.html\r\n"
    "drwxr-xr-x   2 user  group  512 Jan 01 12:00 images\r\n"
    "-rw-r--r--   1 user  group  10 Jan 01 12:00 .htaccess\r\n"
    "-rw-r--r--   1 user  group  10 Jan 01 12:00 my page.html\r\n"
    "drwxr-xr-x   2 user  group  512 Jan 01 12:00 .git\r\n"
    "01-01-02  12:00PM       <DIR>          cgi\r\n"
    "-rw-------   1 user  group  10 Jan 01 12:00 .index.html.vtpart\r\n"  // an unfinished upload
    "-rw-r--r--   1 user  group  10 Jan 01 12:00 last.txt";  // no line end

TEST(SiteListing, DirectoriesFirstDotsLeftOutLastLineKept) {
  using K = SiteEntryKind;
  // With false, dot files are kept. All directories come before all files, each group in listing
  // order, and ., .. and the .vtpart entry are left out.
  const RemoteListing shown = parseSiteListing(kListing, false);
  const QVector<SiteEntry> all{{"images", K::Directory}, {".git", K::Directory}, {"cgi", K::Directory},
                               {"index.html", K::File},  {".htaccess", K::File}, {"my page.html", K::File},
                               {"last.txt", K::File}};
  EXPECT_EQ(shown.entries, all);
  EXPECT_TRUE(shown.refused.isEmpty());

  // With true, dot-named entries go as well: .htaccess and .git here.
  const RemoteListing hidden = parseSiteListing(kListing, true);
  const QVector<SiteEntry> visible{{"images", K::Directory}, {"cgi", K::Directory}, {"index.html", K::File},
                                   {"my page.html", K::File}, {"last.txt", K::File}};
  EXPECT_EQ(hidden.entries, visible);

  // A server that ends lines with LF alone gives the same entries.
  QByteArray lf(kListing);
  // Must match the CRLF result exactly, so no trailing CR may stay in a name.
  lf.replace("\r\n", "\n");
  EXPECT_EQ(parseSiteListing(lf, false).entries, all);
}

TEST(SiteListing, NamesThatReachOutsideAreRefused) {
  const QByteArray listing =
      "-rw-r--r--   1 u  g  5 Jan 01 12:00 ../../evil\r\n"
      "-rw-r--r--   1 u  g  5 Jan 01 12:00 /etc/x\r\n"
      "drwxr-xr-x   2 u  g  5 Jan 01 12:00 sub/dir\r\n"
      "01-01-02  12:00PM       <DIR>          ..\\up\r\n"
      "-rw-r--r--   1 u  g  5 Jan 01 12:00 fine..name\r\n";
  const RemoteListing r = parseSiteListing(listing, false);
  // Names with a slash, or that climb out, are reported in refused in listing order instead of
  // being dropped silently; "fine..name" shows that dots inside a name are allowed.
  EXPECT_EQ(r.refused, (QStringList{"../../evil", "/etc/x", "sub/dir"}));
  // A backslash is an ordinary character in a local name here.
  EXPECT_EQ(r.entries, (QVector<SiteEntry>{{"..\\up", SiteEntryKind::Directory},
                                           {"fine..name", SiteEntryKind::File}}));
  // Empty names, the two dot names, any slash, and CR or LF are rejected; NUL is checked on the
  // next line because fromUtf8 of a char pointer stops at it.
  for (const char* bad : {"", ".", "..", "a/b", "/abs", "x\ny", "x\ry"})
    EXPECT_FALSE(isSafeEntryName(QString::fromUtf8(bad))) << bad;
  EXPECT_FALSE(isSafeEntryName(QString(QChar(0))));
  EXPECT_TRUE(isSafeEntryName(QStringLiteral(".htaccess")));
}

TEST(SiteListing, LocalDirectoryGroupsSortedByCodeThenDrives) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QDir d(dir.path());
  // Mixed case and hidden names show the sort is by code unit: '.' before 'A' before 'b', and
  // "B.txt" before "a.txt".
  for (const char* sub : {"b_dir", "A_dir", ".hidden_dir"}) ASSERT_TRUE(d.mkdir(sub));
  for (const char* file : {"b.txt", "B.txt", ".profile", "a.txt"}) {
    QFile f(d.filePath(file));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // A link to a directory lists as a Directory with link set; a dangling link lists as a File with
  // link set.
  ASSERT_TRUE(QFile::link(d.filePath("A_dir"), d.filePath("link_dir")));
  ASSERT_TRUE(QFile::link(d.filePath("nowhere"), d.filePath("broken_link")));

  bool ok = false;
  const QVector<SiteEntry> entries = listLocalDirectory(dir.path(), true, &ok);
  ASSERT_TRUE(ok);
  using K = SiteEntryKind;
  const QVector<SiteEntry> expected{
      {".hidden_dir", K::Directory}, {"A_dir", K::Directory},  {"b_dir", K::Directory},
      {"link_dir", K::Directory, true}, {".profile", K::File}, {"B.txt", K::File},
      {"a.txt", K::File},            {"b.txt", K::File},      {"broken_link", K::File, true}};
  // Drive entries follow the directory's own entries, with "/" first among them.
  ASSERT_GT(entries.size(), expected.size());
  EXPECT_EQ(entries.mid(0, expected.size()), expected);
  EXPECT_EQ(entries.at(expected.size()), (SiteEntry{"/", K::Drive}));
  for (qsizetype i = expected.size(); i < entries.size(); ++i) EXPECT_EQ(entries.at(i).kind, K::Drive);

  // A missing directory reports failure through ok.
  listLocalDirectory(dir.path() + "/missing", false, &ok);
  EXPECT_FALSE(ok);
}

}  // namespace
// The question before a delete names each entry and the count.
TEST(SiteListing, TheDeleteQuestionNamesWhatGoes) {
  using K = SiteEntryKind;
  // A directory that is a link is worded as a plain item, without "with everything in it".
  const SiteEntry file{"a.html", K::File, false}, dir{"img", K::Directory, false},
      link{"up", K::Directory, true}, drive{"/", K::Drive, false};
  EXPECT_EQ(deleteQuestion({file}, true).toStdString(),
            "Are you sure you want to delete \"a.html\" from the remote site?");
  EXPECT_EQ(deleteQuestion({dir}, false).toStdString(),
            "Are you sure you want to delete the directory \"img\", with everything in it, from this computer?");
  EXPECT_EQ(deleteQuestion({link}, false).toStdString(),
            "Are you sure you want to delete \"up\" from this computer?");
  // A drive alone gives an empty question; in a mix, drives are left out of both the count and the
  // list, so three entries give "these 2 items".
  EXPECT_EQ(deleteQuestion({drive}, false), QString());
  EXPECT_EQ(deleteQuestion({drive, file, link}, false).toStdString(),
            "Are you sure you want to delete these 2 items from this computer?\r\n\r\na.html\r\nup");
  // Twelve files: the list shows f1 to f10, one per CRLF line, and then "... and 2 more".
  QVector<SiteEntry> many;
  for (int i = 1; i <= 12; ++i) many.append(SiteEntry{QStringLiteral("f%1").arg(i), K::File, false});
  const QString question = deleteQuestion(many, true);
  EXPECT_TRUE(question.startsWith("Are you sure you want to delete these 12 items from the remote site?\r\n\r\n"
                                  "f1\r\nf2\r\n"));
  EXPECT_TRUE(question.endsWith("\r\nf10\r\n... and 2 more")) << question.toStdString();
}

}  // namespace vt

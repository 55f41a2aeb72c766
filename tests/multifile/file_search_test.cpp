// Patterns, the directory walk and the two searches.
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include "filters/multifile/file_walk.h"
#include "filters/multifile/text_search.h"
#include "multifile/multifile_fixture.h"
#include "support/test_home.h"

namespace vt {
namespace {

using test::ScratchTree;

// Records every batch the search passes to found() and answers its stop polls. The extra notice
// items that searches append land in items too, next to the paths.
class CollectingSink : public SearchSink {
 public:
  QStringList items;
  int batches = 0;
  // -1 never stops; 0 stops at the first poll.
  int stopAfterFiles = -1;  // stop once this many items have arrived, or at the first look
  int looks = 0;
  void found(const QStringList& paths) override {
    items << paths;
    ++batches;
  }
  // looks counts every poll. With stopAfterFiles set to 2, polls one and two return false and poll
  // three returns true.
  bool stopRequested() override {
    ++looks;
    return stopAfterFiles >= 0 && looks > stopAfterFiles;
  }
};

TEST(FilePatternsTest, MatchesNamesAsTheFileListDoes) {
  struct Case {
    const char* patterns;
    const char* name;
    bool match;
  } cases[] = {
      {"*.htm;*.html", "index.html", true},
      {"*.htm;*.html", "INDEX.HTM", true},   // case does not matter
      {"*.htm", "index.html", false},
      {"*.htm", "htm", false},
      {"*.*", "README", true},               // every file, also without a full stop
      {"*.*", ".profile", true},
      {"*", "x.y.z", true},
      {" *.txt ; *.URL ", "links.url", true},  // blanks around a pattern are ignored
      {"*.txt;;", "a.txt", true},
      {"a?c.*", "abc.d", true},
      {"a?c.*", "ac.d", false},
      {"*a*b*c", "xxaxxbxxcc", true},
      {"*a*b*c", "xxaxxcxxb", false},
      {"", "a.htm", false},
      {"Ä*.htm", "äpfel.HTM", true},
  };
  // Each pattern string is built fresh for its name, so no state carries over from one case to the
  // next.
  for (const Case& c : cases) {
    EXPECT_EQ(FilePatterns(QString::fromUtf8(c.patterns)).matches(QString::fromUtf8(c.name)), c.match)
        << c.patterns << " / " << c.name;
  }
}

TEST(FileSearchTest, FindsFilesInEverySubdirectoryWithTheirRealPaths) {
  ScratchTree t;
  t.write("top.url", "x");
  t.write("page.htm", "x");
  t.write("Sub/Deeper/A.url", "x");
  t.write("Sub/b.URL", "x");
  t.write("Sub/c.txt", "x");
  // An empty directory must add nothing to the result.
  t.mkdir("Empty");
  CollectingSink sink;
  // Only the .url files, in any case, are expected; page.htm, c.txt and the empty directory add
  // nothing.
  const SearchOutcome out = findFilesInTree(t.dir(), FilePatterns(QStringLiteral("*.url")), sink);
  EXPECT_FALSE(out.interrupted);
  // Each directory's files before its subdirectories, subdirectories by name.
  EXPECT_EQ(sink.items, QStringList({t.path("top.url"), t.path("Sub/b.URL"), t.path("Sub/Deeper/A.url")}));
}

TEST(FileSearchTest, LinkLoopsEndAndALinkedFileIsListedOnce) {
  ScratchTree t;
  t.write("a/page.htm", "x");
  t.write("a/b/other.htm", "x");
  // Both this link and the next one lead into directories already walked, so the walk can only end
  // if it does not follow them again.
  ASSERT_TRUE(QFile::link(t.dir(), t.path("a/b/loop")));          // back to the top
  ASSERT_TRUE(QFile::link(t.path("a"), t.path("a/b/up")));        // to a parent
  ASSERT_TRUE(QFile::link(t.path("a/page.htm"), t.path("alias.htm")));  // a second name
  // A link to a file that does not exist must be skipped without an error item.
  ASSERT_TRUE(QFile::link(t.path("nowhere.htm"), t.path("dangling.htm")));
  CollectingSink sink;
  findFilesInTree(t.dir(), FilePatterns(QStringLiteral("*.htm")), sink);
  // Sorted because the test checks which files were found, not the order of the walk.
  QStringList sorted = sink.items;
  sorted.sort();
  EXPECT_EQ(sorted, QStringList({t.path("a/b/other.htm"), t.path("a/page.htm")}));
}

TEST(FileSearchTest, StartingThroughALinkGivesRealPaths) {
  ScratchTree t;
  t.write("real/x.txt", "x");
  ASSERT_TRUE(QFile::link(t.path("real"), t.path("via")));
  CollectingSink sink;
  // The walk starts at the link, with a trailing slash, and the file is expected under the link's
  // target directory rather than under the link.
  findFilesInTree(t.path("via/"), FilePatterns(QStringLiteral("*.*")), sink);
  EXPECT_EQ(sink.items, QStringList({t.path("real/x.txt")}));
}

TEST(FileSearchTest, UnreadableDirectoryIsReportedWithItsCount) {
  ScratchTree t;
  CollectingSink sink;
  // A start directory that does not exist counts as one unreadable entry and becomes a single
  // notice item.
  const SearchOutcome out =
      findFilesInTree(t.path("missing"), FilePatterns(QStringLiteral("*.*")), sink);
  ASSERT_EQ(out.unreadable.size(), 1u);
  EXPECT_EQ(sink.items, QStringList({QStringLiteral("One file or directory could not be read")}));
  // With a count other than one, the item gives the number and uses the plural.
  EXPECT_EQ(unreadableItem(3), QStringLiteral("3 files or directories could not be read"));
}

TEST(FileSearchTest, StopEndsTheWalkWithTheInterruptItem) {
  ScratchTree t;
  for (int i = 0; i < 5; ++i) t.write(QStringLiteral("d%1/x.htm").arg(i), "x");
  CollectingSink sink;
  sink.stopAfterFiles = 2;  // two directories, then Stop
  const SearchOutcome out = findFilesInTree(t.dir(), FilePatterns(QStringLiteral("*.htm")), sink);
  EXPECT_TRUE(out.interrupted);
  ASSERT_FALSE(sink.items.isEmpty());
  EXPECT_EQ(sink.items.last(), QStringLiteral("May be incomplete; user interrupt"));
  // Five files plus the interrupt item would make six, so fewer shows the walk stopped early.
  EXPECT_LT(sink.items.size(), 6);
}

TEST(TextSearchTest, MatchesAcrossBlockBoundariesAreFound) {
  // Block size 16; the text placed before, across and after the first boundary.
  const QByteArray text = "needle";
  // Every start from 0 to 40 in a 64-byte file of dots puts needle before, across or after the
  // 16-byte block boundaries; at 13, for example, it covers bytes 13 to 18 and straddles the
  // boundary at 16.
  for (int at = 0; at <= 40; ++at) {
    QByteArray bytes(64, '.');
    bytes.replace(at, text.size(), text);
    ScratchTree t;
    const QString p = t.write(QStringLiteral("f.htm"), bytes);
    for (bool caseSensitive : {false, true}) {
      // The search text is lowercased first, so it is found in both modes because the file holds
      // it in lower case.
      const TextFinder finder(QStringLiteral("NeEdLe").toLower(), caseSensitive, 16);
      EXPECT_EQ(finder.searchFile(p), TextFinder::Result::Found) << "at " << at;
    }
    // A longer search text that is not in the file must not be reported at any position.
    EXPECT_EQ(TextFinder(QStringLiteral("needles"), false, 16).searchFile(p),
              TextFinder::Result::NotFound);
  }
}

TEST(TextSearchTest, CaseAndEncodings) {
  struct Case {
    QByteArray bytes;
    const char* text;
    bool caseSensitive;
    bool found;
  } cases[] = {
      {"<P>Hello World</P>", "hello world", false, true},
      {"<P>Hello World</P>", "hello world", true, false},
      {"<P>Hello World</P>", "Hello World", true, true},
      {"caf\xc3\xa9 CR\xc3\x88ME", "crÈme", false, true},     // UTF-8 file
      {"caf\xe9 CR\xc8ME", "crÈme", false, true},             // Windows-1252 file
      {"caf\xe9 CR\xc8ME", "crème", false, false},            // like the edit control: È is not è
      {"caf\xe9 CR\xc8ME", "crÈme", true, false},
      {"caf\xe9 CR\xc8ME", "CRÈME", true, true},
      {"", "x", false, false},
  };
  // One tree is used for all cases; each case overwrites f.htm with its own bytes.
  ScratchTree t;
  for (const Case& c : cases) {
    const QString p = t.write(QStringLiteral("f.htm"), c.bytes);
    const TextFinder finder(QString::fromUtf8(c.text), c.caseSensitive);
    EXPECT_EQ(finder.searchFile(p) == TextFinder::Result::Found, c.found) << c.bytes.constData();
  }
}

TEST(TextSearchTest, ListsTheMatchingFilesOfOneDirectoryOnly) {
  ScratchTree t;
  t.write("a.htm", "<B>Target</B>");
  t.write("b.htm", "nothing");
  t.write("c.txt", "target");              // not matching the pattern
  t.write("sub/d.htm", "target");          // subdirectories are not searched
  // The match comes after 100000 bytes, far past the first block, and this file name's case
  // differs from the pattern.
  t.write("E.HTM", QByteArray(100000, 'x') + "TARGET");
  CollectingSink sink;
  // The directory is given with a trailing slash here and without one below; both forms must work.
  const SearchOutcome out = findTextInDirectory(t.dir() + QLatin1Char('/'), FilePatterns(QStringLiteral("*.htm")),
                                                QStringLiteral("target"), false, sink);
  QStringList sorted = sink.items;
  sorted.sort();
  EXPECT_EQ(sorted, QStringList({t.path("E.HTM"), t.path("a.htm")}));
  // matches counts files, not occurrences.
  EXPECT_EQ(out.matches, 2);

  CollectingSink none;
  findTextInDirectory(t.dir(), FilePatterns(QStringLiteral("*.htm")), QStringLiteral("absent"), false, none);
  // When nothing matches, the only item is the no-matches notice.
  EXPECT_EQ(none.items, QStringList({QStringLiteral("No matches found")}));
}

TEST(TextSearchTest, StopAddsTheInterruptItem) {
  ScratchTree t;
  for (int i = 0; i < 6; ++i) t.write(QStringLiteral("f%1.htm").arg(i), "target");
  CollectingSink sink;
  // With one poll allowed, the list must stop short of the six matching files.
  sink.stopAfterFiles = 1;
  const SearchOutcome out = findTextInDirectory(t.dir(), FilePatterns(QStringLiteral("*.htm")),
                                                QStringLiteral("target"), false, sink);
  EXPECT_TRUE(out.interrupted);
  EXPECT_EQ(sink.items.size(), 3);  // two files, then the item
  EXPECT_EQ(sink.items.last(), QStringLiteral("May be incomplete; user interrupt"));
}

TEST(TextSearchTest, ALinkedFileIsSearchedOnce) {
  ScratchTree t;
  t.write("a.htm", "target");
  // b.htm is a link to a.htm; the file is searched and reported once, under a.htm.
  ASSERT_TRUE(QFile::link(t.path("a.htm"), t.path("b.htm")));
  CollectingSink sink;
  findTextInDirectory(t.dir(), FilePatterns(QStringLiteral("*.*")), QStringLiteral("target"), false, sink);
  EXPECT_EQ(sink.items, QStringList({t.path("a.htm")}));
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

TEST(TextSearchTest, StopIsHeardInsideALargeFile) {
  test::ScratchTree t;
  // 1 MiB of x with target at the very end, so the search goes through about 256 blocks of 4096
  // bytes before it can match.
  const QString p = t.write("big.htm", QByteArray(1 << 20, 'x') + "target");
  int blocks = 0;
  const TextFinder finder(QStringLiteral("target"), false, 4096);
  // The callback is asked whether to go on; it answers true twice and false the third time, so
  // blocks equal to 3 shows it is asked once per block and the search stops at the first false.
  EXPECT_EQ(finder.searchFile(p, nullptr, [&] { return ++blocks < 3; }), TextFinder::Result::Stopped);
  EXPECT_EQ(blocks, 3);
  // A callback that always goes on lets the same file be searched to the end and found.
  EXPECT_EQ(finder.searchFile(p, nullptr, [] { return true; }), TextFinder::Result::Found);
}

}  // namespace
}  // namespace vt

// Reading one line of a server's long listing.

#include <gtest/gtest.h>

#include "publish/remote_listing.h"

namespace vt {
namespace {

// Each case gives a line and what it must yield; -1 marks a size or mode the format does not
// carry, as in the <DIR> and DOS-style lines, and named false means no entry at all.
TEST(RemoteListing, LinesAreReadByFields) {
  struct Case {
    const char* line;
    bool named;
    const char* name;
    bool directory;
    qint64 size;
    int mode;
  } cases[] = {
      {"drwxr-xr-x   2 user  group  512 Jan 01 12:00 images", true, "images", true, 512, 0755},
      {"-rw-r--r--   1 user  group  2048 Jan 01 12:00 index.html", true, "index.html", false, 2048, 0644},
      {"01-01-02  12:00PM       <DIR>          cgi", true, "cgi", true, -1, -1},
      {"01-01-2002  12:00PM             1234 my page.html", true, "my page.html", false, 1234, -1},
      {"-rw-r--r--   1 user  group  10 Jan 01 12:00 my page.html", true, "my page.html", false, 10, 0644},
      {"-rw-r--r--   1 user  group  10 Jan 01  2001 two  blanks.txt", true, "two  blanks.txt", false, 10, 0644},
      // A name that starts with blanks keeps them: it is another file.
      {"-rw-r--r--   1 user  group  10 Jan 01 12:00  leading.txt", true, " leading.txt", false, 10, 0644},
      {"-rw-r--r--   1 user  group  10 Jan 01  2001   two.txt", true, "  two.txt", false, 10, 0644},
      {"lrwxrwxrwx   1 user  group  7 Jan 01 12:00 current -> v1/site", true, "current", false, 7, 0777},
      {"-rw-r--r--   1 ftp  2048 Feb 29 2000 owner only.txt", true, "owner only.txt", false, 2048, 0644},
      {"-rw-r--r--   1 user  group  10 Jan 01 12:00 crlf.txt\r", true, "crlf.txt", false, 10, 0644},
      {"-rw-r--r--   1 user  group  10 Jan 01 12:00 -> arrow.txt", true, "-> arrow.txt", false, 10, 0644},
      // ls --time-style=long-iso, with and without the group.
      {"-rw-r--r-- 1 user group 5242886 2024-01-31 12:00 big picture.png", true, "big picture.png", false, 5242886,
       0644},
      {"drwxr-x--- 2 user group 4096 2024-01-31 12:00 www", true, "www", true, 4096, 0750},
      {"-rw------- 1 user 77 2024-01-31 09:05 owner.txt", true, "owner.txt", false, 77, 0600},
      {"-rwsr-x--T 1 user group 1 Jan 01 12:00 special", true, "special", false, 1, 05750},
      {"bare-name.txt", true, "bare-name.txt", false, -1, -1},
      {"total 12", false, "", false, -1, -1},
      {"TOTAL 3", false, "", false, -1, -1},
      {"", false, "", false, -1, -1},
      {"   ", false, "", false, -1, -1},
      {"not a listing line", false, "", false, -1, -1},
  };
  // ASSERT inside the loop ends the whole test at the first mismatch; SCOPED_TRACE names the line
  // that failed.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::optional<ListingEntry> entry = parseListingLine(QString::fromUtf8(c.line));
    ASSERT_EQ(entry.has_value(), c.named);
    if (!c.named) continue;
    EXPECT_EQ(entry->name, QString::fromUtf8(c.name));
    EXPECT_EQ(entry->directory, c.directory);
    EXPECT_EQ(entry->size, c.size);
    EXPECT_EQ(entry->mode, c.mode);
  }
}

// Ten columns are needed: a nine-character column or an unknown letter gives -1. A lower-case t or
// s sets the special bit and the execute bit, the upper-case S or T the special bit alone:
// "-rwS------" is 04000 plus 0600, giving 04600.
TEST(RemoteListing, ModeColumns) {
  EXPECT_EQ(parseModeColumn(u"-rw-r--r--"), 0644);
  EXPECT_EQ(parseModeColumn(u"drwxrwxrwt"), 01777);
  EXPECT_EQ(parseModeColumn(u"-rwS------"), 04600);
  EXPECT_EQ(parseModeColumn(u"-rw-r--r-"), -1);
  EXPECT_EQ(parseModeColumn(u"-rw-q--r--"), -1);
}

// Lines may end in CRLF or LF alike and the last needs no end, so "p.html" is still read; the
// total line, "." and ".." are dropped while ".htaccess" stays.
TEST(RemoteListing, WholeListingsLeaveOutDotAndDotDot) {
  const QByteArray listing =
      "total 8\r\n"
      "drwxr-xr-x    2 999      0            4096 Dec 14 00:48 .\r\n"
      "drwxr-xr-x    3 0        0            4096 Dec 14 00:48 ..\r\n"
      "-rw-r--r--    1 999      0               0 Dec 14 00:48 .htaccess\n"
      "-rw-------    1 999      995            23 Dec 14 00:48 p.html";
  const QVector<ListingEntry> entries = parseListing(listing);
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries.at(0), (ListingEntry{".htaccess", false, false, 0, 0644}));
  EXPECT_EQ(entries.at(1), (ListingEntry{"p.html", false, false, 23, 0600}));
}

}  // namespace
}  // namespace vt

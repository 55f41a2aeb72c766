// URL files: the line format read from bytes, the links made from entries,
// the written layout, and the shared URL list.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "settings/program.h"
#include "support/test_home.h"
#include "urls/url_files.h"
#include "urls/url_manager_model.h"

namespace vt {
namespace {

using Entries = QVector<URLEntry>;

// Builds an entry from a UTF-8 url and description.
URLEntry E(const char* url, const char* description) {
  return {QString::fromUtf8(url), QString::fromUtf8(description)};
}

// One read case: raw file bytes and the entries expected from them, in file order.
struct ReadCase {
  const char* name;
  QByteArray bytes;
  Entries expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class URLFileReading : public ::testing::TestWithParam<ReadCase> {};

// Each case is written to a fresh file and read back; the error must stay empty even for a
// zero-byte file.
TEST_P(URLFileReading, GivesTheEntriesInFileOrder) {
  const ReadCase& c = GetParam();
  test::TestHome home;
  const QString path = home.writeFile(QStringLiteral("list.url"), c.bytes);
  QString error;
  EXPECT_EQ(readURLFile(path, &error), c.expected);
  EXPECT_TRUE(error.isEmpty());
}

// Only the ends of a whole line are trimmed, so blanks beside the comma stay in the pieces; an
// empty line yields an empty entry, so the writer's trailing blank line reads back as one; CR, LF
// and CRLF all end a line, and tabs are not trimmed.
const ReadCase ReadCases[] = {
    {"blanks_trimmed_from_the_line_not_the_pieces", " index.html , Home page \r\n",
     {E("index.html ", " Home page")}},
    {"bare_url_is_url_and_description", "page.html\r\n", {E("page.html", "page.html")}},
    {"further_commas_belong_to_the_description", "a.html,b,c\r\n", {E("a.html", "b,c")}},
    {"empty_description", "u,\r\n", {E("u", "")}},
    {"manager_layout_ends_in_an_empty_entry", "u1,d1\r\nu2,d2\r\n\r\n",
     {E("u1", "d1"), E("u2", "d2"), E("", "")}},
    {"file_of_empty_lines", "\r\n\r\n\r\n", {E("", ""), E("", ""), E("", "")}},
    {"zero_bytes", "", {}},
    {"lf_only_lines", "a,1\nb,2\n", {E("a", "1"), E("b", "2")}},
    {"cr_only_lines", "a,1\rb,2\r", {E("a", "1"), E("b", "2")}},
    {"mixed_line_ends", "a\r\nb\nc\rd", {E("a", "a"), E("b", "b"), E("c", "c"), E("d", "d")}},
    {"last_line_without_line_end", "x.html,X", {E("x.html", "X")}},
    {"utf8", "caf\xc3\xa9.html,Caf\xc3\xa9\r\n", {E("caf\xc3\xa9.html", "Caf\xc3\xa9")}},
    {"windows_1252", "caf\xe9.html,\x93quoted\x94\r\n",
     {E("caf\xc3\xa9.html", "\xe2\x80\x9cquoted\xe2\x80\x9d")}},
    {"tabs_are_not_blanks", "\tt.html,d\t\r\n", {E("\tt.html", "d\t")}},
};

INSTANTIATE_TEST_SUITE_P(Format, URLFileReading, ::testing::ValuesIn(ReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A missing file gives no entries and a non-empty error.
TEST(URLFile, ThatCannotBeReadYieldsNothingAndSaysWhy) {
  test::TestHome home;
  QString error;
  EXPECT_TRUE(readURLFile(home.path(QStringLiteral("missing.url")), &error).isEmpty());
  EXPECT_FALSE(error.isEmpty());
}

// Trailing line ends and the blanks before them are stripped from the text: "Text \n\r\n\r" ends
// as "Text".
TEST(URLLinks, MakeURLLink) {
  EXPECT_EQ(makeURLLink(QStringLiteral("x.html"), QStringLiteral("Text\r\n")),
            QStringLiteral("<a href=\"x.html\">Text</a>"));
  EXPECT_EQ(makeURLLink(QStringLiteral("x.html"), QStringLiteral("Text \n\r\n\r")),
            QStringLiteral("<a href=\"x.html\">Text</a>"));
  // Only trailing line ends go; inner ones and the url stay as given.
  EXPECT_EQ(makeURLLink(QStringLiteral("A.HTML"), QStringLiteral("One\r\nTwo")),
            QStringLiteral("<a href=\"A.HTML\">One\r\nTwo</a>"));
  // Empty url and text still give a complete tag.
  EXPECT_EQ(makeURLLink(QString(), QString()), QStringLiteral("<a href=\"\"></a>"));
}

// Both pieces are trimmed, entries with an empty or blank url are dropped, and an empty
// description falls back to the url; "c,d.html" with "C" splits again at the first comma, giving
// url "c" and text "d.html,C".
TEST(URLLinks, EntriesToLinks) {
  const Entries entries = {E(" a.html ", " A "), E("b.html", ""), E("", "no url"),
                           E("  ", "blank url"), E("c,d.html", "C"), E("e.html", "x,y")};
  EXPECT_EQ(urlEntriesToLinks(entries),
            (QStringList{QStringLiteral("<a href=\"a.html\">A</a>"),
                         QStringLiteral("<a href=\"b.html\">b.html</a>"),
                         QStringLiteral("<a href=\"c\">d.html,C</a>"),
                         QStringLiteral("<a href=\"e.html\">x,y</a>")}));
  // Blank lines parse to empty entries, which are all dropped.
  EXPECT_TRUE(urlEntriesToLinks(parseURLText(u"\r\n\r\n")).isEmpty());
}

// Each link is followed by "<P>" and CRLF; no links give an empty string.
TEST(URLLinks, PageTextPutsAParagraphTagAfterEachLink) {
  EXPECT_EQ(urlLinksPageText({QStringLiteral("<a href=\"a\">A</a>"), QStringLiteral("<a href=\"b\">B</a>")}),
            QStringLiteral("<a href=\"a\">A</a><P>\r\n<a href=\"b\">B</a><P>\r\n"));
  EXPECT_EQ(urlLinksPageText({}), QString());
}

// With lowerCaseFlag off, tag and attribute names are capitals while url and target values keep
// their case; an empty target leaves out the target attribute, but an empty url still writes href.
TEST(URLLinks, LinkStartTagFollowsTheCaseOption) {
  test::TestProgram tp;
  tp->options.lowerCaseFlag = false;
  EXPECT_EQ(linkStartTag(tp.program(), QStringLiteral("X.html"), QString()),
            QStringLiteral("<A HREF=\"X.html\">"));
  EXPECT_EQ(linkStartTag(tp.program(), QStringLiteral("X.html"), QStringLiteral("_Top")),
            QStringLiteral("<A HREF=\"X.html\" TARGET=\"_Top\">"));
  tp->options.lowerCaseFlag = true;
  EXPECT_EQ(linkStartTag(tp.program(), QStringLiteral("X.html"), QStringLiteral("_Top")),
            QStringLiteral("<a href=\"X.html\" target=\"_Top\">"));
  EXPECT_EQ(linkStartTag(tp.program(), QString(), QString()), QStringLiteral("<a href=\"\">"));
}

// Each entry is written as "url,description" plus CRLF, then one more CRLF ends the file; an empty
// list gives only that CRLF; descriptions are not trimmed.
TEST(URLFileWriting, ManagerLayout) {
  EXPECT_EQ(urlFileBytes({E("u1", "d1"), E("u2", "d2")}), QByteArray("u1,d1\r\nu2,d2\r\n\r\n"));
  EXPECT_EQ(urlFileBytes({}), QByteArray("\r\n"));
  EXPECT_EQ(urlFileBytes({E("u", "")}), QByteArray("u,\r\n\r\n"));
  EXPECT_EQ(urlFileBytes({E("caf\xc3\xa9", " d ")}), QByteArray("caf\xc3\xa9, d \r\n\r\n"));
}

// urlManagerEntries drops the empty and blank-url entries and fills an empty description with the
// url, so "u," comes back as "u,u".
TEST(URLFileWriting, BareUrlAndEmptyDescriptionComeBackWithTheUrlAsDescription) {
  // What the URL Manager keeps of a file read back and saves again.
  const Entries kept = urlManagerEntries(parseURLText(u"page.html\r\nu,\r\n\r\n  ,x\r\n"));
  EXPECT_EQ(kept, (Entries{E("page.html", "page.html"), E("u", "u")}));
  EXPECT_EQ(urlFileBytes(kept), QByteArray("page.html,page.html\r\nu,u\r\n\r\n"));
}

// The second save replaces the whole content; once the directory is read-only, a save fails,
// reports an error, and the previous content stays.
TEST(URLFileWriting, SaveReplacesTheFileAndAFailedSaveKeepsTheOldOne) {
  test::TestHome home;
  const QString dir = home.path(QStringLiteral("site/"));
  ASSERT_TRUE(QDir().mkpath(dir));
  const QString path = dir + QStringLiteral("list.url");
  QString error;
  ASSERT_TRUE(saveURLFile(path, {E("a", "b")}, &error)) << error.toStdString();
  ASSERT_TRUE(saveURLFile(path, {E("u1", "d1"), E("u2", "d2")}, &error));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("u1,d1\r\nu2,d2\r\n\r\n"));
  f.close();

  // Skipped where the directory cannot be made read-only, since the failure case would not occur.
  test::ReadOnlyDirectory locked(dir);
  if (!locked.ok()) GTEST_SKIP() << "cannot make a directory read-only here";
  EXPECT_FALSE(saveURLFile(path, {E("new", "data")}, &error));
  EXPECT_FALSE(error.isEmpty());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("u1,d1\r\nu2,d2\r\n\r\n"));
}

// Each line keeps only its trimmed text before the first comma; empty lines and lines whose url
// part is blank are dropped, and the old list is replaced, not appended to.
TEST(SharedURLList, ReadKeepsTheTrimmedTextBeforeTheFirstComma) {
  test::TestProgram tp;
  QStringList& list = tp->state<SharedURLList>().urls;
  list = {QStringLiteral("old")};
  const QString path = tp.home().writeFile(
      QStringLiteral("img.url"), " a.gif , A picture\r\n\r\nb.gif\n , empty url\r\n  c.gif  \r\n");
  EXPECT_TRUE(readSharedURLFile(tp.program(), path));
  EXPECT_EQ(list, (QStringList{QStringLiteral("a.gif"), QStringLiteral("b.gif"), QStringLiteral("c.gif")}));
  EXPECT_EQ(tp.prompter().count(), 0);
}

// An empty file returns true without touching the list or showing a message; a missing file
// returns false, keeps the list and shows one exclamation message.
TEST(SharedURLList, AnEmptyOrUnreadableFileLeavesTheList) {
  test::TestProgram tp;
  QStringList& list = tp->state<SharedURLList>().urls;
  list = {QStringLiteral("kept")};
  EXPECT_TRUE(readSharedURLFile(tp.program(), tp.home().writeFile(QStringLiteral("empty.url"), "")));
  EXPECT_EQ(list, QStringList{QStringLiteral("kept")});
  EXPECT_EQ(tp.prompter().count(), 0);

  EXPECT_FALSE(readSharedURLFile(tp.program(), tp.home().path(QStringLiteral("missing.url"))));
  EXPECT_EQ(list, QStringList{QStringLiteral("kept")});
  ASSERT_EQ(tp.prompter().count(), 1);
  EXPECT_EQ(tp.prompter().last().title, QStringLiteral("Veltrane Pro 2000"));
  EXPECT_EQ(tp.prompter().last().icon, MsgIcon::Exclamation);
  EXPECT_FALSE(tp.prompter().last().text.isEmpty());
}

// An empty list returns true and creates no file; otherwise every url, empty or repeated, is
// written as its own CRLF line.
TEST(SharedURLList, SaveWritesOneUrlPerLineAndNothingForAnEmptyList) {
  test::TestProgram tp;
  const QString path = tp.home().path(QStringLiteral("out.url"));
  EXPECT_TRUE(saveSharedURLFile(tp.program(), path));
  EXPECT_FALSE(QFile::exists(path));

  tp->state<SharedURLList>().urls = {QStringLiteral("a.html"), QString(), QStringLiteral("a.html")};
  EXPECT_TRUE(saveSharedURLFile(tp.program(), path));
  EXPECT_EQ(tp.home().readFile(QStringLiteral("out.url")), QByteArray("a.html\r\n\r\na.html\r\n"));
  EXPECT_EQ(tp.prompter().count(), 0);
}

// A failed save returns false, shows one message starting with "Error: ", and leaves the earlier
// file as it was.
TEST(SharedURLList, AFailedSaveIsReportedAndKeepsTheOldFile) {
  test::TestProgram tp;
  const QString dir = tp.home().path(QStringLiteral("locked/"));
  ASSERT_TRUE(QDir().mkpath(dir));
  const QString path = dir + QStringLiteral("out.url");
  tp->state<SharedURLList>().urls = {QStringLiteral("old.html")};
  ASSERT_TRUE(saveSharedURLFile(tp.program(), path));
  test::ReadOnlyDirectory locked(dir);
  if (!locked.ok()) GTEST_SKIP() << "cannot make a directory read-only here";
  tp->state<SharedURLList>().urls = {QStringLiteral("new.html")};
  EXPECT_FALSE(saveSharedURLFile(tp.program(), path));
  ASSERT_EQ(tp.prompter().count(), 1);
  EXPECT_TRUE(tp.prompter().last().text.startsWith(QStringLiteral("Error: ")));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("old.html\r\n"));
}

}  // namespace
}  // namespace vt

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>

#include <utility>

#include "filters/link_extraction.h"
#include "filters/recording_progress.h"
#include "settings/program.h"
#include "support/test_home.h"

using namespace vt;

namespace {

QStringList Links(Program& program, const QString& text) {
  NullFilterProgress progress;
  return extractLinksFromText(program, text, progress);
}

TEST(ExtractLinksFromText, LinksOfATable) {
  struct Case {
    const char* text;
    QStringList links;
  } cases[] = {
      {"<a href=\"x.html\">Home</a>", {"x.html,Home"}},
      {"<A HREF = \"x.html\" TARGET=\"_top\">Go</A>", {"x.html,Go"}},
      {"<a href=x.html>X</a>", {"x.html,X"}},
      {"<a href=\"y.html\"></a>", {"y.html"}},
      {"<a href=\"y.html\">   </a>", {"y.html"}},
      {"<a href=x.html target=_top>X</a>", {"x.html target=_top,X"}},
      {"<a href=\"\">Nowhere</a>", {",Nowhere"}},
      {"<a href=\" x.html \" >  <B>Bold</B> text </A>", {"x.html,<B>Bold</B> text"}},
      {"<a href==\"\"x.html\"\">X</a>", {"=,X"}},
      {"<A hReF=\"a\">1</a> and <a HREF=\"b\">2, two</A>", {"a,1", "b,2, two"}},
      {"<a href=\"a\">Home\r\npage</a>", {"a,Home\r\npage"}},
      // Not links: two blanks, another attribute first, a line break before HREF.
      {"<a  href=\"x.html\">X</a>", {}},
      {"<a name=\"n\" href=\"x.html\">X</a>", {}},
      {"<a\r\nhref=\"x.html\">X</a>", {}},
      {"<ahref=\"x.html\">X</a>", {}},
      // Extraction ends at a tag without ">" or a link without "</A>".
      {"<a href=\"x\">X</a><a href=\"y\">Y", {"x,X"}},
      {"<a href=\"x\">X</a><a href=\"y\"", {"x,X"}},
      {"<a href", {}},
      {"<", {}},
      {"", {}},
  };
  test::TestProgram t;
  for (const Case& c : cases)
    EXPECT_EQ(Links(t.program(), QString::fromUtf8(c.text)), c.links) << c.text;
}

TEST(ExtractLinksFromText, LinkValue) {
  struct Case {
    const char* raw;
    const char* value;
  } cases[] = {
      {"\"x.html\"", "x.html"},      {" = \"x.html\" TARGET=\"_top\"", "x.html"},
      {"x.html", "x.html"},          {"\"\"  \" x.html\"", "x.html"},
      {"x.html\"", "x.html"},         {"", ""},
      {"=", ""},                     {"\"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(linkValue(QString::fromUtf8(c.raw)), c.value) << c.raw;
}

// Each search goes on four characters after the last link's "<", so a link in
// another link's text is found as well: the outer description holds it, as it
// holds everything up to the first "</A>".
TEST(ExtractLinksFromText, LinksInsideAnotherLinksTextAreFound) {
  struct Case {
    const char* text;
    QStringList links;
  } cases[] = {
      {"<a href=\"x\"><a href=\"y\">Y</a> <a href=\"z\">Z</a>",
       {"x,<a href=\"y\">Y", "y,Y", "z,Z"}},
      {"<a href=\"x\">X <a href=\"y\">Y</a> more</a>", {"x,X <a href=\"y\">Y", "y,Y"}},
      // An end tag broken over two lines is no "</A>": the description runs on
      // to the next link's end, and that link is found all the same.
      {"<a href=\"a\">A</a\r\n> <a href=\"b\">B</a>", {"a,A</a\r\n> <a href=\"b\">B", "b,B"}},
      // Nested starts share their ">" and "</A>".
      {"<a href<a href=\"v\">V</a>", {"<a href=,V", "v,V"}},
  };
  test::TestProgram t;
  for (const Case& c : cases)
    EXPECT_EQ(Links(t.program(), QString::fromUtf8(c.text)), c.links) << c.text;
}

// A documentation page whose table of contents copies each heading with the
// link in it, and with a link whose "</a" and ">" are on two lines: all nine
// links are listed, the outer ones holding the inner ones as they stand.
TEST(ExtractLinksFromFile, NestedLinksPage) {
  test::TestProgram t;
  NullFilterProgress progress;
  QStringList links;
  EXPECT_EQ(extractLinksFromFile(t.program(), VELTRANE_TESTS_DIR "/filters/fixtures/nested_links.html",
                                 links, progress),
            9);
  EXPECT_EQ(links,
            QStringList({
                "#description,Description",
                "#life-cycle-operation-order,Life Cycle Operation Order",
                "#npm-cache-add,<a href=\"../commands/npm-cache.html\"><code>npm cache add</code>",
                "../commands/npm-cache.html,<code>npm cache add</code>",
                "#npm-run-user-defined,<a href=\"../commands/npm-run.html\">"
                "<code>npm run &lt;user defined&gt;</code>",
                "../commands/npm-run.html,<code>npm run &lt;user defined&gt;</code>",
                "../commands/npm-cache.html,<code>npm cache add</code>",
                "#environment,environment</a> of the package.</p><p>Run your own scripts with "
                "<a href=\"../commands/npm-run.html\">npm run",
                "../commands/npm-run.html,npm run",
            }));
}

// Many links left open before one "</A>" would copy the text once for each;
// once the links hold about twice the text, a link ends where the next starts.
// Every link is still listed.
TEST(ExtractLinksFromText, ManyUnclosedLinksStayWithinBounds) {
  test::TestProgram t;
  const int count = 50000;
  for (const auto& [start, end] : {std::pair{"<a href=u%1>", "</a>"},  // open descriptions
                                   std::pair{"<a href=u%1", ">X</a>"}}) {  // open start tags
    QString text;
    for (int i = 0; i < count; ++i) text += QString::fromLatin1(start).arg(i);
    text += QLatin1String(end);
    const QStringList links = Links(t.program(), text);
    ASSERT_EQ(links.size(), count) << start;
    EXPECT_TRUE(links.first().startsWith("u0")) << start;
    EXPECT_TRUE(links.last().startsWith(QStringLiteral("u%1").arg(count - 1))) << start;
    qsizetype total = 0;
    for (const QString& link : links) total += link.size();
    EXPECT_LE(total, 3 * text.size() + LinkOverlapAllowance) << start;
  }
}

TEST(ExtractLinksFromText, ProgressAndInterrupt) {
  QString text;
  for (int i = 0; i < 2000; ++i) text += QStringLiteral("<p><a href=\"p%1.html\">Page %1</a></p>\r\n").arg(i);
  test::TestProgram t;
  test::RecordingProgress progress;
  QStringList all = extractLinksFromText(t.program(), text, progress);
  EXPECT_EQ(all.size(), 2000);
  EXPECT_EQ(progress.activities, QStringList{"Extracting links"});
  ASSERT_FALSE(progress.percents.isEmpty());
  EXPECT_LE(progress.percents.last(), 80);
  EXPECT_GE(progress.percents.last(), 79);
  EXPECT_TRUE(std::is_sorted(progress.percents.begin(), progress.percents.end()));

  test::RecordingProgress stopping;
  stopping.onEvents = [&](int) { t->interruptFlag = true; };
  const QStringList some = extractLinksFromText(t.program(), text, stopping);
  EXPECT_FALSE(some.isEmpty());
  EXPECT_LT(some.size(), all.size());
  EXPECT_EQ(some, all.mid(0, some.size()));
  EXPECT_EQ(stopping.closed, 1);
  EXPECT_EQ(t.prompter().messages(),
            QStringList{"Operation has been interrupted by the user. The result is not "
                        "predictable and may be in error."});
}

TEST(ExtractLinksFromFile, LinksWithoutLowControlCharactersAndTheStatus) {
  test::TestProgram t;
  const QString path = t.home().writeFile(
      "page.html",
      "<HTML><a href=\"a.html\">Home\r\npage</a>\r\n<a href=\"b.html\">\tTabbed\x1a</a>"
      "<a href=\"c.html\"></a></HTML>");
  test::RecordingProgress progress;
  QStringList target{"kept.html,Kept"};
  LinkFileInfo info;
  const int total = extractLinksFromFile(t.program(), path, target, progress, &info);
  EXPECT_EQ(total, 3);
  EXPECT_EQ(target, QStringList({"kept.html,Kept", "a.html,Homepage", "b.html,Tabbed", "c.html"}));
  EXPECT_EQ(progress.activities.value(0), "Extracting links");
  ASSERT_FALSE(progress.statuses.isEmpty());
  EXPECT_EQ(progress.statuses.last(), "Total Links extracted: 3");
  EXPECT_TRUE(progress.statuses.contains("Links extracted: 3"));
  EXPECT_EQ(progress.closed, 1);
  EXPECT_FALSE(info.readFailed);
  EXPECT_EQ(info.end, FilterEnd::Done);
  EXPECT_EQ(t.prompter().count(), 0);
}

TEST(ExtractLinksFromFile, EncodingsOfTheFile) {
  test::TestProgram t;
  NullFilterProgress progress;
  QStringList links;
  LinkFileInfo info;
  extractLinksFromFile(t.program(),
                       t.home().writeFile("latin.html", "<a href=\"caf\xe9.html\">Caf\xe9</a>"),
                       links, progress, &info);
  EXPECT_EQ(info.encoding, TextEncoding::Windows1252);
  extractLinksFromFile(t.program(),
                       t.home().writeFile("utf8.html", "<a href=\"x.html\">cr\xc3\xa8me \xe2\x82\xac</a>"),
                       links, progress, &info);
  EXPECT_EQ(info.encoding, TextEncoding::Utf8);
  EXPECT_EQ(links, QStringList({QString::fromUtf8("café.html,Café"),
                                QString::fromUtf8("x.html,crème €")}));
}

// The file is read in pieces of 30000 characters; a link across two pieces is lost.
TEST(ExtractLinksFromFile, PiecesOf30000Characters) {
  test::TestProgram t;
  const QByteArray link = "<a href=\"l.html\">L</a>";
  QByteArray bytes = link + QByteArray(30000 - 10 - link.size(), ' ') + link;
  bytes += QByteArray(100, ' ') + link;
  NullFilterProgress progress;
  QStringList links;
  EXPECT_EQ(extractLinksFromFile(t.program(), t.home().writeFile("p.html", bytes), links, progress),
            2);
  EXPECT_EQ(links, QStringList({"l.html,L", "l.html,L"}));
}

TEST(ExtractLinksFromFile, ReadErrorsAreShownAndCountNothing) {
  test::TestProgram t;
  test::RecordingProgress progress;
  QStringList links{"old"};
  LinkFileInfo info;
  EXPECT_EQ(extractLinksFromFile(t.program(), t.home().path("missing.html"), links, progress, &info),
            0);
  EXPECT_TRUE(info.readFailed);
  EXPECT_EQ(links, QStringList{"old"});
  ASSERT_EQ(t.prompter().count(), 1);
  EXPECT_TRUE(t.prompter().last().text.startsWith("Error: ")) << t.prompter().last().text.toStdString();
  EXPECT_EQ(t.prompter().last().title, "Veltrane Pro");
  EXPECT_EQ(progress.statuses.last(), "Total Links extracted: 0");

  t.prompter().clear();
  EXPECT_EQ(extractLinksFromFile(t.program(), t.home().dir(), links, progress, &info), 0);
  EXPECT_TRUE(info.readFailed);
  EXPECT_EQ(t.prompter().count(), 1);
}

// Esc keeps the links found before it, also across pieces; an Esc from before
// the extraction began does not stop it.
TEST(ExtractLinksFromFile, InterruptKeepsTheLinksFoundSoFar) {
  test::TestProgram t;
  QByteArray bytes;
  for (int i = 0; i < 5000; ++i) bytes += "<a href=\"p" + QByteArray::number(i) + ".html\">P</a>\r\n";
  const QString path = t.home().writeFile("big.html", bytes);

  t->interruptFlag = true;
  NullFilterProgress quiet;
  QStringList all;
  // A few links across piece boundaries are lost.
  const int whole = extractLinksFromFile(t.program(), path, all, quiet);
  EXPECT_EQ(whole, all.size());
  EXPECT_GT(whole, 4990);

  test::RecordingProgress progress;
  progress.onEvents = [&](int turn) {
    if (turn == 10) t->interruptFlag = true;
  };
  QStringList some;
  LinkFileInfo info;
  const int total = extractLinksFromFile(t.program(), path, some, progress, &info);
  EXPECT_EQ(info.end, FilterEnd::Interrupted);
  EXPECT_EQ(total, some.size());
  EXPECT_GT(total, 0);
  EXPECT_LT(total, whole);
  EXPECT_EQ(some, all.mid(0, total));
  EXPECT_EQ(t.prompter().count(), 1);
  EXPECT_EQ(progress.statuses.last(), "Total Links extracted: " + QString::number(total));
}

}  // namespace

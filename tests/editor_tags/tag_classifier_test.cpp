/*
 * Tests the per-character tag classifier. classifyTags turns a text into one class byte per
 * character, and each test compares those bytes, printed as digit strings, with expected digits
 * built from annotated pieces. Further tests check that nothing past the given length is read.
 * They also check that findTagRestart and resumeTagScan reproduce the whole-text classes when a
 * scan starts part-way, and that a change TagScanReach characters past a step boundary leaves the
 * earlier classes alone. The last tests cover convertTagCaseText, reading attributes back from the
 * classes, and megabyte inputs of one repeated character.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QStringList>
#include <vector>

#include "editor/tags/tag_classifier.h"

using namespace vt;

namespace {

// One piece of a case: its text and either one class for all its characters or
// one class digit per character.
struct Piece {
  // Read as UTF-8; its length in QString characters sets how many classes the piece contributes.
  const char* text;
  // Either a single digit spread over the whole piece, or exactly one digit per character of the
  // piece.
  const char* classes;
};

// The pieces are joined in order into one input text and one expected digit string; the name
// labels failures.
struct Case {
  const char* name;
  std::vector<Piece> pieces;
};

// Maps each class byte to a digit character so a mismatch prints readably: a byte of 5 becomes
// '5'.
QString digits(const QByteArray& classes) {
  QString d;
  for (char c : classes) d += QChar(u'0' + c);
  return d;
}

// Appends each piece's text and its expected digits. A one-character class string is repeated over
// the piece, so {"<B>", "1"} adds "111". A longer one is used as given, so {"ab", "46"} adds "46".
// The assertion stops at the first piece whose digit count differs from its text length, and names
// the case and the piece.
void build(const Case& c, QString* text, QString* expected) {
  for (const Piece& p : c.pieces) {
    const QString t = QString::fromUtf8(p.text);
    *text += t;
    const QString cls = QString::fromLatin1(p.classes);
    *expected += cls.size() == 1 ? QString(t.size(), cls[0]) : cls;
    ASSERT_EQ(text->size(), expected->size()) << c.name << ": piece " << p.text;
  }
}

// Function-local static, so the table is built once on first use. Pieces are listed in text order.
// A per-character class string such as "46" marks where the last character of an unterminated
// value gets a different class at the end of the text or line.
const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"less and greater in text", {{"a < b, x > y, 3<4, <<", "0"}}},
      {"tags and text", {{"<B>", "1"}, {"Text", "0"}, {"</B>", "1"}}},
      {"quoted attribute",
       {{"<a ", "1"}, {"href=", "2"}, {"\"", "3"}, {"x.gif\"", "4"}, {">", "1"}}},
      {"unquoted value and a name without value",
       {{"<td ", "1"}, {"width=", "2"}, {"50%", "4"}, {" ", "1"}, {"nowrap", "2"}, {">", "1"}}},
      {"blanks around the equals sign",
       {{"<a ", "1"}, {"href =", "2"}, {"  '", "3"}, {"x'", "4"}, {"/>", "1"}}},
      {"value holding the other quote, tag characters and an entity",
       {{"<p ", "1"}, {"title=", "2"}, {"'", "3"}, {"a\"b<c>&amp;'", "4"}, {">", "1"}}},
      {"values touching the next name",
       {{"<img ", "1"}, {"src=", "2"}, {"\"", "3"}, {"a\"", "4"}, {"alt=", "2"}, {"b", "4"},
        {">", "1"}}},
      {"comment", {{"a", "0"}, {"<!-- <b> -- x --", "5"}, {">", "6"}, {"c", "0"}}},
      {"empty comment", {{"<!---->", "5555556"}}},
      {"entities",
       {{"a", "0"}, {"&amp;", "55556"}, {"b", "0"}, {"&#233;", "555556"}, {"&#x4A;", "555556"},
        {"&nope e&;&#; & &&", "0"}}},
      {"script content is not tags",
       {{"<script", "1"}, {">", "6"}, {"if(a<b)x='<i>';", "5"}, {"</script>", "1"}, {"y", "0"}}},
      {"style, any case, with attributes",
       {{"<STYLE ", "1"}, {"type=", "2"}, {"\"", "3"}, {"text/css\"", "4"}, {">", "6"},
        {"p{a:b}</scripts>", "5"}, {"</Style >", "1"}}},
      {"a self-closed script opens no content",
       {{"<script ", "1"}, {"src=", "2"}, {"\"", "3"}, {"a.js\"", "4"}, {"/>", "1"}, {"x", "0"},
        {"<b>", "1"}}},
      {"doctype",
       {{"<!DOCTYPE ", "1"}, {"HTML", "2"}, {" ", "1"}, {"PUBLIC", "2"}, {" ", "1"}, {"\"", "3"},
        {"-//W3C//DTD HTML 4.0//EN\"", "4"}, {">", "1"}}},
      {"processing instruction keeps its content",
       {{"<?php echo $A<B; ?", "5"}, {">", "6"}, {"x", "0"}}},
      {"end tag and odd tags", {{"</>", "1"}, {"<br/>", "1"}, {"</p >", "1"}}},
      {"a tag inside an unterminated tag starts a new one",
       {{"<p ", "1"}, {"class=", "2"}, {"\"", "3"}, {"x\"", "4"}, {"<b>", "1"}, {"t", "0"}}},
      {"unterminated quote at the end", {{"<a ", "1"}, {"title=", "2"}, {"\"", "3"}, {"ab", "46"}}},
      {"unterminated comment", {{"<!-- never closed\r\n<b>", "5"}}},
      {"double-quoted value over lines",
       {{"<a ", "1"}, {"t=", "2"}, {"\"", "3"}, {"ab", "46"}, {"\r\n", "4"}, {"cd\"", "4"},
        {">", "1"}}},
      {"single-quoted value over lines",
       {{"<a ", "1"}, {"t=", "2"}, {"'", "3"}, {"a ", "46"}, {"\n", "3"}, {"d'", "4"}, {">", "1"}}},
      {"unquoted value at a line end",
       {{"<img ", "1"}, {"src=", "2"}, {"a.gif", "4"}, {"\r\n", "0"}, {"alt=", "2"}, {"x", "4"},
        {">", "1"}}},
      {"name and equals sign on two lines",
       {{"<a ", "1"}, {"b", "2"}, {"\r\n", "0"}, {"=", "2"}, {"c", "4"}, {">", "1"}}},
      {"value on the line after the equals sign",
       {{"<a ", "1"}, {"b=", "2"}, {" ", "2"}, {"\r\n", "0"}, {"\"", "3"}, {"c\"", "4"},
        {">", "1"}}},
      {"script over lines",
       {{"<script", "1"}, {">", "6"}, {"\r\n", "1"}, {"a;", "56"}, {"\r\n", "1"},
        {"</script>", "1"}}},
      {"style over lines", {{"<style", "1"}, {">", "6"}, {"\n", "2"}, {"p{}", "556"}, {"\n", "2"},
                            {"</style>", "1"}}},
      {"less-than before a line end and at the end", {{"a<\r\nb&\r\n<", "0"}}},
  };
  return all;
}

// Every case goes through the one-argument classifyTags; on failure the case name and the full
// text are printed.
TEST(TagClassifier, ClassesOfSmallTexts) {
  for (const Case& c : cases()) {
    QString text, expected;
    build(c, &text, &expected);
    EXPECT_EQ(digits(classifyTags(text)), expected) << c.name << "\n" << text.toStdString();
  }
}

TEST(TagClassifier, EmptyAndNullInputsAreHarmless) {
  EXPECT_TRUE(classifyTags(QString()).isEmpty());
  // A sentinel byte: a write by either call below would change it from 9, since the output count
  // is zero or the text is null.
  quint8 untouched = 9;
  // Null text with length 5 and a zero entry class; the output byte must stay untouched.
  classifyTags(nullptr, 5, &untouched, 0);
  // Real text but length 0: nothing may be written.
  classifyTags(QString("<b>").constData(), 0, &untouched, 0);
  EXPECT_EQ(untouched, 9);
}

TEST(TagClassifier, NothingPastTheGivenLengthIsRead) {
  // The text is handed over inside a larger buffer whose next character would finish an
  // end tag: the classes must not depend on it.
  const struct {
    const char* text;
    const char* next;
  } cases[] = {{"<script></scrip", "t>"}, {"<style>x</styl", "e>"}, {"<script><", "/script>"},
               {"<script></", "script>"}, {"<title></titl", "e>"}};
  // Each entry is an unfinished end tag or body whose next characters would complete it if they
  // were read.
  for (const auto& c : cases) {
    const QString text = QString::fromLatin1(c.text);
    const QString inside = text + QLatin1String(c.next);
    // Replaces the completing characters with "#>", so the two buffers differ only past the given
    // length.
    const QString outside = text + QStringLiteral("#>");
    // Both outputs are prefilled with 0xff and sized to the text alone, so any unwritten position
    // would also show up as a difference.
    QByteArray a(text.size(), '\xff'), b(text.size(), '\xff');
    classifyTags(inside.constData(), text.size(), reinterpret_cast<quint8*>(a.data()), 0);
    classifyTags(outside.constData(), text.size(), reinterpret_cast<quint8*>(b.data()), 0);
    EXPECT_EQ(a, b) << text.toStdString();
    // The classes must also equal those of the bare text, which has nothing after it at all.
    EXPECT_EQ(a, classifyTags(text, 0)) << text.toStdString();
  }
}

// ---------------------------------------------------------------------------
// Restarting before a line gives the classes of the whole-text classification.

QString joined(const QStringList& lines, const QString& lineEnd) { return lines.join(lineEnd); }

// Hand-made pages with every construct broken over lines in its own way.
QStringList handPages() {
  // The lines break tags, quoted and unquoted values, comments, a style, a script, a processing
  // instruction and entities across lines, some with empty lines inside them.
  const QStringList lines = {
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\"",
      "  \"http://www.w3.org/TR/REC-html40/loose.dtd\">",
      "<HTML><HEAD><TITLE>A &amp; B</TITLE>",
      "<STYLE TYPE=\"text/css\">",
      "",
      "  p { color: red }   ",
      "  a:hover <b> { x }",
      "",
      "</STYLE>",
      "<script language='JavaScript'>",
      "<!--",
      "  if (a < b && c > d) document.write(\"<b>\" + '</scr' + 'ipt>');",
      "",
      "// -->",
      "</script>",
      "</HEAD>",
      "<BODY BGCOLOR=\"#FFFFFF\"",
      "      TEXT=#000000",
      "      LINK = \"blue\"",
      "      VLINK=",
      "         'purple'",
      "      onload=\"init();",
      "         start()\" >",
      "<!-- a comment",
      "",
      "   over <B>several</B> lines -- still",
      "-->",
      "<P>Prices: 3 < 4 and 5 > 2 &copy; 1999 &#169; &#xA9; AT&T</P>",
      "<IMG SRC=images/a.gif",
      "ALT='it\"s' WIDTH=10 HEIGHT=",
      "20><BR",
      ">",
      "<TABLE",
      "",
      "BORDER=1><TR><TD",
      "NOWRAP>cell</TD></TR></TABLE>",
      "<A HREF=\"a.html\" TITLE='one",
      "",
      "two'>link</A><a title=\"x",
      "y\">",
      "<?php echo $Name;",
      "",
      "  if ($a > $b) { } ?>",
      "<p class=\"unterminated",
      "<b>still in the value\">",
      "<input value=  ",
      "  \"v\">",
      "<!-->",
      "text -->after",
      "&amp",
      "&lt;",
      "x",
      "<b>bold</b>",
      "trailing <",
      "and &",
      "<a href=x",
      "  ",
      "  title=y>z</a><style>",
      "x</style><script>",
      "y",
      "</script>",
      "<![CDATA[ x ]]>",
      "</BODY></HTML>",
  };
  // Five joins of the same lines: CRLF, LF, CR, CRLF with a trailing line end, and doubled LF.
  // Every line-end form meets every construct.
  return {joined(lines, "\r\n"), joined(lines, "\n"), joined(lines, "\r"),
          joined(lines, "\r\n") + "\r\n", joined(lines, "\n\n")};
}

// Random pages built from pieces; line ends fall between pieces, so they land
// inside tags, values, comments, scripts and text alike. Script and style start
// tags are single pieces: a restart inside such a tag cannot know it.
QString randomPage(quint32 seed) {
  // Half-constructs such as a lone quote, "<!--", "</" and "<?" let random joins produce
  // unterminated and overlapping forms.
  static const char* pieces[] = {
      "<a href=\"x.html\">", "<A HREF='y.gif'", ">", "<td width=50", " nowrap", "</td>",
      "<img src=", "\"a b", "c\"", "'d", "e'", "=", " = ", "  ", "\t", "text", "Words here ",
      "&amp;", "&#233;", "&", "<", ">", "a < b", "x > y", "<!--", "-->", "--", "<!-- c -->",
      "<?", "?>", "<script>", "<SCRIPT type=\"text/javascript\">", "</script>", "<style>",
      "</style>", "</STYLE >", "if(a<b){}", "\"", "'", "<br/>", "</", "<!DOCTYPE html>", "/",
      "<p", " class", "=", "value", "<b>", "</b>", "<script src=\"a.js\"/>", "?", "-",
  };
  // Computed from the array, so adding a piece needs no other change.
  const int count = int(sizeof(pieces) / sizeof(pieces[0]));
  // Exactly five entries, matching the bounded(5) draw below.
  static const char* lineEnds[] = {"\r\n", "\n", "\r", "\r\n\r\n", "\n  \n"};
  // Seeded, so each page can be rebuilt from the seed printed in failure labels.
  QRandomGenerator random(seed);
  QString page;
  // 400 draws. About one in four adds a line end and the rest add pieces.
  for (int k = 0; k < 400; ++k) {
    if (random.bounded(4) == 0)
      page += QString::fromLatin1(lineEnds[random.bounded(5)]);
    else
      page += QString::fromLatin1(pieces[random.bounded(count)]);
  }
  return page;
}

// Collects the index just after each line end; position 0 is not included. A CR directly followed
// by LF is skipped, so the pair gives one start, after the LF: "a\r\nb" gives {3}. A line end as
// the last character gives a start equal to the text size.
std::vector<qsizetype> lineStarts(const QString& text) {
  std::vector<qsizetype> starts;
  for (qsizetype k = 0; k < text.size(); ++k) {
    if (text[k] == u'\r' && k + 1 < text.size() && text[k + 1] == u'\n') continue;
    if (isTagLineEnd(text[k])) starts.push_back(k + 1);
  }
  return starts;
}

// Returns the first index at or after start that isTagLineEnd accepts, or the text size. For a
// start at the end of the text it returns start itself.
qsizetype lineEndFrom(const QString& text, qsizetype start) {
  qsizetype end = start;
  while (end < text.size() && !isTagLineEnd(text[end])) ++end;
  return end;
}

// Restarts before every line by the documented rule and compares.
void expectRestartsMatch(const QString& page, const std::string& label) {
  // The whole-text classes are the reference, and also the class source that findTagRestart reads
  // through its second callback.
  const QByteArray full = classifyTags(page);
  int checked = 0;
  for (qsizetype start : lineStarts(page)) {
    // Given the line start and accessors for characters and whole-text classes, findTagRestart
    // returns a position and an entry class. Classifying from r.start to the line end with that
    // class must reproduce the reference over that whole span.
    const TagRestart r = findTagRestart(
        start, [&](qsizetype k) { return page[k]; }, [&](qsizetype k) { return int(full[k]); });
    const qsizetype end = lineEndFrom(page, start);
    const QByteArray part = classifyTags(page.mid(r.start, end - r.start), r.entryClass);
    ASSERT_EQ(digits(part), digits(full.mid(r.start, end - r.start)))
        << label << ": line starting at " << start << " restarted at " << r.start << " class "
        << r.entryClass << "\n"
        << page.mid(r.start, end - r.start).toStdString();
    ++checked;
  }
  // Guards against a page with no line starts passing without a single check.
  EXPECT_GT(checked, 0) << label;
}

TEST(TagClassifier, RestartBeforeEachLineMatchesTheWholeText) {
  int n = 0;
  for (const QString& page : handPages()) expectRestartsMatch(page, "hand page " + std::to_string(n++));
  for (quint32 seed = 1; seed <= 300; ++seed) expectRestartsMatch(randomPage(seed), "seed " + std::to_string(seed));
}

// Resuming part-way, as recolouring a long line does: a scan started at a step
// boundary in the state met there gives the whole scan's classes from there on,
// and a change TagScanReach characters or more past a boundary leaves the classes
// before it as they were (no step read that far ahead).
TEST(TagClassifier, ScansResumeAtStepBoundariesAndReadNoFurtherThanTheirReach) {
  // Adds long runs of thousands of characters inside text, a name with blanks, a quoted value, a
  // comment, a script and an entity, so step boundaries fall inside each. It also adds a page
  // whose value holds a four-byte UTF-8 sequence, which becomes two QString characters.
  QStringList pages = handPages();
  pages << QStringLiteral("<a title=x>") + QString(3000, u'w') + QStringLiteral("<b") + QString(2500, u' ') +
               QStringLiteral("=\"") + QString(2100, u'v') + QStringLiteral("\"><!--") + QString(1100, u'c') +
               QStringLiteral("--><script>") + QString(1500, u's') + QStringLiteral("</script>&") +
               QString(40, u'e') + QStringLiteral("; &#1234567890;")
        << QString::fromUtf8("<p class=\"\xf0\x9d\x84\x9e\">caf\xc3\xa9</p><scrip") + QStringLiteral("t>x</script>");
  for (quint32 seed = 1; seed <= 40; ++seed) pages << randomPage(seed);
  // Replacements covering tag and entity delimiters, a comment dash, a quote, a line end, an
  // equals sign and a plain letter.
  const QChar changes[] = {u'<', u'>', u';', u'-', u'"', u'\n', u'=', u'x'};
  for (const QString& page : pages) {
    SCOPED_TRACE(page.left(60).toStdString());
    const QByteArray full = classifyTags(page);
    struct Boundary {
      qsizetype at;
      TagScanState state;
    };
    std::vector<Boundary> boundaries;
    std::vector<quint8> out(size_t(page.size()));
    // The callback gets each step boundary's position and state and appends them to boundaries
    // through the context pointer; it returns false every time.
    classifyTags(page.constData(), page.size(), out.data(), 0,
                 [](void* ctx, qsizetype at, TagScanState state) {
                   static_cast<std::vector<Boundary>*>(ctx)->push_back({at, state});
                   return false;
                 },
                 &boundaries);
    // Even the shortest page must yield at least one boundary, or the loop below would check
    // nothing.
    ASSERT_FALSE(boundaries.empty());
    for (size_t k = 0; k < boundaries.size(); ++k) {
      const Boundary b = boundaries[k];
      // Filled with 9 so positions the resumed scan leaves alone stay recognisable; only positions
      // from b.at on are compared.
      std::vector<quint8> resumed(size_t(page.size()), 9);
      // Resumes at b.at in the recorded state, with no boundary callback.
      resumeTagScan(page.constData(), page.size(), b.at, b.state, resumed.data(), nullptr, nullptr);
      ASSERT_EQ(QByteArray(reinterpret_cast<const char*>(resumed.data()) + b.at, page.size() - b.at),
                full.mid(b.at))
          << "resumed at " << b.at;
      // The first position at TagScanReach past the boundary; boundaries too near the end skip the
      // change check.
      const qsizetype q = b.at + TagScanReach;
      if (q >= page.size()) continue;
      for (const QChar ch : changes) {
        QString changed = page;
        // Each replacement at q must leave the classes before b.at equal to the original ones. So
        // the steps before this boundary cannot have read position q.
        changed[q] = ch;
        ASSERT_EQ(classifyTags(changed).left(b.at), full.left(b.at)) << "boundary " << b.at << " changed to " << int(ch.unicode());
      }
    }
  }
}

// Entered at the line end of an empty line instead of walking back: exact
// everywhere except inside a tag.
TEST(TagClassifier, LineEndsOutsideTagsCarryTheirState) {
  // Empty lines sit inside text, a comment, a script, a style, double- and single-quoted values
  // and a processing instruction, and after an entity.
  const QString page = QStringLiteral(
      "text\r\n\r\n<!-- c\r\n\r\nd -->\r\n<script>\r\n\r\nif(a<b)\r\n</script><style>\n\np{}\n"
      "</style><a title=\"x\r\n\r\ny\" alt='p\r\n\r\nq'>\r\n\r\n<? php\r\n\r\n?>\r\n&amp;\r\n\r\nend");
  const QByteArray full = classifyTags(page);
  // Starts at 1, so each entry point has text before it. Positions that are not line ends, or
  // whose whole-text class is SpecialEndClass, are skipped. At each other one, classifying the
  // rest with full[k] as the entry class must match the whole text from k.
  for (qsizetype k = 1; k < page.size(); ++k) {
    if (!isTagLineEnd(page[k]) || full[k] == SpecialEndClass) continue;
    const QByteArray part = classifyTags(page.mid(k), full[k]);
    ASSERT_EQ(digits(part), digits(full.mid(k))) << "entered at " << k;
  }
}

// ---------------------------------------------------------------------------

TEST(TagClassifier, ConvertTagCaseChangesOnlyTagAndAttributeNames) {
  const QString page = QStringLiteral(
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">\r\n"
      "<Body BgColor=\"#FFffFF\" onLoad='Init(\"X\")'>\r\n"
      "<!-- Comment With <B>Tags</B> -->\r\n"
      "<P Align=Center>Text &Eacute; AND &#X41; <a HREF = \"Page.HTML\">Link</A></P>\r\n"
      "<Script Language=\"JavaScript\">if (A<B) Write('<B>');</Script>\r\n"
      "<Style>P { Color: Red }</STYLE>\r\n"
      "<?PHP Echo $Name; ?>\r\n"
      "<TD Width=\r\n\"50%\" NoWrap>X > Y < Z</TD>");
  // Lowercasing changes the doctype keyword and names, tag names and attribute names only. Quoted
  // and unquoted values, comments, entities, script and style content, the processing instruction
  // and plain text keep their case.
  EXPECT_EQ(convertTagCaseText(page, true),
            QStringLiteral(
                "<!doctype html public \"-//W3C//DTD HTML 4.0//EN\">\r\n"
                "<body bgcolor=\"#FFffFF\" onload='Init(\"X\")'>\r\n"
                "<!-- Comment With <B>Tags</B> -->\r\n"
                "<p align=Center>Text &Eacute; AND &#X41; <a href = \"Page.HTML\">Link</a></p>\r\n"
                "<script language=\"JavaScript\">if (A<B) Write('<B>');</script>\r\n"
                "<style>P { Color: Red }</style>\r\n"
                "<?PHP Echo $Name; ?>\r\n"
                "<td width=\r\n\"50%\" nowrap>X > Y < Z</td>"));
  // Uppercasing touches the same positions; the already-uppercase doctype line comes back
  // unchanged.
  EXPECT_EQ(convertTagCaseText(page, false),
            QStringLiteral(
                "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">\r\n"
                "<BODY BGCOLOR=\"#FFffFF\" ONLOAD='Init(\"X\")'>\r\n"
                "<!-- Comment With <B>Tags</B> -->\r\n"
                "<P ALIGN=Center>Text &Eacute; AND &#X41; <A HREF = \"Page.HTML\">Link</A></P>\r\n"
                "<SCRIPT LANGUAGE=\"JavaScript\">if (A<B) Write('<B>');</SCRIPT>\r\n"
                "<STYLE>P { Color: Red }</STYLE>\r\n"
                "<?PHP Echo $Name; ?>\r\n"
                "<TD WIDTH=\r\n\"50%\" NOWRAP>X > Y < Z</TD>"));
}

TEST(TagClassifier, ConvertTagCaseBoldExample) {
  EXPECT_EQ(convertTagCaseText(QStringLiteral("<B>Text</B>"), true), QStringLiteral("<b>Text</b>"));
  EXPECT_EQ(convertTagCaseText(QStringLiteral("<b>Text</b>"), false), QStringLiteral("<B>Text</B>"));
  // An empty input gives an empty result.
  EXPECT_EQ(convertTagCaseText(QString(), true), QString());
}

// Reading attributes the way page publishing does: a run of class 2 up to "=",
// then the run of classes 3 and 4 after it.
TEST(TagClassifier, AttributeNamesAndValuesCanBeReadBack) {
  const QString page = QStringLiteral(
      "<IMG SRC=\"a.gif\" alt='x'><a href = 'b.html'>t</a><body\r\nbackground=c.jpg\r\n>"
      "<embed dynsrc= \"d.avi\"><td nowrap src=e.gif>");
  // The classes alone locate the names; the text is only sliced by them.
  const QByteArray cls = classifyTags(page);
  QStringList found;
  qsizetype k = 0;
  while (k < page.size()) {
    if (cls[k] != AttributeNameClass) {
      ++k;
      continue;
    }
    // The name run ends at '=' or at the first character of another class. For "<td nowrap
    // src=e.gif>" it stops at the blank after "nowrap", so k = e + 1 skips that blank, the value
    // loop stops at 's' (class 2), and "nowrap:" is recorded with an empty value.
    qsizetype e = k;
    while (e < page.size() && cls[e] == AttributeNameClass && page[e] != u'=') ++e;
    // trimmed drops blanks kept in the name run before '=', as in "href =", and toLower folds
    // "SRC" and "IMG" attributes.
    const QString name = page.mid(k, e - k).trimmed().toLower();
    k = e + 1;
    qsizetype v = k;
    while (v < page.size() && (cls[v] == ValueMarkClass || cls[v] == ValueClass)) ++v;
    // trimmed drops blanks between '=' and the value, as in "dynsrc= \"d.avi\"", while the quotes
    // stay.
    found << name + ":" + page.mid(k, v - k).trimmed();
    k = v;
  }
  EXPECT_EQ(found, QStringList({"src:\"a.gif\"", "alt:'x'", "href:'b.html'", "background:c.jpg",
                                "dynsrc:\"d.avi\"", "nowrap:", "src:e.gif"}));
}

// Large and hostile inputs: one linear pass each, with the expected classes.
TEST(TagClassifier, HostileInputs) {
  // 2^20 = 1048576 characters per generated run.
  const qsizetype big = 1 << 20;
  struct Big {
    QString text;
    QString expected;
  };
  // Each expectation is traced by hand. For "<a b", blanks, "=c>": "<a " gives 111, then "b" with
  // the blanks and "=" gives big + 2 twos, "c" gives 4 and ">" gives 1. Without the "=", the
  // blanks fall back to 1 and "c" starts a new name (2). After "<script>" (seven 1s then 6) the
  // run of '<' is 5 except the last, which is 6.
  const std::vector<Big> inputs = {
      {QString(big, u'<'), QString(big, u'0')},
      {QString(big, u'>'), QString(big, u'0')},
      {"&" + QString(big, u'a') + ";", QString(big + 2, u'0')},
      {"<a" + QString(big, u'b') + ">", QString(big + 3, u'1')},
      {"<a b" + QString(big, u' ') + "=c>",
       "111" + QString(big + 2, u'2') + "41"},
      {"<a b" + QString(big, u' ') + "c>", "1112" + QString(big, u'1') + "21"},
      {"<a b=\"" + QString(big, u'x'), "11122" + QString("3") + QString(big - 1, u'4') + "6"},
      {"<a b='" + QString(big, u'"'), "11122" + QString("3") + QString(big - 1, u'4') + "6"},
      {"<!--" + QString(big, u'-'), QString(big + 4, u'5')},
      {"<!--" + QString(big, u'?'), QString(big + 4, u'5')},
      {"<script>" + QString(big, u'<'), "1111111" + QString("6") + QString(big - 1, u'5') + "6"},
      {"<" + QString(big, u'?'), QString(big + 1, u'5')},
  };
  for (const Big& b : inputs) {
    const QString got = digits(classifyTags(b.text));
    // Sizes are asserted first. The full strings are then compared with == inside EXPECT_TRUE, so
    // a failure prints only the head and tail instead of megabyte strings.
    ASSERT_EQ(got.size(), b.expected.size());
    EXPECT_TRUE(got == b.expected) << b.text.left(12).toStdString() << " -> "
                                   << got.left(40).toStdString() << "..."
                                   << got.right(8).toStdString();
  }
}

}  // namespace

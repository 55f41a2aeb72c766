/*
 * Tests tag colouring and tag case conversion in edit windows. Every check compares the classes
 * read back from the control's colours with classifyTags run over the whole text from its start.
 * Any partial recolouring, after a switch, a refresh, typing, an insertion or a conversion, must
 * therefore match a full pass. Each test opens one new document; load() puts in fresh text with
 * colours off. switchColors and clickColorsButton act through the window's tool button and then
 * call settle(), so queued recolouring has finished before colours are read.
 */
#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>
#include <QToolButton>

#include "editor/colored_tags.h"
#include "editor/documents.h"
#include "editor/editor_state.h"
#include "editor/insertion.h"
#include "editor/long_line_coloring.h"
#include "editor/tags/tag_classifier.h"
#include "editor_fixture.h"

using namespace vt;
using vt::test::EditorFixture;

namespace {

const QString CrLf = QStringLiteral("\r\n");

// A page with every kind of run: declarations, tags, attribute names, quoted and
// bare values, comments, entities, script and style content, and plain text.
const QString Page = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">\r\n"
    "<HTML>\r\n<Head>\r\n<Title>Case Test</Title>\r\n"
    "<Style type=\"text/css\">\r\nBODY { Color: Red }\r\n</Style>\r\n"
    "<Script Language=\"JavaScript\">\r\nvar X = \"<B>\";\r\n</Script>\r\n"
    "</Head>\r\n<!-- Keep THIS <B>Comment</B> -->\r\n"
    "<Body BgColor=\"#FFFFFF\" Text=Black>\r\n"
    "<A Href=\"Page.HTML\" Title='Main Page'>Go Here &Amp; There</A>\r\n"
    "<Img Src=Pic.GIF Alt=\"A Picture\"><Br>\r\n"
    "Plain Text < 5 > 3 and \"Quotes\"\r\n</Body>\r\n</HTML>\r\n");

class ColoredTags : public ::testing::Test {
 protected:
  EditorFixture f;
  EditWindow* w = nullptr;
  EditControl* c = nullptr;

  void SetUp() override {
    f.program().options.insertStartTemplate = false;
    w = newDocument(f.program(), &f.window());
    c = w->editControl();
  }

  // A fresh text in a window with colours off.
  void load(const QString& text) {
    // Colours go off first, so the new text starts black and a later switchColors(true) colours it
    // from scratch. Clearing modified means later modified checks see only what follows.
    switchColors(false);
    c->setTextAll(text);
    c->setCaretOffset(0);
    w->setModified(false);
    f.settle();
  }

  // Switches the window's colour button with a left click on it.
  void switchColors(bool on) {
    // A left click toggles the button, so it is clicked only when the state differs. The assert
    // confirms that the single click took effect.
    if (w->coloredTags() != on) clickColorsButton(Qt::LeftButton);
    ASSERT_EQ(w->coloredTags(), on);
  }

  void clickColorsButton(Qt::MouseButton button) {
    QToolButton* b = w->button(QStringLiteral("UseColoredTagsButton"));
    QTest::mouseClick(b, button);
    f.settle();
  }

  // The classes read back from the colours of [from, to), one digit each.
  QString colorClasses(int from, int to) {
    QString d;
    // classOfColor maps each colour back to its class index in the program's colour table, which
    // gives one digit per character. The classes 0 to 6 checked here each stay a single digit.
    for (const quint32 color : c->colorsAt(from, to)) d += QChar(u'0' + classOfColor(f.program().tagColorTable, color));
    return d;
  }

  // The classes the whole text gets from its start, over [from, to).
  QString expectedClasses(int from, int to) {
    // Classifies the whole text on every call, so it is the reference that any partial recolouring
    // is held to.
    const QByteArray classes = classifyTags(c->textAll());
    QString d;
    for (int i = from; i < to; ++i) d += QChar(u'0' + classes[i]);
    return d;
  }

  bool allBlack() {
    // Colour 0 is what the tests take as uncoloured text.
    const QList<quint32> colors = c->colorsAt(0, c->textLength());
    return std::all_of(colors.begin(), colors.end(), [](quint32 color) { return color == 0; });
  }

  // Gives the offset just past the line's last character, before its break. For a first line
  // "ab\r\n", lineLength is 2 and column 3 maps to offset 2.
  int lineEnd(int line) { return c->offsetOf(line, c->lineLength(line) + 1); }

  // Types at an offset as a user would, then lets the recolouring run.
  void typeAt(int offset, const QString& keys) {
    // Keys go to the focus proxy, so the control's own key handling and recolouring run as they
    // would for a user.
    c->setCaretOffset(offset);
    QTest::keyClicks(c->focusProxy(), keys);
    f.settle();
  }
};

TEST_F(ColoredTags, SwitchingOnColoursEveryClassAndOffMakesAllBlackKeepingModified) {
  for (const bool modified : {false, true}) {
    SCOPED_TRACE(modified ? "modified" : "unmodified");
    load(Page);
    w->setModified(modified);
    // Start 30 lies after end 12, a backwards selection. Both switches must keep it, direction
    // included.
    c->setSelection(30, 12);
    switchColors(true);
    EXPECT_TRUE(w->coloredTags());
    EXPECT_EQ(w->button(QStringLiteral("UseColoredTagsButton"))->toolTip(),
              "Turn colored tags off; Right button: refresh colors");
    EXPECT_EQ(colorClasses(0, c->textLength()), expectedClasses(0, c->textLength()));
    // Every class of the table is present and reads back as itself.
    for (int cls = 0; cls <= 6; ++cls)
      EXPECT_TRUE(colorClasses(0, c->textLength()).contains(QChar(u'0' + cls))) << cls;
    EXPECT_EQ(w->modified(), modified);
    EXPECT_EQ(c->selStartOffset(), 30);
    EXPECT_EQ(c->selEndOffset(), 12);

    switchColors(false);
    EXPECT_FALSE(w->coloredTags());
    EXPECT_EQ(w->button(QStringLiteral("UseColoredTagsButton"))->toolTip(), "Turn colored tags on");
    EXPECT_TRUE(allBlack());
    EXPECT_EQ(w->modified(), modified);
    EXPECT_EQ(c->selStartOffset(), 30);
    EXPECT_EQ(c->selEndOffset(), 12);
  }
}

TEST_F(ColoredTags, ColouringKeepsTheViewAndTheMenuSwitchFollowsTheDefault) {
  QString text;
  // With 400 lines the text is taller than the window, so a top line of 150 can be set and then
  // checked.
  for (int i = 0; i < 400; ++i) text += QStringLiteral("<P ALIGN=\"LEFT\">Line %1</P>\r\n").arg(i);
  load(text);
  c->setCaretOffset(c->offsetOf(160, 3));
  c->setTopY(150);
  const int top = c->topY();
  ASSERT_GT(top, 1);
  // The menu command flips the program default, and the open window follows it. The top line, the
  // caret and the modified flag must survive both colouring and uncolouring.
  ASSERT_TRUE(f.run("OptionsColoredDefault"));
  EXPECT_TRUE(f.program().options.useColoredTags);
  EXPECT_TRUE(w->coloredTags());
  EXPECT_EQ(c->topY(), top);
  EXPECT_EQ(c->caretOffset(), c->offsetOf(160, 3));
  EXPECT_EQ(colorClasses(0, c->textLength()), expectedClasses(0, c->textLength()));
  ASSERT_TRUE(f.run("OptionsColoredDefault"));
  EXPECT_FALSE(f.program().options.useColoredTags);
  EXPECT_TRUE(allBlack());
  EXPECT_EQ(c->topY(), top);
  EXPECT_FALSE(w->modified());
}

TEST_F(ColoredTags, RefreshWithTheButtonUpRemovesAllColours) {
  load(Page);
  // Colours are put in directly while the button is then set to off, so the refresh must follow
  // the button and clear the colours.
  colorAllText(f.program().tagColorTable, c);
  ASSERT_FALSE(allBlack());
  // The button is up, yet colours are there (as after another default colour).
  w->setColoredTags(false, QString());
  ASSERT_TRUE(f.run("OptionsRefreshColors"));
  EXPECT_TRUE(allBlack());
  EXPECT_FALSE(w->modified());
}

TEST_F(ColoredTags, RefreshWithTheButtonDownRecoloursTheVisibleLines) {
  load(Page);
  switchColors(true);
  // Colours are removed without the button knowing, and modified is set. A right click refreshes
  // without toggling, and it must leave modified as it was.
  uncolorAllText(f.program().tagColorTable, c);
  w->setModified(true);
  clickColorsButton(Qt::RightButton);
  EXPECT_TRUE(w->coloredTags());
  // Only lines down to the window's bottom are compared, because the refresh recolours the visible
  // lines. For example, with topY 1 and 30 lines per window on a 20-line page, last is min(20, 31)
  // = 20.
  const int last = std::min(c->count(), c->topY() + c->linesPerWindow());
  EXPECT_EQ(colorClasses(0, lineEnd(last)), expectedClasses(0, lineEnd(last)));
  EXPECT_TRUE(w->modified());
}

// Typing recolours from the entry point before the caret line to its end; the
// result must match colouring the whole text from its start.
struct TypingCase {
  const char* name;
  const char* text;
  int line;    // where to type (at the end of this line)
  const char* keys;
};

TEST_F(ColoredTags, TypingRecoloursTheCaretLineAsTheWholeTextWouldBe) {
  // Each case types at the end of a line whose class depends on earlier lines, such as an open
  // comment, quote, script, or tag. The recolouring must therefore start early enough to pick up
  // that state.
  const TypingCase cases[] = {
      {"a tag on a text line", "<B>bold</B>\r\nplain ", 2, "<i>x</i>"},
      {"inside a comment after a blank line", "<!-- start\r\n\r\nstill comment", 3, " <b>"},
      {"inside a comment after two blank lines", "x\r\n<!-- a\r\n\r\n\r\nb", 5, "c --> d"},
      {"inside a quoted value across lines", "<A HREF=\"one\r\ntwo", 2, " three\">link"},
      {"after an entity ending the line before", "a &amp;\r\nb", 2, " <b>"},
      {"inside script content", "<SCRIPT>\r\nvar a = 1;\r\n", 3, "if (a < 2) b();"},
      {"inside a tag broken over lines", "<IMG\r\nSRC=", 2, "\"x.gif\" ALT=y>"},
      {"after a blank line in text", "<P>\r\n\r\n", 3, "<B>x</B>"},
      {"closing an unterminated quote", "<A HREF=\"x>text\r\nmore", 2, "\">"},
  };
  for (const TypingCase& t : cases) {
    SCOPED_TRACE(t.name);
    load(QString::fromUtf8(t.text));
    switchColors(true);
    typeAt(lineEnd(t.line), QString::fromUtf8(t.keys));
    // None of the keys holds a line break, so the caret stays on the typed line and the checked
    // range ends at that line's end.
    ASSERT_EQ(c->caretY(), t.line);
    EXPECT_EQ(colorClasses(0, lineEnd(t.line)), expectedClasses(0, lineEnd(t.line)));
    EXPECT_TRUE(w->modified());
  }
}

// A line far longer than a screen, with every construct the tag scan knows,
// runs long enough to be taken in several steps, and characters of two and four
// bytes.
QString longMixedLine(int size) {
  // The 1500-letter run is where the last check of the long-line test types its two letters.
  const QString pieces[] = {
      QStringLiteral("<td class=\"c\"><a href='p.html' title=x>Some &amp; words</a></td>"),
      QStringLiteral("<!-- note <b>x</b> -- still -->"),
      QStringLiteral("<script type=\"text/javascript\">var s = \"<b>\"; if (a < b) c();</script>"),
      QStringLiteral("<style>p { color: red }</style>"),
      QString::fromUtf8("caf\xc3\xa9 \xf0\x9d\x84\x9e <i>\xe2\x82\xac</i> "),
      QString(1500, u'w'),
      QStringLiteral("<img src=pic.gif   alt=\"") + QString(1200, u'v') + QStringLiteral("\">"),
      QStringLiteral("<p") + QString(300, u' ') + QStringLiteral("=x>"),
      QStringLiteral("&#233;&#x1F;&nosemi <?php echo 1 ?> < 5 > 3 "),
  };
  QString line;
  unsigned seed = 7;
  while (line.size() < size) {
    // A linear congruential step with a fixed seed, so the line is the same on every run. Only
    // bits from 16 up are used, since the low bits of this generator repeat after short cycles.
    seed = seed * 1103515245u + 12345u;
    line += pieces[(seed >> 16) % std::size(pieces)];
  }
  return line;
}

// Where two class strings first differ, with a little of each around it.
std::string firstDifference(const QString& got, const QString& want) {
  qsizetype i = 0;
  while (i < got.size() && i < want.size() && got[i] == want[i]) ++i;
  // Equal strings give an empty result, so the tests compare with "". A failure then shows the
  // first differing index and up to 40 classes from each side.
  if (i == got.size() && i == want.size()) return {};
  return "at " + std::to_string(i) + ": got " + got.mid(i, 40).toStdString() + ", want " +
         want.mid(i, 40).toStdString();
}

TEST_F(ColoredTags, TypingInALongLineRecoloursOnlyWhatChangedAndAsTheWholeTextWouldBe) {
  load(QStringLiteral("<p title=\"a\">before</p>\r\n") + longMixedLine(40000) +
       QStringLiteral("\r\n<b>after</b> \"x\"\r\n"));
  switchColors(true);
  // Kept so the last check can read how many bytes the latest repaint covered.
  LongLineColoring& longLine = LongLineColoring::of(c);
  struct Edit {
    const char* name;
    int line;
    double at;  // where in the line, as a part of its length
    const char* keys;
    int backspaces;
  };
  const Edit edits[] = {
      {"a letter in the middle", 2, 0.5, "x", 0},
      {"a letter again", 2, 0.5, "y", 0},
      {"a quote that runs to the end", 2, 0.3, "\"", 0},
      {"the quote taken back", 2, 0.3, "", 1},
      {"a tag start", 2, 0.62, "<b", 0},
      {"a comment start", 2, 0.41, "<!--", 0},
      {"the comment end", 2, 0.43, "-->", 0},
      {"a script end", 2, 0.7, "</script>", 0},
      {"an entity", 2, 0.8, "&amp;", 0},
      {"backspaces", 2, 0.55, "", 5},
      {"near the line's start", 2, 0.001, "<i>", 0},
      {"at the line's end", 2, 1.0, " <b class=", 0},
      {"on another line", 3, 0.5, "<i>", 0},
      {"back on the long line", 2, 0.25, "z", 0},
      {"a line break", 2, 0.5, "\r", 0},
      {"after the break", 3, 0.5, "\"q", 0},
  };
  // The edits run in order on whatever text the earlier ones left, so each check also covers the
  // state that earlier edits left behind.
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.name);
    const int start = c->offsetOf(e.line, 1);
    // The position is a fraction of the line's current length. On a 40000-character line, 0.5 puts
    // the caret 20000 characters in, and 1.0 puts it at the end.
    c->setCaretOffset(start + int(c->lineLength(e.line) * e.at));
    QTest::keyClicks(c->focusProxy(), QString::fromUtf8(e.keys));
    for (int k = 0; k < e.backspaces; ++k) QTest::keyClick(c->focusProxy(), Qt::Key_Backspace);
    f.settle();
    const int length = c->textLength();
    EXPECT_EQ(firstDifference(colorClasses(0, length), expectedClasses(0, length)), "");
  }
  // Then edits of every kind at places picked by a fixed sequence, each checked.
  const char* keys[] = {"x", "\"", "'", "<", ">", "<a href='q'>", "</b>", "<!--", "-->", "&lt;",
                        "</style>", "<script>", "=", " ", "/>", "?>"};
  unsigned seed = 11;
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  for (int k = 0; k < 40; ++k) {
    const int line = c->lineLength(2) > c->lineLength(3) ? 2 : 3;
    c->setCaretOffset(c->offsetOf(line, 1) + int(next(unsigned(c->lineLength(line)))));
    const char* typed = keys[next(std::size(keys))];
    QTest::keyClicks(c->focusProxy(), QString::fromUtf8(typed));
    // About one edit in four is followed by 0 to 11 backspaces, so deletions of varying length are
    // mixed in with the typing.
    for (unsigned b = next(4) == 0 ? next(12) : 0; b > 0; --b)
      QTest::keyClick(c->focusProxy(), Qt::Key_Backspace);
    f.settle();
    const int length = c->textLength();
    ASSERT_EQ(firstDifference(colorClasses(0, length), expectedClasses(0, length)), "")
        << "edit " << k << " typing " << typed;
  }
  // Undo (which recolours what is on screen), redo and typing after them.
  for (const EditCommandKind kind : {EditCommandKind::Undo, EditCommandKind::Redo, EditCommandKind::Undo}) {
    // Typing "<u" after each undo or redo checks that later typing carries on correctly from the
    // colours the command left.
    editCommand(f.program(), w, kind);
    f.settle();
    QTest::keyClicks(c->focusProxy(), QStringLiteral("<u"));
    f.settle();
    const int length = c->textLength();
    ASSERT_EQ(firstDifference(colorClasses(0, length), expectedClasses(0, length)), "")
        << (kind == EditCommandKind::Undo ? "after undo" : "after redo");
  }
  // A letter typed in plain text deep inside the line repaints a few kilobytes.
  const qsizetype run = c->lineText(2).indexOf(QString(1500, u'w'));
  ASSERT_GE(run, 0);
  // The caret goes 700 characters into the 1500-letter run, so both keys land in plain text far
  // from any tag.
  c->setCaretOffset(c->offsetOf(2, 1) + int(run) + 700);
  QTest::keyClicks(c->focusProxy(), QStringLiteral("a"));
  f.settle();
  QTest::keyClicks(c->focusProxy(), QStringLiteral("b"));
  f.settle();
  // lastPaintedBytes covers the latest repaint, the one for "b". Staying under 8 KiB on a line of
  // about 40000 characters shows that only text near the edit was recoloured.
  EXPECT_LT(longLine.lastPaintedBytes(), 8 * 1024);
  const int length = c->textLength();
  EXPECT_EQ(firstDifference(colorClasses(0, length), expectedClasses(0, length)), "");
}

TEST_F(ColoredTags, TypingWithColoursOffLeavesTheTextBlack) {
  load(Page);
  typeAt(lineEnd(3), QStringLiteral("<b>x</b>"));
  EXPECT_TRUE(allBlack());
}

TEST_F(ColoredTags, InsertedTextIsColouredToTheEndOfTheCaretLine) {
  load(QStringLiteral("first <b>\r\nsecond line\r\nthird"));
  switchColors(true);
  c->setCaretOffset(c->offsetOf(2, 7));
  insertTaggedText(insertionOf(f.program()), c, QStringLiteral("<A HREF=\"x\r\ny\">&amp; "));
  EXPECT_EQ(c->lineText(3), "y\">&amp;  line");
  EXPECT_EQ(colorClasses(0, lineEnd(3)), expectedClasses(0, lineEnd(3)));
  // The program-change flag must be back off once the insertion returns.
  EXPECT_FALSE(c->programChanging());
}

TEST_F(ColoredTags, BadInputGetsItsClassesWithoutHanging) {
  QString longLine;
  for (int i = 0; i < 45000; ++i) longLine += QStringLiteral("<td a=\"%1\">x &amp; y</td>").arg(i % 10);
  ASSERT_GT(longLine.size(), 1 << 20);
  const struct {
    const char* name;
    QString text;
  } cases[] = {
      {"one long line", QStringLiteral("<P>\r\n") + longLine + QStringLiteral("\r\nend")},
      {"one unterminated comment",
       QStringLiteral("<!-- never closed\r\n<B>bold</B>\r\n\r\n\"quote\r\n") +
           QString(50000, u'x')},
      {"less and greater in running text", QStringLiteral("a < b > c << d >> e <\r\n> 1<2 & 3>4 &")},
      {"quotes that never close",
       QStringLiteral("<A HREF=\"never closed>\r\ntext <B>\r\n\r\n<I TITLE='also open>x")},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.name);
    load(t.text);
    switchColors(true);
    EXPECT_EQ(colorClasses(0, c->textLength()), expectedClasses(0, c->textLength()));
    // Typing at the end of every line keeps the colours whole-text exact there.
    for (int line = 1; line <= std::min(c->count(), 6); ++line) {
      // A "<" at the end of a line starts a tag that is never closed. Only that line is compared
      // with the whole-text classes, for the first six lines at most.
      typeAt(lineEnd(line), QStringLiteral("<"));
      EXPECT_EQ(colorClasses(c->offsetOf(line, 1), lineEnd(line)),
                expectedClasses(c->offsetOf(line, 1), lineEnd(line)))
          << "line " << line;
    }
  }
}

// Pages of several megabytes are coloured and converted piece by piece; the
// pieces must join without a seam, also where a comment is longer than a piece
// and where a script start tag is broken over lines.
TEST_F(ColoredTags, LargePagesAreColouredAndConvertedWithoutSeams) {
  const QString block = QStringLiteral(
      "<SCRIPT LANGUAGE=\"x\">\r\nif (a < b) c = \"<B>\";\r\n</SCRIPT>\r\n"
      "<A HREF=\"multi\r\nline\" TITLE='t'>Link &amp; more</A>\r\n"
      "<!-- comment\r\n\r\n with <B> -->\r\n"
      "<IMG\r\n SRC=x.gif\r\n ALT=\"a\">\r\n"
      "Text &copy; < > \"q\"\r\n"
      "<STYLE>\r\nP { Color: red }\r\n</STYLE>\r\n"
      "<SCRIPT\r\nTYPE=\"x\">\r\nvar Q = '<P>';\r\n</SCRIPT>\r\n\r\n");
  // Blocks fill the page to 3 << 20 (3145728) characters. A comment then runs on to 5 << 20, and
  // blocks follow again up to 6 << 20. Every block holds a script start tag broken over lines.
  QString page;
  while (page.size() < (3 << 20)) page += block;
  page += QStringLiteral("<!-- a comment longer than a piece\r\n");
  while (page.size() < (5 << 20)) page += QStringLiteral("<TD>inside</TD>\r\n");
  page += QStringLiteral("-->\r\n");
  while (page.size() < (6 << 20)) page += block;
  load(page);
  switchColors(true);
  EXPECT_EQ(colorClasses(0, c->textLength()), expectedClasses(0, c->textLength()));

  f.program().options.lowerCaseFlag = true;
  // The last argument is the window's colouring state, true here, so the converted text must come
  // back coloured. With false, the conversion tests expect the text all black.
  convertTagCase(f.program().tagStyle(), f.program().tagColorTable, c, true);
  EXPECT_EQ(c->textAll(), convertTagCaseText(page, true));
  EXPECT_EQ(colorClasses(0, c->textLength()), expectedClasses(0, c->textLength()));
}

TEST_F(ColoredTags, ConvertTagCaseChangesOnlyTagAndAttributeNames) {
  // Only tag and attribute names change case, along with the DOCTYPE keywords. Quoted and bare
  // values, entities, comment, script and style content, and plain text all keep their case.
  const QString lower = QStringLiteral(
      "<!doctype html public \"-//W3C//DTD HTML 4.0//EN\">\r\n"
      "<html>\r\n<head>\r\n<title>Case Test</title>\r\n"
      "<style type=\"text/css\">\r\nBODY { Color: Red }\r\n</style>\r\n"
      "<script language=\"JavaScript\">\r\nvar X = \"<B>\";\r\n</script>\r\n"
      "</head>\r\n<!-- Keep THIS <B>Comment</B> -->\r\n"
      "<body bgcolor=\"#FFFFFF\" text=Black>\r\n"
      "<a href=\"Page.HTML\" title='Main Page'>Go Here &Amp; There</a>\r\n"
      "<img src=Pic.GIF alt=\"A Picture\"><br>\r\n"
      "Plain Text < 5 > 3 and \"Quotes\"\r\n</body>\r\n</html>\r\n");
  const QString upper = QStringLiteral(
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">\r\n"
      "<HTML>\r\n<HEAD>\r\n<TITLE>Case Test</TITLE>\r\n"
      "<STYLE TYPE=\"text/css\">\r\nBODY { Color: Red }\r\n</STYLE>\r\n"
      "<SCRIPT LANGUAGE=\"JavaScript\">\r\nvar X = \"<B>\";\r\n</SCRIPT>\r\n"
      "</HEAD>\r\n<!-- Keep THIS <B>Comment</B> -->\r\n"
      "<BODY BGCOLOR=\"#FFFFFF\" TEXT=Black>\r\n"
      "<A HREF=\"Page.HTML\" TITLE='Main Page'>Go Here &Amp; There</A>\r\n"
      "<IMG SRC=Pic.GIF ALT=\"A Picture\"><BR>\r\n"
      "Plain Text < 5 > 3 and \"Quotes\"\r\n</BODY>\r\n</HTML>\r\n");

  for (const bool lowerCase : {true, false}) {
    SCOPED_TRACE(lowerCase ? "lower" : "upper");
    f.program().options.lowerCaseFlag = lowerCase;
    load(Page);
    // A backwards selection, start 40 and end 25, which the conversion must leave unchanged.
    c->setSelection(40, 25);
    convertTagCase(f.program().tagStyle(), f.program().tagColorTable, c, false);
    EXPECT_EQ(c->textAll(), lowerCase ? lower : upper);
    EXPECT_EQ(c->selStartOffset(), 40);
    EXPECT_EQ(c->selEndOffset(), 25);
    EXPECT_TRUE(w->modified());
    EXPECT_TRUE(allBlack());
    // One undo step takes the whole conversion back.
    editCommand(f.program(), w, EditCommandKind::Undo);
    EXPECT_EQ(c->textAll(), Page);
  }
}

TEST_F(ColoredTags, ConvertTagCaseOfTheExampleAndOfAConvertedPage) {
  f.program().options.lowerCaseFlag = true;
  load(QStringLiteral("<B>Text</B>"));
  convertTagCase(f.program().tagStyle(), f.program().tagColorTable, c, false);
  EXPECT_EQ(c->textAll(), "<b>Text</b>");
  // Converting again changes nothing, so the document stays unmodified.
  w->setModified(false);
  // The second pass finds nothing to change, so modified must stay false.
  convertTagCase(f.program().tagStyle(), f.program().tagColorTable, c, false);
  EXPECT_FALSE(w->modified());
  EXPECT_EQ(c->textAll(), "<b>Text</b>");
}

TEST_F(ColoredTags, ConvertTagCaseKeepsTopAndRecoloursWhenColoured) {
  QString text;
  for (int i = 0; i < 3000; ++i) text += QStringLiteral("<TD CLASS=x>Cell %1 TEXT</TD>\r\n").arg(i);
  load(text);
  switchColors(true);
  c->setCaretOffset(c->offsetOf(1210, 5));
  c->setTopY(1200);
  const int top = c->topY();
  f.program().options.lowerCaseFlag = true;
  convertTagCase(f.program().tagStyle(), f.program().tagColorTable, c, w->coloredTags());
  EXPECT_EQ(c->lineText(1210), "<td class=x>Cell 1209 TEXT</td>");
  EXPECT_EQ(c->topY(), top);
  EXPECT_EQ(c->caretOffset(), c->offsetOf(1210, 5));
  EXPECT_EQ(colorClasses(0, c->textLength()), expectedClasses(0, c->textLength()));
}

TEST_F(ColoredTags, NewOpenedAndImportedDocumentsAreColouredWhenThatIsTheDefault) {
  // The default is on before any window opens, so opening, creating and importing must each colour
  // the new document.
  f.program().options.useColoredTags = true;
  const QString path = f.home().writeFile("page.htm", Page.toUtf8());
  const QString textPath = f.home().writeFile("notes.txt", QByteArray("<b>one</b>\r\ntwo\r\n"));
  EditWindow* opened = openDocument(f.program(), &f.window(), path);
  EditWindow* created = newDocument(f.program(), &f.window());
  EditWindow* imported = importTextFile(f.program(), &f.window(), textPath);
  for (EditWindow* doc : {opened, created, imported}) {
    ASSERT_NE(doc, nullptr);
    SCOPED_TRACE(doc->caption().toStdString());
    // Reassigned so that the helpers, which read c, check this document.
    w = doc;
    c = doc->editControl();
    EXPECT_TRUE(doc->coloredTags());
    EXPECT_EQ(colorClasses(0, c->textLength()), expectedClasses(0, c->textLength()));
  }
  EXPECT_FALSE(opened->modified());
  EXPECT_FALSE(created->modified());
}

}  // namespace

/*
 * Tests the text filters through applyFilter, plus the helpers LineReader and isUnixText. Each
 * case runs a filter by name on a TestProgram, then compares the output, the FilterEnd written
 * back and the message boxes the prompter collected. RecordingProgress records activities,
 * percents and event turns, and can set the interrupt flag or throw at a chosen turn. Padding of
 * chosen lengths puts pairs and tags at slice or piece edges, and repeated rows make runs long
 * enough for several event turns. Failures print through visible so control characters can be
 * read.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <stdexcept>

#include "filters/recording_progress.h"
#include "filters/text_filters.h"
#include "settings/program.h"
#include "support/test_home.h"

using namespace vt;

namespace {

// Decodes the literal as UTF-8, so cases such as "Café" or "😀" reach the filters as those
// characters rather than as separate Latin-1 bytes.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Shows control characters so a failing comparison can be read.
std::string visible(const QString& text) {
  QString v;
  for (QChar c : text) {
    // CR, LF and TAB get names; any other code below 32 prints as its decimal number, so 0x1a
    // shows as "<26>".
    if (c == u'\r') v += QStringLiteral("<CR>");
    else if (c == u'\n') v += QStringLiteral("<LF>");
    else if (c == u'\t') v += QStringLiteral("<TAB>");
    else if (c.unicode() < 32) v += QStringLiteral("<%1>").arg(c.unicode());
    else v += c;
  }
  return v.toStdString();
}

// Copies each view to a QString before asking for the next line, so no line depends on a view
// still pointing into the reader's text.
QStringList lines(const QString& text) {
  QStringList lines;
  LineReader reader(text);
  QStringView line;
  while (reader.next(&line)) lines << line.toString();
  return lines;
}

// The reader always yields one more line than the text has breaks, so "" gives one empty line and
// "a\r\n" gives "a" then "". A lone LF is not a break: "\n\n" is one line holding both. In
// "a\r\r\nb" the lone CR ends "a" and the CR LF ends an empty line.
TEST(LineReader, LinesEndAtCrLfOrLoneCrAndTheTextIsFollowedByCrLf) {
  struct Case {
    const char* text;
    QStringList lines;
  } cases[] = {
      {"", {""}},
      {"a", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\r\n", {"a", ""}},
      {"a\rb", {"a", "b"}},
      {"\r", {"", ""}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"\r\n\r\n", {"", "", ""}},
      {"\n\n", {"\n\n"}},
      {"a\nb\r\nc", {"a\nb", "c"}},
  };
  for (const Case& c : cases) EXPECT_EQ(lines(U(c.text)), c.lines) << visible(U(c.text));
}

// A single LF without a CR just before it is enough: "\r\n\n" is Unix text from its second LF.
// Texts with no LF at all, such as "" or "\r", are not.
TEST(IsUnixText, SomeLfWithoutCrBeforeIt) {
  struct Case {
    const char* text;
    bool unix;
  } cases[] = {
      {"", false},         {"abc", false},    {"a\r\nb\r\n", false}, {"\r", false},
      {"\n", true},        {"a\nb", true},    {"a\r\nb\n", true},     {"\r\n\n", true},
      {"a\r\r\n", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isUnixText(U(c.text)), c.unix) << visible(U(c.text));
}

// A long text is converted in slices: a CR LF pair or a lone LF at any place
// near a slice's end comes out as in a short text.
TEST(ApplyFilter, UnixToDosAcrossItsSlices) {
  test::TestProgram tp;
  // These lengths put the line end just before, at and just after 1024 and 65536 characters.
  for (const qsizetype at : {1022, 1023, 1024, 1025, 65535, 65536}) {
    for (const char* end : {"\r\n", "\n", "\r\r\n\n"}) {
      const QString text = QString(at, QLatin1Char('x')) + QLatin1String(end) + QStringLiteral("y\nz");
      QString expected = text;
      // The expected text first turns every CR LF into LF, then every LF into CR LF. So existing
      // pairs are not doubled and a lone CR stays: "\r\r\n\n" becomes "\r\r\n\r\n".
      expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
      EXPECT_EQ(applyFilter(tp.program(), QStringLiteral("UNIXToDOS"), text), expected)
          << at << " " << visible(QString::fromLatin1(end));
    }
  }
}

// The filters through applyFilter, with the names as the menus pass them.
TEST(ApplyFilter, ResultsOfEachFilter) {
  // The cases show several rules. DOSToUNIX, stripHTML, ReformatParagraphs and RemoveExtraNewlines
  // add a closing line end even to empty input, while UNIXToDOS and REMOVEEXTRASPACES do not. In
  // stripHTML, "&#65;" and "&#127;" vanish while "&#128;" gives U+0080, and an "&" with no ";"
  // after it stays. An output of only tags or removed entities is empty. An unknown or empty
  // filter name gives "" but still ends Done.
  struct Case {
    const char* name;
    const char* input;
    const char* expected;
  } cases[] = {
      {"DOSToUNIX", "a\r\nb", "a\nb\n"},
      {"DOSToUNIX", "a\r\nb\r\n", "a\nb\n\n"},
      {"DOSToUNIX", "a\rb\nc", "a\nb\nc\n"},
      {"DOSToUNIX", "", "\n"},
      {"DOSToUNIX", "\r\r", "\n\n\n"},

      {"UNIXToDOS", "\n\n", "\r\n\r\n"},
      {"UNIXToDOS", "a\r\nb\r\n", "a\r\nb\r\n"},
      {"UNIXToDOS", "a\nb\r\nc\n", "a\r\nb\r\nc\r\n"},
      {"UNIXToDOS", "", ""},
      {"UNIXToDOS", "\r", "\r"},
      {"UNIXToDOS", "\r\r\n\n", "\r\r\n\r\n"},

      {"stripHTML", "a &lt;b&gt; &amp; c", "a <b>  c\r\n"},
      {"stripHTML", "<P>Hello <B>world</B></P>", "Hello world\r\n"},
      {"stripHTML", "<B>", ""},
      {"stripHTML", "x > y", "x > y\r\n"},
      {"stripHTML", "a<b\r\nc>d", "ad\r\n"},
      {"stripHTML", "abc <unterminated", "abc \r\n"},
      {"stripHTML", "Caf&#233; cr&EGRAVE;me", "Café crme\r\n"},
      {"stripHTML", "&QUOT;x&quot; &Nbsp;y", "\"x\"  y\r\n"},
      {"stripHTML", "x&#999999;y", "xy\r\n"},
      {"stripHTML", "x&#65;y&#127;z&#128;", "xyz\u0080\r\n"},
      {"stripHTML", "x&#xE9;y", "xy\r\n"},
      {"stripHTML", "A&;B", "AB\r\n"},
      {"stripHTML", "abc&", "abc&\r\n"},
      {"stripHTML", "&gt", "&gt\r\n"},
      {"stripHTML", "a & b && c", "a & b && c\r\n"},
      {"stripHTML", "&&lt;x", "&<x\r\n"},
      {"stripHTML", "AT&T is here", "AT&T is here\r\n"},
      {"stripHTML", "x&#65;", "x\r\n"},
      {"stripHTML", "&#65;", ""},
      {"stripHTML", "a\r\n<BR>\r\n\r\n<BR>\r\nb", "a\r\n\r\nb\r\n"},

      {"ReformatParagraphs", "one\r\ntwo\r\n\r\n\r\nthree", "one two \r\n\r\nthree \r\n"},
      {"ReformatParagraphs", "one  \r\ntwo   three", "one two three \r\n"},
      {"ReformatParagraphs", "one\r\n", "one \r\n\r\n"},
      {"ReformatParagraphs", "\r\n  \r\none", "one \r\n"},
      {"ReformatParagraphs", "", "\r\n"},

      {"REMOVEALLNEWLINES", "a\r\nb\rc", "a b c "},
      {"REMOVEALLNEWLINES", "", " "},

      {"RemoveExtraNewlines", "a\r\n\r\n\r\nb", "a\r\n\r\nb\r\n"},
      {"RemoveExtraNewlines", "a\r\n  \r\n\r\nb", "a\r\n  \r\nb\r\n"},
      {"RemoveExtraNewlines", "\r\n\r\nb", "\r\nb\r\n"},
      {"RemoveExtraNewlines", "a\r\n", "a\r\n\r\n"},
      {"RemoveExtraNewlines", "", "\r\n"},

      {"REMOVEEXTRASPACES", "  a   b  c ", "a b c"},
      {"REMOVEEXTRASPACES", "a  \r\n  b", "a \r\n b"},
      {"REMOVEEXTRASPACES", "  x  ", "x"},
      {"REMOVEEXTRASPACES", "", ""},
      {"REMOVEEXTRASPACES", "\t\t", "\t\t"},

      {"ConvertToIso", "é", "&#233;"},
      {"ConvertToIso", "  Café crème  ", "Caf&#233; cr&#232;me"},
      {"ConvertToIso", "5 €", "5 &#8364;"},
      {"ConvertToIso", "😀!", "&#128512;!"},
      {"ConvertToIso", "plain", "plain"},

      {"ExtractLinks", "  <a href=\"x.html\">Home</a> <A HREF=y.html>Y</A>  ",
       "x.html,Home\r\ny.html,Y\r\n"},
      {"ExtractLinks", "no links here", ""},

      {"REMOVECONTROLCHARACTERS", "a\tb\nc\r\nd\re", "abc\r\nde"},
      {"REMOVECONTROLCHARACTERS", "\r\r\n\n\r", "\r\n"},
      {"REMOVECONTROLCHARACTERS", "\x01\x1f \x7f", " \x7f"},
      {"REMOVECONTROLCHARACTERS", "", ""},

      {"striphtml", "<i>case</i>", "case\r\n"},
      {"NoSuchFilter", "text", ""},
      {"", "text", ""},
  };
  test::TestProgram t;
  for (const Case& c : cases) {
    const QString input = U(c.input);
    // Starting from Failed proves that applyFilter itself wrote Done rather than leaving the
    // variable untouched.
    FilterEnd end = FilterEnd::Failed;
    test::RecordingProgress progress;
    const QString result = applyFilter(t.program(), U(c.name), input, progress, &end);
    EXPECT_EQ(visible(result), visible(U(c.expected))) << c.name << " of " << visible(input);
    EXPECT_EQ(end, FilterEnd::Done) << c.name;
  }
  // None of the cases raises a box, not even the unknown or empty names.
  EXPECT_EQ(t.prompter().count(), 0);
}

// Filters walk long texts in pieces; a pair or a tag across the end of a piece
// comes out as it would anywhere else.
TEST(ApplyFilter, PieceBoundariesChangeNothing) {
  struct Case {
    const char* name;
    const char* snippet;
    const char* expected;
  } cases[] = {
      {"REMOVECONTROLCHARACTERS", "\r\ny\tz", "\r\nyz"},
      {"REMOVECONTROLCHARACTERS", "\r\r\n", "\r\n"},
      {"ConvertToIso", "😀é", "&#128512;&#233;"},
      {"REMOVEEXTRASPACES", "    y", " y"},
      {"stripHTML", "<b>bold</b>", "bold\r\n"},
      {"UNIXToDOS", "\n\r\n", "\r\n\r\n"},
  };
  test::TestProgram t;
  // Padding of 1022 to 1024 characters starts each snippet just before, at or after the 1024th
  // position. So a CR LF, a surrogate pair or a tag straddles that point in some run.
  for (int pad : {1022, 1023, 1024}) {
    const QString padding(pad, QLatin1Char('x'));
    for (const Case& c : cases) {
      // The padding must come out unchanged, followed by the snippet's own result; for
      // REMOVEEXTRASPACES the four blanks after the x's collapse to one.
      EXPECT_EQ(visible(applyFilter(t.program(), c.name, padding + U(c.snippet))),
                visible(padding + U(c.expected)))
          << c.name << " after " << pad;
    }
  }
}

TEST(ApplyFilter, NulCharactersAreControlCharacters) {
  test::TestProgram t;
  // The NUL is added as a QChar to a QString, so it stays inside the input instead of ending a C
  // string.
  const QString input = QStringLiteral("a") + QChar(0) + QStringLiteral("b\r\n");
  EXPECT_EQ(applyFilter(t.program(), "REMOVECONTROLCHARACTERS", input), "ab\r\n");
}

// Names match regardless of letter case but not with inner spaces. All ten names from filterNames
// must still be known once lowered.
TEST(ApplyFilter, KnownNamesInAnyCase) {
  EXPECT_TRUE(isKnownFilter("stripHTML"));
  EXPECT_TRUE(isKnownFilter("removecontrolcharacters"));
  EXPECT_FALSE(isKnownFilter("strip HTML"));
  EXPECT_FALSE(isKnownFilter(""));
  EXPECT_EQ(filterNames().size(), 10);
  for (const QString& name : filterNames()) EXPECT_TRUE(isKnownFilter(name.toLower())) << name.toStdString();
}

// Each filter sets its activity label, reports only changed whole percentages
// (rising for the one-pass filters) and ends with 100.
TEST(ApplyFilter, ActivitiesAndPercentages) {
  struct Case {
    const char* name;
    QStringList activities;
  } cases[] = {
      {"DOSToUNIX", {"Converting DOS text to UNIX text"}},
      {"UNIXToDOS", {"Converting UNIX text to DOS text"}},
      {"stripHTML", {"Stripping HTML", "Converting Symbols", "Removing extra newlines"}},
      {"ReformatParagraphs", {"Reformatting paragraphs", "Removing extra spaces"}},
      {"RemoveExtraNewlines", {"Removing extra newlines"}},
      {"ConvertToIso", {"Converting extended ISO characters to HTML"}},
      {"ExtractLinks", {"Extracting links"}},
      {"REMOVECONTROLCHARACTERS", {"Removing spurious characters"}},
  };
  // Each row holds a link, an entity, a tab and mixed line ends, so every filter has work. 3000
  // rows give a text of roughly 150000 characters.
  QString text;
  for (int i = 0; i < 3000; ++i)
    text += QStringLiteral("<a href=\"p%1.html\">Caf&eacute; \t%1</a> line\n\r\n\r\n").arg(i);
  test::TestProgram t;
  for (const Case& c : cases) {
    test::RecordingProgress progress;
    applyFilter(t.program(), c.name, text, progress);
    EXPECT_EQ(progress.activities, c.activities) << c.name;
    ASSERT_FALSE(progress.percents.isEmpty()) << c.name;
    EXPECT_EQ(progress.percents.last(), 100) << c.name;
    // Two equal values in a row would mean a percentage was reported without changing.
    for (int i = 1; i < progress.percents.size(); ++i)
      EXPECT_NE(progress.percents[i], progress.percents[i - 1]) << c.name;
    for (int p : progress.percents) EXPECT_TRUE(p >= 0 && p <= 100) << c.name;
    // Filters with several activities, and ExtractLinks, are exempt from the rising order and the
    // count of more than ten values.
    if (c.activities.size() == 1 && QLatin1String(c.name) != QLatin1String("ExtractLinks")) {
      EXPECT_TRUE(std::is_sorted(progress.percents.begin(), progress.percents.end())) << c.name;
      EXPECT_GT(progress.percents.size(), 10) << c.name;
    }
    // Events run now and then, not for every character.
    EXPECT_GE(progress.eventTurns, 1) << c.name;
    // Dividing the size by 1000 allows fewer than one event turn per thousand characters.
    EXPECT_LT(progress.eventTurns, text.size() / 1000) << c.name;
  }
}

// Esc at the first event turn: one box, the progress closed, and the text built
// so far, which is the start of what the whole run gives.
TEST(ApplyFilter, InterruptEndsWithTheTextBuiltSoFar) {
  QString text;
  for (int i = 0; i < 4000; ++i)
    text += QStringLiteral("  <b>Row</b>   %1 &amp;  caf\u00e9\r\n\r\n\r\n\t<a href=\"x%1\">X</a>\n").arg(i);
  for (const QString& name : filterNames()) {
    test::TestProgram t;
    // The uninterrupted result is the reference that the partial text must be a start of.
    const QString whole = applyFilter(t.program(), name, text);
    // STRIPHTML is stopped in its first step, so its text is the start of that step's.
    QString stepWhole = whole;
    if (name == "STRIPHTML") {
      NullFilterProgress silent;
      // A FilterRun with silent progress lets removeTags run alone, outside applyFilter, to give
      // the first step's full output.
      FilterRun run(t.program(), silent);
      stepWhole = removeTags(run, text);
    }

    test::RecordingProgress progress;
    // The callback sets the flag at the first turn, and the flag set just before the call must be
    // cleared when the filter starts. So exactly one turn proves the filter stops at the first
    // check after that turn.
    progress.onEvents = [&](int) { t->interruptFlag = true; };
    t->interruptFlag = true;  // a stale Esc is forgotten when the filter starts
    FilterEnd end = FilterEnd::Done;
    const QString partial = applyFilter(t.program(), name, text, progress, &end);
    EXPECT_EQ(end, FilterEnd::Interrupted) << name.toStdString();
    EXPECT_EQ(progress.eventTurns, 1) << name.toStdString();
    EXPECT_EQ(progress.closed, 1) << name.toStdString();
    ASSERT_EQ(t.prompter().count(), 1) << name.toStdString();
    const auto& box = t.prompter().last();
    EXPECT_EQ(box.text,
              "Operation has been interrupted by the user. The result is not predictable and may "
              "be in error.");
    EXPECT_EQ(box.title, "Veltrane Pro");
    EXPECT_EQ(box.buttons, MsgButtons::OK);
    EXPECT_FALSE(partial.isEmpty()) << name.toStdString();
    EXPECT_LT(partial.size(), whole.size()) << name.toStdString();
    // The paragraphs are interrupted before their blanks are collapsed.
    if (name != "REFORMATPARAGRAPHS") {
      EXPECT_TRUE(stepWhole.startsWith(partial)) << name.toStdString();
    }
  }
}

// An error inside a filter is shown once; the filter then gives what it had
// built or its input unchanged, as its rule says.
TEST(ApplyFilter, ErrorsGiveWhatWasBuiltOrTheInput) {
  // keepsInput marks filters that return their input unchanged after an error; the others return
  // the shorter text built before it.
  struct Case {
    const char* name;
    bool keepsInput;
  } cases[] = {
      {"DOSToUNIX", false},          {"UNIXToDOS", false},
      {"stripHTML", false},          {"ConvertToIso", false},
      {"ExtractLinks", false},       {"ReformatParagraphs", true},
      {"REMOVEALLNEWLINES", true},   {"RemoveExtraNewlines", true},
      {"REMOVEEXTRASPACES", true},   {"REMOVECONTROLCHARACTERS", true},
  };
  QString text;
  for (int i = 0; i < 4000; ++i)
    text += QStringLiteral("<a href=\"x%1\">X</a>  caf\u00e9 &lt;\t\n\r\n").arg(i);
  for (const Case& c : cases) {
    test::TestProgram t;
    const QString whole = applyFilter(t.program(), c.name, text);
    test::RecordingProgress progress;
    // Throwing at the second turn, not the first, leaves some output built, which the non-empty
    // check below relies on.
    progress.onEvents = [](int turn) {
      if (turn == 2) throw std::runtime_error("the disk is on fire");
    };
    FilterEnd end = FilterEnd::Done;
    const QString result = applyFilter(t.program(), c.name, text, progress, &end);
    // applyFilter catches the exception itself: the end is Failed and one critical box shows
    // "Error: " followed by the exception's message.
    EXPECT_EQ(end, FilterEnd::Failed) << c.name;
    ASSERT_EQ(t.prompter().count(), 1) << c.name;
    EXPECT_EQ(t.prompter().last().text, "Error: the disk is on fire");
    EXPECT_EQ(t.prompter().last().icon, MsgIcon::Critical);
    if (c.keepsInput) {
      EXPECT_EQ(result, text) << c.name;
    } else {
      EXPECT_FALSE(result.isEmpty()) << c.name;
      EXPECT_LT(result.size(), whole.size()) << c.name;
      // stripHTML is exempt because an error inside an earlier step leaves that step's partial
      // text, not a start of the final result.
      if (QLatin1String(c.name) != QLatin1String("stripHTML")) {
        EXPECT_TRUE(whole.startsWith(result)) << c.name;
      }
    }
  }
}

// Inputs that once made text filters hang or crash end with a sound text.
TEST(ApplyFilter, BadInputsEndSoundly) {
  // A single line of 1048576 characters with no break in it.
  const QString longLine(1 << 20, QLatin1Char('x'));
  const QStringList inputs = {
      QString(),
      QString(4000, QLatin1Char('\r')),
      QString(4000, QLatin1Char('\n')),
      longLine,
      longLine + QStringLiteral("&"),
      QStringLiteral("&"),
      QStringLiteral("&#999999;"),
      QStringLiteral("&#99999999999999999999999;"),
      QStringLiteral("&;"),
      QStringLiteral("text <a href=\"x.html"),
      QStringLiteral("<a href=\"x.html\">never closed"),
      QStringLiteral("<"),
      QStringLiteral("<a href"),
      QString(QChar(0xD800)),
  };
  test::TestProgram t;
  for (const QString& name : filterNames()) {
    for (const QString& input : inputs) {
      FilterEnd end = FilterEnd::Failed;
      NullFilterProgress progress;
      const QString result = applyFilter(t.program(), name, input, progress, &end);
      EXPECT_EQ(end, FilterEnd::Done) << name.toStdString();
      // No input may grow past twice its size plus 8 characters, so an empty input may give at
      // most 8.
      EXPECT_LE(result.size(), 2 * input.size() + 8) << name.toStdString();
    }
  }
  EXPECT_EQ(t.prompter().count(), 0);
  // A few of them in detail.
  EXPECT_EQ(applyFilter(t.program(), "DOSToUNIX", longLine), longLine + "\n");
  EXPECT_EQ(applyFilter(t.program(), "stripHTML", longLine + "&"), longLine + "&\r\n");
  EXPECT_EQ(applyFilter(t.program(), "UNIXToDOS", QString(4000, QLatin1Char('\n'))),
            QString(4000, QLatin1Char('\n')).replace("\n", "\r\n"));
  // Each of the 4000 lone CRs ends a line, and all those empty lines collapse into a single CR LF.
  EXPECT_EQ(applyFilter(t.program(), "RemoveExtraNewlines", QString(4000, QLatin1Char('\r'))),
            "\r\n");
  EXPECT_EQ(applyFilter(t.program(), "stripHTML", "&#999999;"), "");
  EXPECT_EQ(applyFilter(t.program(), "stripHTML", "&;"), "&;\r\n");
  // A link that never reaches "</A>" is not listed, so the output holds nothing.
  EXPECT_EQ(applyFilter(t.program(), "ExtractLinks", "<a href=\"x.html\">never closed"), "");
}

}  // namespace

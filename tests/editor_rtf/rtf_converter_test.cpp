/*
 * Tests rtfToHtml, which turns RTF bytes into HTML text and returns a count of problems, and
 * rtfHtm, which does the same from one file to another. Conversion rows give an input, the
 * expected HTML, the expected count and the tag case, and expectConversions checks each row.
 * Well-formed input must report zero problems, while broken input still yields whatever text could
 * be read. Random input checks that the count is never negative and does not depend on whether
 * HTML is requested. The file tests work in a TestHome directory and also check the written bytes.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>

#include "editor/rtf/rtf_converter.h"
#include "support/test_home.h"

using namespace vt;

namespace {

// lowerCase asks for lower-case tag names such as <b> and <p>; problems is the count rtfToHtml is
// expected to return.
struct Conversion {
  const char* name;
  QByteArray rtf;
  QString html;
  int problems;
  bool lowerCase = false;
};

// The row's name is added to each failure message so a broken row can be found in the table.
void expectConversions(const std::vector<Conversion>& table) {
  for (const Conversion& c : table) {
    QString html;
    const int problems = rtfToHtml(c.rtf, c.lowerCase, &html);
    EXPECT_EQ(html, c.html) << c.name;
    EXPECT_EQ(problems, c.problems) << c.name;
  }
}

// Some examples: \b0 while italic is open closes <I> inside </B> and reopens it afterwards. \fs24
// and \fs22 produce no FONT tag. A paragraph end closes open formatting and reopens it on the next
// line. The second and later blanks in a run become &nbsp;.
TEST(RtfConverter, WellFormedInput) {
  expectConversions({
      {"paragraph", R"({\rtf1\ansi Hello world\par})", "Hello world<P>\r\n", 0},
      {"a last paragraph without \\par", R"({\rtf1 text})", "text", 0},
      {"bold, italic and underline nest",
       R"({\rtf1 a \b bold \i both\b0  italic\i0  \ul u\ulnone  x\par})",
       "a <B>bold <I>both</I></B><I> italic</I> <U>u</U> x<P>\r\n", 0},
      {"lower case tags", R"({\rtf1 \b B\b0\par})", "<b>B</b><p>\r\n", 0, true},
      {"a group restores the formatting", R"({\rtf1 a{\b\ul b}c\par})", "a<B><U>b</U></B>c<P>\r\n",
       0},
      {"plain ends every format", R"({\rtf1\b\i x\plain y\par})", "<B><I>x</I></B>y<P>\r\n", 0},
      {"font sizes", R"({\rtf1\fs48 big\fs24 normal\fs16 small\fs22  eleven\par})",
       "<FONT SIZE=\"6\">big</FONT>normal<FONT SIZE=\"1\">small</FONT> eleven<P>\r\n", 0},
      {"font size outside bold", R"({\rtf1\b\fs32 x\par})",
       "<FONT SIZE=\"5\"><B>x</B></FONT><P>\r\n", 0},
      {"font size in lower case", R"({\rtf1\fs20 x\par})", "<font size=\"2\">x</font><p>\r\n", 0,
       true},
      {"formatting is closed at each paragraph end", R"({\rtf1\b one\par two\par})",
       "<B>one</B><P>\r\n<B>two</B><P>\r\n", 0},
      {"lines and empty paragraphs", R"({\rtf1 one\line two\par\par three\par})",
       "one<BR>\r\ntwo<P>\r\n<BR>\r\nthree<P>\r\n", 0},
      {"backslash and line end is a paragraph", "{\\rtf1 a\\\r\nb}", "a<P>\r\nb", 0},
      {"escaped characters", R"({\rtf1 a\\b\{c\}d\~e\tab f\emdash g\endash\bullet\-h\_i\par})",
       "a\\b{c}d&nbsp;e\tf\u2014g\u2013\u2022h-i<P>\r\n", 0},
      {"quotes", R"({\rtf1\lquote a\rquote  \ldblquote b\rdblquote\par})",
       "\u2018a\u2019 \u201Cb\u201D<P>\r\n", 0},
      {"HTML characters become entities", R"({\rtf1 <a & b>\par})",
       "&lt;a &amp; b&gt;<P>\r\n", 0},
      {"blanks after a blank", R"({\rtf1 a  b   c\par})", "a &nbsp;b &nbsp;&nbsp;c<P>\r\n", 0},
      {"Windows-1252 by default", R"({\rtf1\ansi caf\'e9 \'80\par})", "caf\u00e9 \u20ac<P>\r\n", 0},
      {"the document code page", R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8\par})",
       "\u041f\u0440\u0438<P>\r\n", 0},
      {"the code page of the font's character set",
       R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\fcharset204 Times;}}\f1\'cf\f0\'e9\par})",
       "\u041f\u00e9<P>\r\n", 0},
      {"double-byte code page", R"({\rtf1\ansi\ansicpg932 \'82\'a0\par})", "\u3042<P>\r\n", 0},
      {"unicode characters skip their fallback",
       R"({\rtf1 A\u233?B\uc2\u8364XYC\uc0\u8212 D\uc1\u8220\'93\u-3999 x\par})",
       "A\u00e9B\u20acC\u2014D\u201C\uF061<P>\r\n", 0},
      {"the fallback count belongs to the group", R"({\rtf1{\uc2 a}\u233xy\par})",
       "a\u00e9y<P>\r\n", 0},
      {"tables, headers, pictures and optional destinations are skipped",
       R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red255\green0\blue0;}{\stylesheet{\s0 Normal;}})"
       R"({\info{\title T}{\author A}}{\*\generator X;}{\pict\wmetafile8 0102}{\header H})"
       R"({\footer F}{\*\unknowndest Z}Body\par})",
       "Body<P>\r\n", 0},
      {"a field shows its result", R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}\par})",
       "link<P>\r\n", 0},
      {"hidden text", R"({\rtf1 a{\v hidden}b\par})", "ab<P>\r\n", 0},
      {"binary data is stepped over", R"({\rtf1 a{\*\blob\bin3 {}x}b\par})", "ab<P>\r\n", 0},
      {"cells", R"({\rtf1\trowd\cellx100\cellx200 a\cell b\cell\row})", "a\tb\t<P>\r\n", 0},
      {"WordPad document",
       "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 "
       "Calibri;}}\r\n{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n\\pard\\sa200\\sl276"
       "\\slmult1\\f0\\fs22\\lang9 Hello \\b World\\b0\\par\r\n}\r\n",
       "Hello <B>World</B><P>\r\n", 0},
      {"word processor document",
       "{\\rtf1\\ansi\\deff4\\adeflang1025{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}"
       "}{\\colortbl;\\red0\\green0\\blue0;}\\deftab709\\hyphauto1\\viewscale100\\formshade"
       "\\paperh15840\\paperw12240\\margl1134\\margr1134\\margt1134\\margb1134\\sectd\\sbknone"
       "\\sectunlocked1\\pgndec\\pgwsxn12240\\pghsxn15840\\ftnbj\\ftnstart1\\ftnrstcont\\ftnnar"
       "\\aenddoc\\aftnrstcont\\aftnstart1\\aftnnrlc\\htmautsp{\\*\\ftnsep\\chftnsep}\\pgndec"
       "\\pard\\plain \\s0\\hich\\af7\\langfe2052\\dbch\\af8\\afs24\\alang1081\\loch\\f3\\hich"
       "\\af3\\fs24\\lang1033{\\rtlch \\ltrch\\loch First}\\par \\pard\\plain \\rtlch\\fcs1 "
       "\\af31507 \\ltrch\\fcs0 \\insrsid1 \\ql \\li0\\ri0\\widctlpar\\wrapdefault\\aspalpha"
       "\\aspnum\\faauto\\adjustright\\rin0\\lin0\\itap0 {\\i Second}\\par}",
       "First<P>\r\n<I>Second</I><P>\r\n", 0},
  });
}

// Unknown control words count once per name, so \foo twice, \bar and \# give 3. Escapes and
// backslashes cut off at the end also count the missing closing brace, which makes 2. An oversized
// \fs is clamped to SIZE 7.
TEST(RtfConverter, MalformedInputConvertsWhatItCanAndCountsProblems) {
  QByteArray deep = "{\\rtf1 ";
  // 20000 nested groups around one character; the conversion must still produce "x" and report a
  // single problem.
  deep += QByteArray(20000, '{') + "x" + QByteArray(20000, '}') + "}";
  expectConversions({
      {"missing closing brace", R"({\rtf1 abc)", "abc", 1},
      {"extra closing brace", R"({\rtf1 a}})", "a", 1},
      {"unknown control words, each counted once", R"({\rtf1 a\foo b\foo c\bar d\# e\par})",
       "abcd e<P>\r\n", 3},
      {"truncated escape", R"({\rtf1 a\'e)", "a", 2},
      {"broken escape", R"({\rtf1 a\'zz b\par})", "azz b<P>\r\n", 1},
      {"backslash at the end", "{\\rtf1 a\\", "a", 2},
      {"not RTF at all", "Hello <world>\r\nline 2", "Hello &lt;world&gt;<BR>\r\nline 2", 1},
      {"empty input", "", "", 1},
      {"a group that is not RTF", R"({\foo a})", "a", 2},
      {"binary data past the end", R"({\rtf1 x\bin100 ab})", "x", 2},
      {"text after the document", R"({\rtf1 a}b)", "ab", 1},
      {"unknown code page", R"({\rtf1\ansi\ansicpg99999 \'e9})", "\u00e9", 1},
      {"number beyond the limit", R"({\rtf1\fs123456789012 a})", "<FONT SIZE=\"7\">a</FONT>", 1},
      {"word beyond the limit", "{\\rtf1\\" + QByteArray(40, 'q') + " a}", "a", 2},
      {"groups nested too deep", deep, "x", 1},
  });
}

// The fixed seed 7 makes every run use the same inputs, so a failure can be repeated.
TEST(RtfConverter, RandomBytesNeverStopTheConversion) {
  QRandomGenerator random(7);
  for (int round = 0; round < 200; ++round) {
    QByteArray rtf = "{\\rtf1 ";
    // The length ranges from 0 to 1999 bytes after the RTF header.
    const int length = random.bounded(2000);
    for (int k = 0; k < length; ++k) {
      // Mostly RTF's own characters, so control words and groups are hit often.
      static const char alphabet[] = "{}\\'*ubifsparlineuc0123456789- abc";
      // About one byte in four is any value from 0 to 255. The rest come from the alphabet, whose
      // terminating NUL is excluded by sizeof - 1.
      rtf += random.bounded(4) == 0 ? char(random.bounded(256))
                                    : alphabet[random.bounded(int(sizeof(alphabet) - 1))];
    }
    QString html;
    EXPECT_GE(rtfToHtml(rtf, false, &html), 0);
    // Passing nullptr skips the HTML output, but the problem count must match the run that fills
    // html.
    EXPECT_EQ(rtfToHtml(rtf, false, nullptr), rtfToHtml(rtf, false, &html));
  }
}

TEST(RtfConverter, FileConversionWritesUtf8WithCrLf) {
  test::TestHome home;
  const QString in = home.writeFile("letter.rtf", R"({\rtf1\ansi caf\'e9\par\b x\b0\line y})");
  const QString out = home.path("out.html");
  // The third argument 1 yields lower-case tags and 0 yields upper case. é is written as the UTF-8
  // bytes C3 A9 with CR LF after each break, and 0 means no problems.
  EXPECT_EQ(rtfHtm(in, out, 1, 0, 0, QString()), 0);
  EXPECT_EQ(home.readFile("out.html"), QByteArray("caf\xc3\xa9<p>\r\n<b>x</b><br>\r\ny"));

  EXPECT_EQ(rtfHtm(in, out, 0, 0, 0, QString()), 0);
  EXPECT_EQ(home.readFile("out.html"), QByteArray("caf\xc3\xa9<P>\r\n<B>x</B><BR>\r\ny"));
}

TEST(RtfConverter, FileProblems) {
  test::TestHome home;
  const QString out = home.path("out.html");

  // A missing input is a problem; the output is still written, empty.
  home.writeFile("out.html", "old");
  // A missing input file counts as one problem, and the old "old" content of the output is
  // replaced by an empty file.
  EXPECT_EQ(rtfHtm(home.path("missing.rtf"), out, 0, 0, 0, QString()), 1);
  EXPECT_TRUE(QFile::exists(out));
  EXPECT_EQ(home.readFile("out.html"), QByteArray());
  EXPECT_EQ(rtfHtm(QString(), out, 0, 0, 0, QString()), 1);

  // An output that cannot be written.
  const QString in = home.writeFile("a.rtf", R"({\rtf1 a})");
  EXPECT_EQ(rtfHtm(in, home.path("no/such/dir/out.html"), 0, 0, 0, QString()), 1);

  // Problems of the file and of its content add up.
  const QString broken = home.writeFile("b.rtf", R"({\rtf1 a\foo b)");
  // The content has an unknown \foo and a missing closing brace, which makes 2 problems. Together
  // with the unwritable output this gives 3, and with a writable output it gives 2 and "ab".
  EXPECT_EQ(rtfHtm(broken, home.path("no/such/dir/out.html"), 0, 0, 0, QString()), 3);
  EXPECT_EQ(rtfHtm(broken, out, 0, 0, 0, QString()), 2);
  EXPECT_EQ(home.readFile("out.html"), QByteArray("ab"));
}

}  // namespace

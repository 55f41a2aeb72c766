/*
 * Runs runFilterCommandLine against in-memory input, output and error buffers and checks its exit
 * code, output bytes and error text. In these cases an empty result marks arguments the function
 * does not handle, 0 marks success, 2 marks a wrong command line with nothing written to output,
 * and 1 marks input that cannot be read. Tests cover filtering a file or standard input, keeping
 * final line ends and byte-order marks, large outputs, link extraction and the usage text.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QStringList>

#include "filters/filter_cli.h"
#include "support/test_home.h"

using namespace vt;

namespace {

// code stays empty when the command line is not one of the filter commands.
struct Outcome {
  std::optional<int> code;
  QByteArray out;
  QString err;
};

// Opens QBuffers over local byte arrays, runs the command, then copies what was written. Error
// bytes are decoded with the local 8-bit encoding.
Outcome runCommand(const QStringList& args, const QByteArray& input = QByteArray()) {
  QByteArray inBytes = input, outBytes, errBytes;
  QBuffer in(&inBytes), out(&outBytes), err(&errBytes);
  in.open(QIODevice::ReadOnly);
  out.open(QIODevice::WriteOnly);
  err.open(QIODevice::WriteOnly);
  Outcome o;
  o.code = runFilterCommandLine(args, in, out, err);
  o.out = outBytes;
  o.err = QString::fromLocal8Bit(errBytes);
  return o;
}

// None of these starts with a filter command. The last shows that "--filter" later in the list
// does not count.
TEST(FilterCommandLine, OtherArgumentsAreNotOurs) {
  for (const QStringList& args : {QStringList{}, QStringList{"--version"}, QStringList{"page.html"},
                                  QStringList{"--help", "--filter"}}) {
    EXPECT_EQ(runCommand(args).code, std::nullopt) << args.join(' ').toStdString();
  }
  // For the argv overload, argc 2 covers the program name and "--version", and argc 1 only the
  // program name; both must give no result.
  char program[] = "veltrane";
  char version[] = "--version";
  char* argv[] = {program, version, nullptr};
  EXPECT_EQ(runFilterCommandLine(2, argv), std::nullopt);
  EXPECT_EQ(runFilterCommandLine(1, argv), std::nullopt);
}

// The result goes out in the encoding the input came in, nothing added.
TEST(FilterCommandLine, FiltersAFileOrStandardInput) {
  // Gives a directory for the input files written below.
  test::TestHome home;
  struct Case {
    QStringList args;  // "FILE" stands for the input written to a file
    QByteArray input;
    QByteArray output;
  } cases[] = {
      {{"--filter", "stripHTML", "FILE"}, "<p>a &lt;b&gt; &amp; c</p>", "a <b>  c"},
      {{"--filter", "striphtml"}, "<p>caf\xc3\xa9</p>\r\n", "caf\xc3\xa9\r\n"},
      {{"--filter", "stripHTML"}, "<p>caf\xe9 &#233;</p>", "caf\xe9 \xe9"},
      {{"--filter", "UNIXToDOS"}, "a\nb\n", "a\r\nb\r\n"},
      {{"--filter", "DOSToUNIX", "FILE"}, "a\r\nb", "a\nb"},
      {{"--filter", "ConvertToIso"}, "caf\xc3\xa9", "caf&#233;"},
      {{"--filter", "ConvertToIso"}, "caf\xe9", "caf&#233;"},
      {{"--filter", "ExtractLinks", "FILE"}, "<a href=\"x.html\">Home</a>\r\n", "x.html,Home\r\n"},
      {{"--filter", "UNIXToDOS"}, "", ""},
  };
  // Each case is taken by value so the "FILE" placeholder can be replaced in this copy without
  // touching the table.
  for (Case c : cases) {
    const QString file = home.writeFile("input.html", c.input);
    for (QString& arg : c.args)
      if (arg == "FILE") arg = file;
    // Two arguments means no file name, so the input goes to standard input. With a file, standard
    // input stays empty and the output can only come from the file.
    const bool fromStdin = c.args.size() == 2;
    const Outcome o = runCommand(c.args, fromStdin ? c.input : QByteArray());
    EXPECT_EQ(o.code, 0) << c.args.join(' ').toStdString() << o.err.toStdString();
    EXPECT_EQ(o.out, c.output) << c.args.join(' ').toStdString();
    // A successful run writes nothing to the error stream.
    EXPECT_TRUE(o.err.isEmpty()) << o.err.toStdString();
  }
}

// A filter changes only what it converts: a file's final line end, or the lack
// of one, stays as it was, and a line end of its own is converted with the rest.
TEST(FilterCommandLine, AFinalLineEndStaysAsItWas) {
  const struct {
    const char* filter;
    QByteArray input;
    QByteArray output;
  } cases[] = {
      {"DOSToUNIX", "a\r\nb", "a\nb"},
      {"DOSToUNIX", "a\r\nb\r\n", "a\nb\n"},
      {"DOSToUNIX", "a\r\n\r\n", "a\n\n"},
      {"DOSToUNIX", "a\r", "a\n"},
      {"DOSToUNIX", "", ""},
      {"UNIXToDOS", "a\nb", "a\r\nb"},
      {"UNIXToDOS", "a\n\n", "a\r\n\r\n"},
      {"UNIXToDOS", "a\r\n\r\n", "a\r\n\r\n"},
      {"stripHTML", "<p>a</p>", "a"},
      {"stripHTML", "<p>a</p>\r\n", "a\r\n"},
      {"stripHTML", "<p>\r\n", "\r\n"},
      {"stripHTML", "<p>", ""},
      {"RemoveExtraNewlines", "a\r\n\r\n\r\nb", "a\r\n\r\nb"},
      {"RemoveExtraNewlines", "a\r\n\r\n\r\n", "a\r\n\r\n"},
      {"RemoveAllNewlines", "a\r\nb", "a b"},
      {"RemoveAllNewlines", "a\r\nb\r\n", "a b "},
      {"ReformatParagraphs", "one\r\ntwo\r\n", "one two \r\n"},
      {"ConvertToIso", "\xc3\xa9\r\n\r\n", "&#233;\r\n\r\n"},
      {"REMOVECONTROLCHARACTERS", "a\tb\r\n", "ab\r\n"},
      {"REMOVECONTROLCHARACTERS", "a\tb\n", "ab"},
      {"ExtractLinks", "<a href=x>X</a> <a href=y>Y</a>", "x,X\r\ny,Y"},
      {"ExtractLinks", "<a href=x>X</a>\r\n", "x,X\r\n"},
      {"ExtractLinks", "no links\r\n", ""},
  };
  for (const auto& c : cases) {
    // Every case reads standard input, so only the filter name varies.
    const Outcome o = runCommand({"--filter", c.filter}, c.input);
    EXPECT_EQ(o.code, 0) << c.filter << " " << o.err.toStdString();
    EXPECT_EQ(o.out, c.output) << c.filter << " on " << c.input.toHex(' ').constData();
  }
  // Converting to DOS line ends and back gives the file back, with or without
  // a final line end.
  for (const QByteArray& unixText :
       {QByteArray("a\nb"), QByteArray("a\nb\n"), QByteArray("\n\na\n\n")}) {
    // A round trip through both filters must return the original bytes, including leading and
    // trailing empty lines.
    const QByteArray dos = runCommand({"--filter", "UNIXToDOS"}, unixText).out;
    EXPECT_EQ(runCommand({"--filter", "DOSToUNIX"}, dos).out, unixText)
        << unixText.toHex(' ').constData();
  }
}

// Big results are written in pieces; a character beyond U+FFFF across a piece
// boundary stays whole, in either encoding.
TEST(FilterCommandLine, BigResultsComeOutWhole) {
  // The four-byte UTF-8 character starts at byte 65535 and a two-byte one ends the input. Having
  // no LF to convert, UNIXToDOS must return it byte for byte.
  QByteArray utf8 = QByteArray(65535, 'x') + "\xf0\x9f\x98\x80" + QByteArray(70000, 'y') + "\xc3\xa9";
  Outcome o = runCommand({"--filter", "UNIXToDOS"}, utf8);
  EXPECT_EQ(o.code, 0);
  EXPECT_TRUE(o.out == utf8);
  // The same layout with bytes invalid as UTF-8 tests the other encoding; the output must still
  // match exactly.
  const QByteArray latin = QByteArray(65535, 'x') + "\xe9\x80" + QByteArray(70000, 'y');
  o = runCommand({"--filter", "UNIXToDOS"}, latin);
  EXPECT_EQ(o.code, 0);
  EXPECT_TRUE(o.out == latin);
}

// A byte-order mark is part of the file: it comes out as it went in, small or large.
TEST(FilterCommandLine, AByteOrderMarkIsKept) {
  test::TestHome home;
  const QByteArray bom = "\xef\xbb\xbf";
  // Over three million bytes with one LF, so the mark must survive when the input is large.
  const QByteArray large = QByteArray(3 << 20, 'x') + "\n";
  const struct {
    const char* filter;
    QByteArray input;
    QByteArray output;
  } cases[] = {
      {"UNIXToDOS", bom + "a\nb\n", bom + "a\r\nb\r\n"},
      {"UNIXToDOS", bom + large, bom + QByteArray(3 << 20, 'x') + "\r\n"},
      {"DOSToUNIX", bom + "<p>caf\xc3\xa9</p>\r\n", bom + "<p>caf\xc3\xa9</p>\n"},
      {"UNIXToDOS", bom, bom},
  };
  for (const auto& c : cases) {
    const QString file = home.writeFile("bom.html", c.input);
    // Each case runs once from standard input and once from a file argument, with the same
    // expected output.
    for (const Outcome& o : {runCommand({"--filter", c.filter}, c.input),
                             runCommand({"--filter", c.filter, file})}) {
      EXPECT_EQ(o.code, 0) << c.filter << " " << o.err.toStdString();
      EXPECT_TRUE(o.out == c.output) << c.filter << " " << c.input.size() << " bytes in, "
                                     << o.out.size() << " out: " << o.out.left(8).toHex().constData();
    }
  }
}

TEST(FilterCommandLine, WrongCommandLines) {
  test::TestHome home;
  struct Case {
    QStringList args;
    int code;
    const char* errorPart;
  } cases[] = {
      {{"--filter"}, 2, "needs a filter name"},
      {{"--filter", "Sharpen", "x.html"}, 2, "unknown filter \"Sharpen\""},
      {{"--filter", "stripHTML", "a", "b"}, 2, "too many arguments"},
      {{"--filter", "stripHTML", home.path("missing.html")}, 1, "cannot read"},
      {{"--filter", "stripHTML", home.dir()}, 1, "cannot read"},
      {{"--extract-links"}, 2, "needs a file"},
      {{"--extract-links", "a", "b"}, 2, "too many arguments"},
      {{"--extract-links", home.path("missing.html")}, 1, "missing.html: Error: "},
  };
  for (const Case& c : cases) {
    // Every run gets the same standard input, so only the arguments decide the outcome.
    const Outcome o = runCommand(c.args, "<b>input</b>");
    EXPECT_EQ(o.code, c.code) << c.args.join(' ').toStdString();
    EXPECT_TRUE(o.err.contains(QString::fromUtf8(c.errorPart))) << o.err.toStdString();
    // On a wrong command line the output must stay empty.
    if (c.code == 2) {
      EXPECT_TRUE(o.out.isEmpty());
    }
  }
}

TEST(FilterCommandLine, ExtractLinksPrintsOneALineAndTheTotal) {
  test::TestHome home;
  const QString file = home.writeFile(
      "links.html", "<a href=\"caf\xe9.html\">Caf\xe9\r\nbar</a> <A HREF=y.html></A>");
  // Listed before the run so any file the extraction leaves behind shows up below.
  const QStringList before = QDir(home.dir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  const Outcome o = runCommand({"--extract-links", file});
  EXPECT_EQ(o.code, 0);
  // The literal is split so the hex escape cannot take "ba" as more hex digits; the CRLF in the
  // link text disappears.
  EXPECT_EQ(o.out, "caf\xe9.html,Caf\xe9" "bar\ny.html\n");
  EXPECT_EQ(o.err, "Total Links extracted: 2\n");
  // Nothing is written to the program directory.
  EXPECT_EQ(QDir(home.dir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

TEST(FilterCommandLine, UsageNamesBothCommandsAndEveryFilter) {
  const QString usage = filterCommandLineUsage();
  EXPECT_TRUE(usage.contains("--filter NAME [FILE]"));
  EXPECT_TRUE(usage.contains("--extract-links FILE"));
  for (const char* name : {"DOSToUNIX", "UNIXToDOS", "stripHTML", "ReformatParagraphs",
                           "RemoveAllNewlines", "RemoveExtraNewlines", "RemoveExtraSpaces",
                           "ConvertToIso", "ExtractLinks", "REMOVECONTROLCHARACTERS"})
    EXPECT_TRUE(usage.contains(name)) << name;
  // Each usage line must fit in 79 characters.
  for (const QString& line : usage.split('\n')) EXPECT_LE(line.size(), 79) << line.toStdString();
}

}  // namespace

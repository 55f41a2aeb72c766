#include <gtest/gtest.h>

#include <QString>

#include "text/line_ends.h"

using namespace vt;

namespace {

std::string visible(const QString& text) {
  QString v = text;
  v.replace(QLatin1Char('\r'), QStringLiteral("<CR>")).replace(QLatin1Char('\n'), QStringLiteral("<LF>"));
  return v.toStdString();
}

TEST(DosLineEnds, EveryLfGetsOneCrAndNothingElseChanges) {
  struct Case {
    const char* text;
    bool afterCr;
    const char* expected;
    qsizetype inserted;
  } cases[] = {
      {"", false, "", 0},
      {"abc", false, "abc", 0},
      {"a\nb\n", false, "a\r\nb\r\n", 2},
      {"a\r\nb\r\n", false, "a\r\nb\r\n", 0},
      {"\n\n", false, "\r\n\r\n", 2},
      {"\r\r\n\n", false, "\r\r\n\r\n", 1},
      {"a\rb", false, "a\rb", 0},           // a lone CR stays as it is
      {"\n", true, "\n", 0},                // the CR came at the end of the text before
      {"\nx\n", true, "\nx\r\n", 1},
      {"x\n", true, "x\r\n", 1},            // only a leading LF is taken as paired
      {"\u00e9\n\u20ac", false, "\u00e9\r\n\u20ac", 1},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    QString out = QStringLiteral("kept:");
    EXPECT_EQ(appendDosLineEnds(out, text, c.afterCr), c.inserted) << visible(text);
    EXPECT_EQ(out, QStringLiteral("kept:") + QString::fromUtf8(c.expected)) << visible(text);
    EXPECT_EQ(toDosLineEnds(text, c.afterCr), QString::fromUtf8(c.expected)) << visible(text);
  }
}

// Files and long texts are converted in pieces: cut anywhere, even between CR
// and LF, the pieces give what the whole gives.
TEST(DosLineEnds, PiecesGiveWhatTheWholeGives) {
  const QString text = QStringLiteral("\na\r\nb\n\r\r\nc\rd\n\n");
  const QString whole = toDosLineEnds(text);
  ASSERT_EQ(whole, QStringLiteral("\r\na\r\nb\r\n\r\r\nc\rd\r\n\r\n"));
  for (qsizetype cut = 0; cut <= text.size(); ++cut) {
    const QStringView first = QStringView(text).first(cut);
    QString out;
    appendDosLineEnds(out, first);
    appendDosLineEnds(out, QStringView(text).sliced(cut), first.endsWith(QLatin1Char('\r')));
    EXPECT_EQ(out, whole) << "cut at " << cut;
  }
}

}  // namespace

/*
 * Tests the text codec: decodeText keeps valid UTF-8 and otherwise decodes as Windows-1252,
 * reporting which through its TextEncoding out-parameter; encodeText reverses it, and isValidUtf8
 * rejects malformed and truncated sequences.
 */
#include <gtest/gtest.h>

#include "settings/text_codec.h"

using namespace vt;

namespace {

TEST(TextCodec, Utf8IsKeptAndEverythingElseIsWindows1252) {
  const QByteArray utf8 = "caf\xc3\xa9 \xe2\x82\xac";
  TextEncoding e;
  EXPECT_EQ(decodeText(utf8, &e), QString::fromUtf8(utf8));
  EXPECT_EQ(e, TextEncoding::Utf8);

  const QByteArray cp1252 = "caf\xe9 \x80 \x96";
  EXPECT_EQ(decodeText(cp1252, &e), QString("caf\u00e9 \u20ac \u2013"));
  EXPECT_EQ(e, TextEncoding::Windows1252);
}

TEST(TextCodec, EveryByteSurvivesAWindows1252RoundTrip) {
  QByteArray all;
  // All 256 byte values together are not valid UTF-8, so this takes the Windows-1252 path;
  // encoding back must return every byte unchanged.
  for (int i = 0; i < 256; ++i) all += char(i);
  TextEncoding e;
  const QString text = decodeText(all, &e);
  EXPECT_EQ(e, TextEncoding::Windows1252);
  EXPECT_EQ(encodeText(text, e), all);
}

TEST(TextCodec, InvalidUtf8Sequences) {
  const char* invalid[] = {"\xc0\xaf", "\xe0\x80\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80",
                           "abc\xc3", "\xff"};
  for (const char* s : invalid) EXPECT_FALSE(isValidUtf8(QByteArray(s))) << s;
  // Long enough to reach the fast path its text names.
  EXPECT_TRUE(isValidUtf8(QByteArray("plain ascii text that is long enough for the fast path")));
  EXPECT_TRUE(isValidUtf8(QByteArray("\xf0\x9f\x98\x80")));
}

TEST(TextCodec, CharactersOutsideWindows1252BecomeQuestionMarks) {
  // The character with no Windows-1252 byte becomes a single '?', and its neighbours are kept.
  EXPECT_EQ(encodeText(QString("a\u4e2db"), TextEncoding::Windows1252), QByteArray("a?b"));
}

}  // namespace

/*
 * Checks that the large-buffer paths agree with the ordinary ones. decodeLargeText must return the
 * same string and encoding as decodeText, for inputs above LargeBufferBytes and for short or empty
 * ones. readLargeFile must fill the array with the file's exact bytes and leave the error empty,
 * or return false with a message for a missing path or a directory.
 */
#include <gtest/gtest.h>

#include <QByteArray>

#include "filters/large_text.h"
#include "support/test_home.h"

using namespace vt;

namespace {

// Appends whole copies of piece until the size reaches atLeast, so the result can pass it by up to
// one piece less one byte.
QByteArray repeat(const QByteArray& piece, qsizetype atLeast) {
  QByteArray bytes;
  while (bytes.size() < atLeast) bytes += piece;
  return bytes;
}

// The large-text road gives exactly what decodeText gives, both encodings.
TEST(LargeText, DecodesAsTheProgramRuleSays) {
  // The extra 12345 bytes keep the repeated rows well past LargeBufferBytes, so each multi-byte
  // sequence falls at some offset relative to any internal buffer edge.
  const qsizetype big = LargeBufferBytes + 12345;
  const QByteArray inputs[] = {
      repeat("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 <b>x</b>\r\n", big),
      repeat("caf\xe9 \x80 \x81 <b>x</b>\r\n", big),
      "caf\xc3\xa9",
      "caf\xe9",
      QByteArray(),
  };
  for (const QByteArray& bytes : inputs) {
    TextEncoding expectedEncoding, encoding;
    const QString expected = decodeText(bytes, &expectedEncoding);
    EXPECT_EQ(decodeLargeText(bytes, &encoding), expected) << bytes.size();
    EXPECT_EQ(encoding, expectedEncoding) << bytes.size();
  }
}

TEST(LargeText, ReadsWholeFiles) {
  test::TestHome home;
  const QByteArray big = repeat("<a href=\"x\">\xe9</a>\n", LargeBufferBytes + 777);
  for (const QByteArray& bytes : {big, QByteArray("small"), QByteArray()}) {
    QByteArray read("old");
    QString error;
    EXPECT_TRUE(readLargeFile(home.writeFile("f.html", bytes), &read, &error));
    EXPECT_EQ(read, bytes);
    EXPECT_TRUE(error.isEmpty());
  }
  QByteArray read;
  QString error;
  EXPECT_FALSE(readLargeFile(home.path("missing.html"), &read, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(readLargeFile(home.dir(), &read, &error));
}

}  // namespace

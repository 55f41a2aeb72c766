/*
 * Tests loadTextFile, which reads a file in blocks into a TextSink and reports its encoding.
 * RecordingSink collects the pieces, counts restart calls and flags any piece that is not valid
 * UTF-8 on its own, so a character split by a block boundary must be held back until it is whole.
 * Each case compares the sink's text and the encoding with what detectEncoding and decodeText give
 * on the whole file at once.
 */
#include <gtest/gtest.h>

#include "settings/text_codec.h"
#include "settings/text_loading.h"
#include "support/test_home.h"

using namespace vt;

namespace {

// A small block size passed to loadTextFile, so short files still cross several boundaries.
constexpr qsizetype Block = 4096;

// Keeps what it is given and checks that every piece is whole characters.
class RecordingSink : public TextSink {
 public:
  QByteArray text_;
  int restarts = 0;
  bool piecesWhole = true;
  // restart discards what was collected, so only text appended after the last restart counts.
  void restart(qsizetype) override {
    ++restarts;
    text_.clear();
  }
  void append(QByteArrayView utf8) override {
    const QByteArray piece = utf8.toByteArray();
    if (!isValidUtf8(piece)) piecesWhole = false;
    text_ += piece;
  }
  QByteArrayView text() const override { return text_; }
};

// ASCII filler with the given bytes placed so that they start at `at`.
QByteArray pageWith(qsizetype size, const QList<QPair<qsizetype, QByteArray>>& pieces) {
  QByteArray page(size, 'a');
  // A newline every 81 bytes (positions 80, 161, ...) keeps lines short; the pieces are written
  // over the filler afterwards and may replace a newline.
  for (qsizetype i = 80; i < size; i += 81) page[i] = '\n';
  // Replacing as many bytes as the piece holds keeps the page exactly size bytes long.
  for (const auto& [at, bytes] : pieces) page.replace(at, bytes.size(), bytes);
  return page;
}

// Read in blocks, the text and encoding are what the whole file read at once gives.
TEST(LoadTextFile, BlocksGiveTheWholeFilesTextAndEncoding) {
  const QByteArray euro = "\xe2\x82\xac", grin = "\xf0\x9f\x98\x80", eAcute = "\xc3\xa9";
  struct Case {
    const char* name;
    QByteArray bytes;
    TextEncoding encoding;
  };
  // Multi-byte characters start at Block - 1, 2 * Block - 2 and so on so that each straddles a
  // boundary; in the Windows-1252 cases the bad byte comes after earlier blocks that were valid
  // UTF-8.
  const Case cases[] = {
      {"empty", QByteArray(), TextEncoding::Utf8},
      {"ascii over blocks", pageWith(3 * Block + 17, {}), TextEncoding::Utf8},
      {"byte-order mark stays", "\xef\xbb\xbf" + pageWith(Block + 5, {}), TextEncoding::Utf8},
      {"characters cut by every boundary",
       pageWith(4 * Block + 9, {{Block - 1, eAcute}, {2 * Block - 2, euro}, {3 * Block - 3, grin},
                                {4 * Block - 1, grin}}),
       TextEncoding::Utf8},
      {"an invalid byte in the last block only",
       pageWith(3 * Block + 40, {{10, eAcute}, {Block - 1, euro}, {3 * Block + 20, "\xe9"}}),
       TextEncoding::Windows1252},
      {"a character cut by a boundary and never finished",
       pageWith(2 * Block, {{20, eAcute}, {Block - 1, "\xe2"}}), TextEncoding::Windows1252},
      {"a surrogate split by a boundary",
       pageWith(2 * Block, {{Block - 2, "\xed\xa0\x80"}}), TextEncoding::Windows1252},
      {"a file ending inside a character", pageWith(Block + 3, {{5, euro}, {Block + 1, "\xe2\x82"}}),
       TextEncoding::Windows1252},
      {"Windows-1252 from the first byte", "\x93quoted\x94 caf\xe9 \x80 \x81" + pageWith(Block, {}),
       TextEncoding::Windows1252},
  };
  test::TestHome home;
  for (const Case& c : cases) {
    const QString path = home.writeFile("page.htm", c.bytes);
    RecordingSink sink;
    // Starts at Windows1252, so a UTF-8 result must be set by the loader.
    TextEncoding encoding = TextEncoding::Windows1252;
    QString error = "stale";
    ASSERT_TRUE(loadTextFile(path, sink, &encoding, &error, Block)) << c.name;
    EXPECT_TRUE(error.isEmpty()) << c.name;
    const TextEncoding whole = detectEncoding(c.bytes);
    // Guards the table itself: if a case's bytes do not detect as its stated encoding, the case is
    // wrong, not the loader.
    ASSERT_EQ(whole, c.encoding) << c.name;  // the case tests what it says
    // UTF-8 passes byte for byte (a byte-order mark included).
    const QByteArray expected =
        whole == TextEncoding::Utf8 ? c.bytes : decodeText(c.bytes, whole).toUtf8();
    EXPECT_EQ(encoding, c.encoding) << c.name;
    EXPECT_TRUE(sink.text_ == expected) << c.name;
    EXPECT_TRUE(sink.piecesWhole) << c.name;
    // At least one restart, even for the empty file.
    EXPECT_GE(sink.restarts, 1) << c.name;
  }
}

TEST(LoadTextFile, AFileThatCannotBeReadLeavesTheSinkAlone) {
  test::TestHome home;
  for (const QString& path : {home.path("missing.htm"), home.dir()}) {
    RecordingSink sink;
    TextEncoding encoding;
    QString error;
    // Uses the default block size; a path that is missing or is a directory must fail before the
    // sink is touched.
    EXPECT_FALSE(loadTextFile(path, sink, &encoding, &error)) << qPrintable(path);
    EXPECT_FALSE(error.isEmpty()) << qPrintable(path);
    // No restart means any earlier content of the sink would be left as it was.
    EXPECT_EQ(sink.restarts, 0) << qPrintable(path);
  }
}

}  // namespace

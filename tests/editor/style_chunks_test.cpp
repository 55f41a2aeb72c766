// Long lines are styled in short chunks of look-alike styles: the cutting stays
// local to an edit, and the colours read back exactly as they were written.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <functional>
#include <vector>

#include "editor/edit_control.h"
#include "editor/tags/style_chunks.h"

namespace {

using namespace vt;

struct Chunk {
  size_t start;
  int variant;
  bool operator==(const Chunk&) const = default;
};

std::vector<Chunk> chunksOf(const QByteArray& text) {
  std::vector<Chunk> chunks;
  ChunkState state;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const unsigned char prev = i > 0 ? static_cast<unsigned char>(text[i - 1]) : 0;
    const int v = nextChunkVariant(state, prev, static_cast<unsigned char>(text[i]), 0);
    if (state.length == 1) chunks.push_back({size_t(i), v});
  }
  return chunks;
}

QByteArray repeated(const char* piece, qsizetype bytes) {
  QByteArray text;
  while (text.size() < bytes) text += piece;
  return text;
}

// Pieces told apart by a running number, as real text is never one piece repeated.
QByteArray numbered(const char* piece, qsizetype bytes) {
  QByteArray text;
  for (int i = 0; text.size() < bytes; ++i) text += QString::fromUtf8(piece).arg(i).toUtf8();
  return text;
}

const struct {
  const char* name;
  QByteArray text;
} texts[] = {
    {"minified markup", repeated("<td class=\"c\"><a href=\"page.html\">Some linked words</a></td>", 6000)},
    {"prose", repeated("The quick brown fox jumps over the lazy dog, again and again. ", 6000)},
    {"one token without breaks", repeated("QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVo0123456789", 6000)},
    {"multi-byte text", numbered("\xc3\xa9t\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\xf0\x9f\x98\x80 %1 ", 6000)},
};

TEST(StyleChunks, ChunksAreShortWholeCharactersAndNeighboursDiffer) {
  for (const auto& t : texts) {
    SCOPED_TRACE(t.name);
    const std::vector<Chunk> chunks = chunksOf(t.text);
    ASSERT_FALSE(chunks.empty());
    EXPECT_EQ(chunks.front().start, 0u);
    for (size_t k = 0; k < chunks.size(); ++k) {
      const size_t end = k + 1 < chunks.size() ? chunks[k + 1].start : size_t(t.text.size());
      // Scintilla caches the widths of pieces shorter than 30 bytes.
      EXPECT_LT(end - chunks[k].start, 30u) << "chunk at " << chunks[k].start;
      EXPECT_NE(static_cast<unsigned char>(t.text[qsizetype(chunks[k].start)]) & 0xC0, 0x80u)
          << "chunk at " << chunks[k].start << " starts inside a character";
      if (k > 0) {
        EXPECT_NE(chunks[k].variant, chunks[k - 1].variant) << "chunk at " << chunks[k].start;
      }
    }
  }
}

TEST(StyleChunks, AnEditChangesOnlyTheChunksNearIt) {
  const QByteArray edits[] = {"x", " ", "\xc3\xa9", "<b>"};
  for (const auto& t : texts) {
    for (const QByteArray& inserted : edits) {
      SCOPED_TRACE(std::string(t.name) + " + " + inserted.toStdString());
      qsizetype at = t.text.size() / 2;
      while ((static_cast<unsigned char>(t.text[at]) & 0xC0) == 0x80) ++at;
      QByteArray edited = t.text;
      edited.insert(at, inserted);
      const std::vector<Chunk> before = chunksOf(t.text), after = chunksOf(edited);
      // The same chunks up to the edit and, shifted, from a little after it on.
      std::vector<Chunk> headBefore, headAfter, tailBefore, tailAfter;
      for (const Chunk& c : before) {
        if (c.start + 2 * ChunkMax < size_t(at)) headBefore.push_back(c);
        if (c.start > size_t(at) + 256) tailBefore.push_back({c.start + size_t(inserted.size()), c.variant});
      }
      for (const Chunk& c : after) {
        if (c.start + 2 * ChunkMax < size_t(at)) headAfter.push_back(c);
        if (c.start > size_t(at + inserted.size()) + 256) tailAfter.push_back(c);
      }
      EXPECT_TRUE(headAfter == headBefore);
      EXPECT_TRUE(tailAfter == tailBefore);
    }
  }
}

// One long line in an edit control shown and painted, as a minified page is.
class LongLine : public ::testing::Test {
 protected:
  EditControl c;
  void SetUp() override {
    c.setWrapAutomatically(false);
    c.resize(600, 300);
    c.show();
  }
  void paint() {
    c.surface()->repaint();
    QApplication::processEvents();
  }
};

// Every character takes one of a few colours by its position, so colour runs of
// many lengths (and runs longer than a chunk) follow each other.
std::vector<quint8> classPattern(int length) {
  std::vector<quint8> classes;
  classes.reserve(size_t(length));
  for (int i = 0; i < length; ++i) classes.push_back(quint8((i / 7 + i / 61) % 3));
  return classes;
}

TEST_F(LongLine, ColoursReadBackExactlyAfterWritingTypingAndUndo) {
  const QString line = QString::fromUtf8(repeated("<a href=\"x.html\">w\xc3\xb6rds and more words</a> ", 30000));
  const quint32 palette[] = {0, 0x0000FF, 0x008000};
  struct Step {
    const char* name;
    std::function<void(std::vector<quint32>&)> act;
  };
  // The expected colour of every character, kept beside the control.
  std::vector<quint32> expected;
  const Step steps[] = {
      {"loaded, uncoloured",
       [&](std::vector<quint32>& e) {
         c.setTextAll(line);
         c.clearUndo();
         e.assign(size_t(line.size()), 0);
       }},
      {"coloured by classes",
       [&](std::vector<quint32>& e) {
         const std::vector<quint8> classes = classPattern(int(line.size()));
         c.setClassColors(0, classes.data(), int(classes.size()), palette, 3);
         for (size_t i = 0; i < e.size(); ++i) e[i] = palette[classes[i]];
       }},
      {"a selection coloured by hand",
       [&](std::vector<quint32>& e) {
         c.setSelection(1000, 5000);
         c.setSelColorType(1);
         c.setCharacterForeColor(0x800080);
         for (size_t i = 1000; i < 5000; ++i) e[i] = 0x800080;
       }},
      {"typed in the middle",
       [&](std::vector<quint32>& e) {
         const int at = int(line.size() / 2);
         c.setCaretOffset(at);
         c.focusText();
         QTest::keyClicks(c.focusProxy(), QStringLiteral("typed w"));
         e.insert(e.begin() + at, 7, 0u);  // new text in the default colour
       }},
      {"typing undone",
       [&](std::vector<quint32>& e) {
         for (int k = 0; k < 7 && c.canUndo(); ++k) QTest::keyClick(c.focusProxy(), Qt::Key_Z, Qt::ControlModifier);
         e.erase(e.begin() + int(line.size() / 2), e.begin() + int(line.size() / 2) + 7);
       }},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.act(expected);
    paint();
    ASSERT_EQ(c.textLength(), int(expected.size()));
    const QList<quint32> colors = c.colorsAt(0, c.textLength());
    ASSERT_EQ(colors.size(), qsizetype(expected.size()));
    int wrong = 0, first = -1;
    for (size_t i = 0; i < expected.size(); ++i)
      if (colors[qsizetype(i)] != expected[i] && wrong++ == 0) first = int(i);
    EXPECT_EQ(wrong, 0) << "first wrong colour at " << first;
  }
  EXPECT_EQ(c.textAll(), line);
}

// Offsets are found from the nearer end of their line: every offset of lines
// with characters of one, two, three and four bytes, CR LF, LF and CR line ends
// and an empty last line maps to its character and back.
TEST_F(LongLine, OffsetsAndLineLengthsAgreeWithTheText) {
  const QString word = QString::fromUtf8("a\xc3\xa9\xe6\x97\xa5\xf0\x9f\x98\x80z");
  QString text;
  const char* ends[] = {"\r\n", "\n", "\r", "\r\n", ""};
  const int repeats[] = {40, 3, 1, 0, 25};
  for (int k = 0; k < 5; ++k) text += word.repeated(repeats[k]) + QLatin1String(ends[k]);
  text += QLatin1String("\r\n");
  c.setTextAll(text);
  ASSERT_EQ(c.textAll(), text);
  ASSERT_EQ(c.textLength(), int(text.size()));
  // Reference lines and their start offsets, split as the control splits them.
  std::vector<int> starts{0}, lengths;
  for (int i = 0; i < text.size(); ++i) {
    const bool crlf = text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
    if (text[i] == u'\n' || text[i] == u'\r') {
      lengths.push_back(i - starts.back());
      if (crlf) ++i;
      starts.push_back(i + 1);
    }
  }
  lengths.push_back(int(text.size()) - starts.back());
  ASSERT_EQ(c.count(), int(starts.size()));
  for (size_t l = 0; l < starts.size(); ++l) {
    EXPECT_EQ(c.lineLength(int(l) + 1), lengths[l]) << "line " << l + 1;
    EXPECT_EQ(c.offsetOf(int(l) + 1, lengths[l] + 1), starts[l] + lengths[l]) << "end of line " << l + 1;
  }
  for (int o = 0; o < text.size(); ++o) {
    // Offsets inside a surrogate pair or a CR LF have no position of their own.
    if (text[o].isLowSurrogate() || (o > 0 && text[o] == u'\n' && text[o - 1] == u'\r')) continue;
    size_t l = 0;
    while (l + 1 < starts.size() && starts[l + 1] <= o) ++l;
    ASSERT_EQ(c.lineOfOffset(o), int(l) + 1) << "offset " << o;
    ASSERT_EQ(c.columnOfOffset(o), o - starts[l] + 1) << "offset " << o;
    ASSERT_EQ(c.offsetOf(int(l) + 1, o - starts[l] + 1), o) << "offset " << o;
    const int units = text[o].isHighSurrogate() ? 2 : 1;
    ASSERT_EQ(c.textRange(o, o + units), text.mid(o, units)) << "offset " << o;
  }
}

}  // namespace

// Pages larger than one read block: the file is read and checked block by
// block, yet it opens as if read whole (encoding, line ends) and saves back
// byte for byte.

#include <gtest/gtest.h>

#include <QTest>

#include "editor/edit_control.h"
#include "settings/safe_write.h"
#include "settings/text_codec.h"
#include "support/test_home.h"

using namespace vt;

namespace {

// CR LF lines of ASCII, about `size` bytes, with the given bytes placed at offsets.
QByteArray largePage(qsizetype size, const QList<QPair<qsizetype, QByteArray>>& pieces) {
  const QByteArray line = "<P>A line of a large page.</P>\r\n";
  QByteArray page;
  page.reserve(size + line.size());
  while (page.size() < size) page += line;
  for (const auto& [at, bytes] : pieces) page.replace(at, bytes.size(), bytes);
  return page;
}

TEST(OpenInBlocks, LargePagesKeepTheirEncodingAndSaveByteForByte) {
  constexpr qsizetype B = ReadBlockBytes;
  struct Case {
    const char* name;
    QByteArray bytes;
    TextEncoding encoding;
  };
  const Case cases[] = {
      {"UTF-8 with characters cut by the block ends",
       largePage(3 * B + 100, {{0, "\xef\xbb\xbf"}, {B - 1, "\xc3\xa9"}, {2 * B - 2, "\xe2\x82\xac"},
                               {3 * B - 1, "\xf0\x9f\x98\x80"}}),
       TextEncoding::Utf8},
      {"Windows-1252 found in the last block only",
       largePage(3 * B + 100, {{10, "caf\xc3\xa9"}, {B - 1, "\xe2\x82\xac"}, {3 * B + 50, "\xe9"}}),
       TextEncoding::Windows1252},
  };
  test::TestHome home;
  EditControl c;
  for (const Case& k : cases) {
    ASSERT_EQ(detectEncoding(k.bytes), k.encoding) << k.name;
    ASSERT_TRUE(c.fileOpen(home.writeFile("page.htm", k.bytes))) << k.name;
    EXPECT_EQ(c.encoding(), k.encoding) << k.name;
    EXPECT_TRUE(c.textAll() == decodeText(k.bytes, k.encoding)) << k.name;
    ASSERT_TRUE(c.fileSave(home.path("copy.htm"))) << k.name;
    EXPECT_TRUE(home.readFile("copy.htm") == k.bytes) << k.name;
  }
}

// The first line end of the file sets the line end typed into it.
TEST(OpenInBlocks, TypedLineEndsFollowTheFilesFirstLineEnd) {
  struct Case {
    QByteArray file;
    QString typed;
  };
  const Case cases[] = {
      {"a\nb\r\n", "\n"}, {"a\r\nb\n", "\r\n"}, {"a\rb\n", "\r"},
      {"ab\r", "\r"},     {"ab", "\r\n"},     {"", "\r\n"},
  };
  test::TestHome home;
  EditControl c;
  for (const Case& k : cases) {
    ASSERT_TRUE(c.fileOpen(home.writeFile("page.htm", k.file))) << k.file.constData();
    c.setCaretOffset(0);
    QTest::keyClick(c.focusProxy(), Qt::Key_Return);
    EXPECT_EQ(c.textAll(), k.typed + QString::fromUtf8(k.file))
        << k.file.toPercentEncoding().constData();
  }
}

}  // namespace

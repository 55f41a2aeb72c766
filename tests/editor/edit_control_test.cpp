#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include "editor/edit_control.h"
#include "support/qt_printers.h"
#include "support/test_home.h"

using namespace vt;

namespace {

class EditControlTest : public ::testing::Test {
 protected:
  EditControl c;
  test::TestHome home;
};

TEST_F(EditControlTest, OffsetsCountCharactersWithCrLfAsTwo) {
  c.setTextAll(QString::fromUtf8("caf\xc3\xa9\r\nna\xc3\xafve x\r\n\xf0\x9f\x98\x80!"));
  EXPECT_EQ(c.count(), 3);
  EXPECT_EQ(c.TextLength(), 4 + 2 + 7 + 2 + 3);
  EXPECT_EQ(c.offsetOf(2, 1), 6);
  EXPECT_EQ(c.offsetOf(2, 4), 9);
  EXPECT_EQ(c.offsetOf(3, 3), 17);  // after the two code units of the emoji
  EXPECT_EQ(c.lineLength(2), 7);
  c.setTextIndex(2);
  EXPECT_EQ(c.Text(), QString::fromUtf8("na\xc3\xafve x"));
  EXPECT_TRUE(c.IsEndOfParagraph());

  c.setCaretOffset(9);
  EXPECT_EQ(c.CaretY(), 2);
  EXPECT_EQ(c.CaretX(), 4);
  EXPECT_EQ(c.CaretOffset(), 9);
  c.setSelection(3, 8);
  EXPECT_EQ(c.SelTextAll(), QString::fromUtf8("\xc3\xa9\r\nna"));
  EXPECT_EQ(c.textRange(6, 13), QString::fromUtf8("na\xc3\xafve x"));
}

TEST_F(EditControlTest, ReversedSelectionsReadAndWrite) {
  c.setTextAll("first line\r\nsecond line\r\nthird");
  c.setSelStartY(2);
  c.setSelStartX(7);
  c.setSelEndY(1);
  c.setSelEndX(7);
  EXPECT_EQ(c.SelStartY(), 2);
  EXPECT_EQ(c.SelStartX(), 7);
  EXPECT_EQ(c.SelEndY(), 1);
  EXPECT_EQ(c.SelEndX(), 7);
  EXPECT_EQ(c.SelTextAll(), "line\r\nsecond");
  EXPECT_GT(c.SelStartOffset(), c.SelEndOffset());
  c.setSelTextAll("X");
  EXPECT_EQ(c.TextAll(), "first X line\r\nthird");
  EXPECT_EQ(c.CaretOffset(), 7);
}

TEST_F(EditControlTest, ColumnThenLineReachesAPointBeyondAShorterLine) {
  c.setTextAll("ab\r\na much longer line");
  c.setCaretY(1);
  c.setCaretX(1);
  // X first, on the short line, then Y: the column must survive.
  c.setSelStartX(10);
  c.setSelStartY(2);
  c.setSelEndX(12);
  c.setSelEndY(2);
  EXPECT_EQ(c.SelTextAll(), "ng");
}

TEST_F(EditControlTest, CharacterColoursAreStylesThatReadBack) {
  c.setTextAll(QString::fromUtf8("<b>\xc3\xa9t\xc3\xa9</b>"));
  c.clearUndo();
  c.setSelection(0, 3);
  c.setSelColorType(1);
  c.setCharacterForeColor(0xFF0000);
  EXPECT_EQ(c.CharacterForeColor(), 0xFF0000u);
  EXPECT_EQ(c.colorAt(2), 0xFF0000u);
  EXPECT_EQ(c.colorAt(3), 0u);

  const quint32 palette[] = {0, 0x0000FF};
  const quint8 classes[] = {0, 0, 0, 1, 1, 1, 0, 0, 0, 0};
  c.setClassColors(0, classes, 10, palette, 2);
  EXPECT_EQ(c.colorAt(2), 0u);
  EXPECT_EQ(c.colorAt(3), 0x0000FFu);
  EXPECT_EQ(c.colorAt(5), 0x0000FFu);
  EXPECT_EQ(c.colorAt(6), 0u);
  // Colours are not changes: no undo step, not dirty.
  EXPECT_FALSE(c.canUndo());
}

TEST_F(EditControlTest, ChangeEventsAndUndoRedo) {
  QSignalSpy changes(&c, &EditControl::Change);
  c.setTextAll("abc");
  c.clearUndo();
  EXPECT_GE(changes.count(), 1);
  c.setCaretOffset(3);
  c.setSelTextAll("d");
  EXPECT_EQ(c.TextAll(), "abcd");
  c.Action(EditAction::Undo);
  EXPECT_EQ(c.TextAll(), "abc");
  c.Action(EditAction::Redo);
  EXPECT_EQ(c.TextAll(), "abcd");
  c.setSelection(1, 3);
  c.Action(EditAction::DeleteSelection);
  EXPECT_EQ(c.TextAll(), "ad");
}

TEST_F(EditControlTest, FindMovesInTheSearchDirection) {
  c.setTextAll("one two one two ONE");
  c.setCaretOffset(0);
  c.SearchTarget = "one";
  c.SearchTo = 1;
  c.Action(EditAction::FindNext);
  EXPECT_NE(c.SearchResult, 0);
  EXPECT_EQ(c.SelStartOffset(), 0);
  c.Action(EditAction::FindNext);
  EXPECT_EQ(c.SelStartOffset(), 8);
  c.SearchCaseSensitive = true;
  c.Action(EditAction::FindNext);
  EXPECT_EQ(c.SearchResult, 0);
  EXPECT_EQ(c.SelStartOffset(), 8);  // nothing found: the selection stays
  c.SearchTo = 0;
  c.Action(EditAction::FindNext);
  EXPECT_NE(c.SearchResult, 0);
  EXPECT_EQ(c.SelEndOffset(), 0);
  c.SearchWholeWordsOnly = true;
  c.SearchTarget = "tw";
  c.setCaretOffset(0);
  c.SearchTo = 1;
  c.Action(EditAction::FindNext);
  EXPECT_EQ(c.SearchResult, 0);
}

TEST_F(EditControlTest, ReplaceAllAsksBeforeEachReplacement) {
  struct Case {
    std::vector<int> answers;
    const char* result;
  } cases[] = {
      {{1, 2, 1, 1}, "X a X X"},  // replace, skip, replace, replace
      {{2, 0}, "a a a a"},        // skip, then stop
      {{4}, "X X X X"},           // this and all the rest
  };
  for (const Case& k : cases) {
    c.setTextAll("a a a a");
    c.setCaretOffset(0);
    c.SearchTarget = "a";
    c.SearchReplacement = "X";
    c.SearchTo = 1;
    c.SearchCaseSensitive = false;
    size_t asked = 0;
    auto conn = QObject::connect(&c, &EditControl::SearchReplaceConfirm, [&](int& answer) {
      answer = asked < k.answers.size() ? k.answers[asked] : 0;
      ++asked;
    });
    c.Action(EditAction::ReplaceAll);
    QObject::disconnect(conn);
    EXPECT_EQ(c.TextAll(), k.result);
  }
}

TEST_F(EditControlTest, FilesKeepTheirEncodingAndLineEndsByteForByte) {
  const QByteArray samples[] = {
      QByteArray("<p>caf\xc3\xa9 cr\xc3\xa8me \xe2\x82\xac</p>\r\n<p>n\xc3\xa6ste</p>\r\n"),
      QByteArray("<p>caf\xe9 cr\xe8me \x80</p>\r\n<p>\x93quoted\x94 \x81</p>\r\n"),
      QByteArray("<p>unix</p>\n<p>lines</p>\n"),
      QByteArray(""),
      QByteArray("bin\0ary\x01\x02\xff", 10),  // ten bytes, NUL included
      QByteArray("\xef\xbb\xbf<p>marked</p>\r\n"),  // the byte-order mark stays
  };
  for (const QByteArray& bytes : samples) {
    const QString path = home.writeFile("page.htm", bytes);
    ASSERT_TRUE(c.FileOpen(path));
    ASSERT_TRUE(c.FileSave(home.path("copy.htm")));
    EXPECT_EQ(home.readFile("copy.htm"), bytes);
  }
}

TEST_F(EditControlTest, TypedLineEndsFollowTheFile) {
  ASSERT_TRUE(c.FileOpen(home.writeFile("unix.txt", "a\nb\n")));
  c.setCaretOffset(1);
  QTest::keyClick(c.focusProxy(), Qt::Key_Return);
  EXPECT_EQ(c.TextAll(), "a\n\nb\n");
  ASSERT_TRUE(c.FileOpen(home.writeFile("dos.txt", "a\r\nb\r\n")));
  c.setCaretOffset(1);
  QTest::keyClick(c.focusProxy(), Qt::Key_Return);
  EXPECT_EQ(c.TextAll(), "a\r\n\r\nb\r\n");
}

TEST_F(EditControlTest, AFailedSaveLeavesTheOldFile) {
  const QString path = home.writeFile("keep.htm", "old");
  c.setTextAll("new text");
  {
    test::ReadOnlyDirectory readOnly(home.dir());
    ASSERT_TRUE(readOnly.ok());
    EXPECT_FALSE(c.FileSave(path));
  }
  EXPECT_FALSE(c.error().isEmpty());
  EXPECT_EQ(home.readFile("keep.htm"), "old");
}

TEST_F(EditControlTest, OpenErrorsHaveNumbers) {
  EXPECT_FALSE(c.FileOpen(home.path("missing.htm")));
  EXPECT_EQ(c.errorNumber(), 53);
  EXPECT_EQ(c.error(), "File not found");
  EXPECT_FALSE(c.FileOpen(home.dir()));
  EXPECT_EQ(c.errorNumber(), 75);
}

TEST_F(EditControlTest, FileInsertReplacesTheSelection) {
  c.setTextAll("before [x] after");
  c.setSelection(7, 10);
  ASSERT_TRUE(c.FileInsert(home.writeFile("part.txt", "caf\xe9")));
  EXPECT_EQ(c.TextAll(), QString::fromUtf8("before caf\xc3\xa9 after"));
}

}  // namespace

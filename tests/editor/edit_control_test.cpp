/*
 * Exercises EditControl on its own, with no program around it. Offsets count characters as UTF-16
 * code units and each CRLF as two, while lines and columns start at 1. Reversed selections read
 * and write in document order. Colours change no text and leave no undo step. Find moves by
 * searchTo and reports through searchResult. Replace All asks through the searchReplaceConfirm
 * signal. Files open and save byte for byte, and errors carry a number and a text. Every test uses
 * the fixture's single control c, with files under TestHome.
 */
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
  EXPECT_EQ(c.textLength(), 4 + 2 + 7 + 2 + 3);
  EXPECT_EQ(c.offsetOf(2, 1), 6);
  EXPECT_EQ(c.offsetOf(2, 4), 9);
  EXPECT_EQ(c.offsetOf(3, 3), 17);  // after the two code units of the emoji
  EXPECT_EQ(c.lineLength(2), 7);
  c.setTextIndex(2);
  EXPECT_EQ(c.text(), QString::fromUtf8("na\xc3\xafve x"));
  EXPECT_TRUE(c.isEndOfParagraph());

  c.setCaretOffset(9);
  EXPECT_EQ(c.caretY(), 2);
  EXPECT_EQ(c.caretX(), 4);
  EXPECT_EQ(c.caretOffset(), 9);
  c.setSelection(3, 8);
  EXPECT_EQ(c.selTextAll(), QString::fromUtf8("\xc3\xa9\r\nna"));
  EXPECT_EQ(c.textRange(6, 13), QString::fromUtf8("na\xc3\xafve x"));
}

TEST_F(EditControlTest, ReversedSelectionsReadAndWrite) {
  c.setTextAll("first line\r\nsecond line\r\nthird");
  // The start is set after the end. The getters return each value as set, and the selected text
  // runs in document order from offset 6 to 18.
  c.setSelStartY(2);
  c.setSelStartX(7);
  c.setSelEndY(1);
  c.setSelEndX(7);
  EXPECT_EQ(c.selStartY(), 2);
  EXPECT_EQ(c.selStartX(), 7);
  EXPECT_EQ(c.selEndY(), 1);
  EXPECT_EQ(c.selEndX(), 7);
  EXPECT_EQ(c.selTextAll(), "line\r\nsecond");
  EXPECT_GT(c.selStartOffset(), c.selEndOffset());
  // Replacing the selection leaves the caret after "X", at offset 6 + 1 = 7.
  c.setSelTextAll("X");
  EXPECT_EQ(c.textAll(), "first X line\r\nthird");
  EXPECT_EQ(c.caretOffset(), 7);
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
  EXPECT_EQ(c.selTextAll(), "ng");
}

TEST_F(EditControlTest, CharacterColoursAreStylesThatReadBack) {
  c.setTextAll(QString::fromUtf8("<b>\xc3\xa9t\xc3\xa9</b>"));
  c.clearUndo();
  c.setSelection(0, 3);
  c.setSelColorType(1);
  // With colour type 1, the foreground colour applies to the selected offsets 0 to 2 only.
  c.setCharacterForeColor(0xFF0000);
  EXPECT_EQ(c.characterForeColor(), 0xFF0000u);
  EXPECT_EQ(c.colorAt(2), 0xFF0000u);
  EXPECT_EQ(c.colorAt(3), 0u);

  const quint32 palette[] = {0, 0x0000FF};
  const quint8 classes[] = {0, 0, 0, 1, 1, 1, 0, 0, 0, 0};
  // One class byte per character from offset 0 indexes the palette. Offsets 3 to 5 take
  // palette[1], and offset 2 goes back to palette[0], replacing the earlier red.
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
  EXPECT_EQ(c.textAll(), "abcd");
  c.action(EditAction::Undo);
  EXPECT_EQ(c.textAll(), "abc");
  c.action(EditAction::Redo);
  EXPECT_EQ(c.textAll(), "abcd");
  c.setSelection(1, 3);
  // Offsets 1 to 3 select "bc", so deleting them leaves "ad".
  c.action(EditAction::DeleteSelection);
  EXPECT_EQ(c.textAll(), "ad");
}

TEST_F(EditControlTest, FindMovesInTheSearchDirection) {
  c.setTextAll("one two one two ONE");
  c.setCaretOffset(0);
  c.searchTarget = "one";
  c.searchTo = 1;
  c.action(EditAction::FindNext);
  EXPECT_NE(c.searchResult, 0);
  EXPECT_EQ(c.selStartOffset(), 0);
  c.action(EditAction::FindNext);
  // The next search starts after the previous match, finding the second "one" at 8.
  EXPECT_EQ(c.selStartOffset(), 8);
  c.searchCaseSensitive = true;
  c.action(EditAction::FindNext);
  // Case-sensitive, "ONE" at 16 no longer matches and nothing lies beyond 8.
  EXPECT_EQ(c.searchResult, 0);
  EXPECT_EQ(c.selStartOffset(), 8);  // nothing found: the selection stays
  c.searchTo = 0;
  c.action(EditAction::FindNext);
  EXPECT_NE(c.searchResult, 0);
  // With searchTo 0 the search goes back from 8, and the match at 0 is selected with its end
  // offset at 0.
  EXPECT_EQ(c.selEndOffset(), 0);
  c.searchWholeWordsOnly = true;
  c.searchTarget = "tw";
  c.setCaretOffset(0);
  c.searchTo = 1;
  c.action(EditAction::FindNext);
  // "tw" is only part of "two", so a whole-word search finds nothing.
  EXPECT_EQ(c.searchResult, 0);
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
    c.searchTarget = "a";
    c.searchReplacement = "X";
    c.searchTo = 1;
    c.searchCaseSensitive = false;
    size_t asked = 0;
    auto conn = QObject::connect(&c, &EditControl::searchReplaceConfirm, [&](int& answer) {
      // The slot answers through the reference. Once the scripted list runs out it answers 0,
      // which stops the run as in the second case.
      answer = asked < k.answers.size() ? k.answers[asked] : 0;
      ++asked;
    });
    c.action(EditAction::ReplaceAll);
    // Disconnected so that the next case's lambda alone answers.
    QObject::disconnect(conn);
    EXPECT_EQ(c.textAll(), k.result);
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
    ASSERT_TRUE(c.fileOpen(path));
    // Saving to a different path must reproduce each sample exactly, including the empty one, the
    // one with a NUL and the one with a byte-order mark.
    ASSERT_TRUE(c.fileSave(home.path("copy.htm")));
    EXPECT_EQ(home.readFile("copy.htm"), bytes);
  }
}

TEST_F(EditControlTest, TypedLineEndsFollowTheFile) {
  ASSERT_TRUE(c.fileOpen(home.writeFile("unix.txt", "a\nb\n")));
  c.setCaretOffset(1);
  // Return inserts the file's own line end: "\n" here, "\r\n" after the CRLF file opens.
  QTest::keyClick(c.focusProxy(), Qt::Key_Return);
  EXPECT_EQ(c.textAll(), "a\n\nb\n");
  ASSERT_TRUE(c.fileOpen(home.writeFile("dos.txt", "a\r\nb\r\n")));
  c.setCaretOffset(1);
  QTest::keyClick(c.focusProxy(), Qt::Key_Return);
  EXPECT_EQ(c.textAll(), "a\r\n\r\nb\r\n");
}

TEST_F(EditControlTest, AFailedSaveLeavesTheOldFile) {
  const QString path = home.writeFile("keep.htm", "old");
  c.setTextAll("new text");
  {
    test::ReadOnlyDirectory readOnly(home.dir());
    ASSERT_TRUE(readOnly.ok());
    EXPECT_FALSE(c.fileSave(path));
  }
  // The failed save sets an error text and leaves keep.htm with its old bytes.
  EXPECT_FALSE(c.error().isEmpty());
  EXPECT_EQ(home.readFile("keep.htm"), "old");
}

TEST_F(EditControlTest, OpenErrorsHaveNumbers) {
  EXPECT_FALSE(c.fileOpen(home.path("missing.htm")));
  EXPECT_EQ(c.errorNumber(), 53);
  EXPECT_EQ(c.error(), "File not found");
  // Opening a directory fails with number 75, distinct from the 53 of a missing file.
  EXPECT_FALSE(c.fileOpen(home.dir()));
  EXPECT_EQ(c.errorNumber(), 75);
}

TEST_F(EditControlTest, FileInsertReplacesTheSelection) {
  c.setTextAll("before [x] after");
  c.setSelection(7, 10);
  // Offsets 7 to 10 select "[x]", and the file's text replaces it.
  ASSERT_TRUE(c.fileInsert(home.writeFile("part.txt", "caf\xe9")));
  EXPECT_EQ(c.textAll(), QString::fromUtf8("before caf\xc3\xa9 after"));
}

}  // namespace

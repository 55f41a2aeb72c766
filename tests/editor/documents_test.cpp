/*
 * Drives document handling through EditorFixture: new documents from the start template, reuse of
 * window-table slots, opening with a .BAK backup beside the file and an entry in the recent-files
 * list, file error boxes, conversion of LF-only files, text and RTF import, saving, closing and
 * shutdown questions, clearing the backup directory, inserting a file, and the code-page notice.
 * Questions and file dialogs go to the fixture's prompter. Each test scripts its answers with
 * answer() before the call that asks. Afterwards it checks the prompter's record of every message
 * shown (text, title, icon, buttons) along with window state and the files on disk.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "editor/documents.h"
#include "editor/editor_state.h"
#include "editor_fixture.h"
#include "settings/ini_store.h"

using namespace vt;
using vt::test::EditorFixture;

namespace {

class Documents : public ::testing::Test {
 protected:
  EditorFixture f;
  QString recent(int i) {
    // Reads RecentFile<i> from the "Recent Files" section of the program's settings file. An
    // absent key yields "<missing>", which never equals a path.
    return ini::readValue(f.program().settingsPath, "Recent Files", QStringLiteral("RecentFile%1").arg(i),
                          4095)
        .value_or("<missing>");
  }
  // Types text at the end of the document as a user would.
  void typeAtEnd(const QString& text) {
    // The caret moves to the end first, so the keys append rather than insert at wherever the
    // caret was left.
    f.control()->setCaretOffset(f.control()->textLength());
    QTest::keyClicks(f.control()->focusProxy(), text);
  }
  // The same for characters beyond ASCII, which have no key code of their own.
  void typeWideAtEnd(const QString& text) {
    f.control()->setCaretOffset(f.control()->textLength());
    // Each character is sent as its own key event with Qt::Key_unknown and the character as the
    // event text.
    for (QChar ch : text)
      QTest::sendKeyEvent(QTest::Click, f.control()->focusProxy(), Qt::Key_unknown, QString(ch),
                          Qt::NoModifier);
  }
};

TEST_F(Documents, NewDocumentGetsTheTemplateWithTheCaretAtTheMarker) {
  // Set to a nonzero code beforehand, so the check below shows that FileNew resets it to 0.
  editorState(f.program()).lastCommand.code = 7;
  ASSERT_TRUE(f.run("FileNew"));
  EditWindow* w = f.active();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->caption(), "Untitled:1");
  EXPECT_EQ(w->tag(), "1");
  const QString text = w->editControl()->textAll();
  EXPECT_TRUE(text.startsWith("<HTML>\r\n<HEAD>\r\n<TITLE></TITLE>\r\n"));
  EXPECT_TRUE(text.endsWith("<BODY>\r\n\r\n</BODY>\r\n</HTML>\r\n"));
  // The caret sits right after <TITLE>: the text left of the caret offset is exactly the header up
  // to that point.
  EXPECT_EQ(text.left(w->editControl()->caretOffset()), "<HTML>\r\n<HEAD>\r\n<TITLE>");
  EXPECT_FALSE(w->modified());
  EXPECT_EQ(editorState(f.program()).lastCommand.code, 0);
  // An open edit window switches the frame to the edit menu bar.
  EXPECT_EQ(f.window().currentMenuBar(), f.window().editMenuBar());
}

TEST_F(Documents, NewDocumentWithoutTemplateIsEmptyAndSlotsAreReused) {
  f.program().options.insertStartTemplate = false;
  EditWindow* a = newDocument(f.program(), &f.window());
  EditWindow* b = newDocument(f.program(), &f.window());
  EditWindow* c = newDocument(f.program(), &f.window());
  EXPECT_EQ(a->editControl()->textAll(), "");
  EXPECT_EQ(c->caption(), "Untitled:3");
  EXPECT_EQ(f.program().windowTable.size(), 3);
  b->parentWidget()->close();
  f.settle();
  // Closing b frees slot 2. The next document reuses that slot rather than growing the table to 4,
  // and so it is captioned Untitled:2.
  EXPECT_TRUE(f.program().windowTable.slot(2).free);
  EditWindow* d = newDocument(f.program(), &f.window());
  EXPECT_EQ(d->caption(), "Untitled:2");
  EXPECT_EQ(f.program().windowTable.size(), 3);
}

TEST_F(Documents, OpeningMakesABackupBesideTheFileAndEntersTheRecentList) {
  const QString path = f.home().writeFile("page.htm", "<p>page</p>");
  // The older page.BAK is overwritten by the backup of page.htm. The backup takes the file's name
  // with .BAK as its suffix.
  f.home().writeFile("page.BAK", "older backup");
  EditWindow* w = openDocument(f.program(), &f.window(), path);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->caption(), path);
  EXPECT_EQ(w->editControl()->textAll(), "<p>page</p>");
  EXPECT_EQ(f.home().readFile("page.BAK"), "<p>page</p>");
  EXPECT_FALSE(w->modified());
  EXPECT_EQ(recent(1), path);

  // Opened from the command line: no recent-file entry.
  const QString other = f.home().writeFile("other.htm", "x");
  f.window().openCommandLineFile(other);
  EXPECT_EQ(f.active()->caption(), other);
  EXPECT_EQ(recent(1), path);

  // The same file twice: two independent windows.
  EditWindow* again = openDocument(f.program(), &f.window(), path);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, w);
}

TEST_F(Documents, BakFilesAskFirstWhenBackupsAreOn) {
  const QString path = f.home().writeFile("notes.bak", "saved notes");
  f.prompter().answer(MsgResult::No);
  // With backups on, a .bak file asks first. Answering No opens nothing and uses no window slot.
  EXPECT_EQ(openDocument(f.program(), &f.window(), path), nullptr);
  ASSERT_EQ(f.prompter().count(), 1);
  EXPECT_EQ(f.prompter().last().text,
            "File, \"" + path +
                "\", has the same suffix, \".BAK\", as its backup file. Therefore, no additional "
                "backup will be created for this file.  Do you still want to work with it?");
  EXPECT_EQ(f.prompter().last().title, "Veltrane Pro");
  EXPECT_EQ(f.prompter().last().icon, MsgIcon::Information);
  EXPECT_EQ(f.prompter().last().buttons, MsgButtons::YesNo);
  EXPECT_EQ(f.program().windowTable.slotsInUse(), 0);

  f.program().options.autoBackup = false;
  // With backups off, the same file opens without a question: the count stays at one.
  EXPECT_NE(openDocument(f.program(), &f.window(), path), nullptr);
  EXPECT_EQ(f.prompter().count(), 1);
}

TEST_F(Documents, FilesThatCannotBeOpenedGiveTheFileErrorBox) {
  struct Case {
    QString path;
    const char* text;
  } cases[] = {
      {f.home().path("missing.htm"), "Error: 53. File not found\r\n\r\nUnable to continue."},
      {f.home().dir() + "ProBack", "Error: 75. Path/File access error\r\n\r\nUnable to continue."},
  };
  f.program().options.autoBackup = false;
  for (const Case& c : cases) {
    // Each failed open returns nullptr and shows a File Error box with the expected text.
    EXPECT_EQ(openDocument(f.program(), &f.window(), c.path), nullptr);
    EXPECT_EQ(f.prompter().last().text, c.text);
    EXPECT_EQ(f.prompter().last().title, "File Error");
    EXPECT_EQ(f.prompter().last().icon, MsgIcon::Critical);
  }
  EXPECT_EQ(f.program().windowTable.slotsInUse(), 0);
  // A failed open never enters the recent-files list.
  EXPECT_EQ(recent(1), "<missing>");
  // An empty file and a binary file open as text.
  EXPECT_NE(openDocument(f.program(), &f.window(), f.home().writeFile("empty.htm", "")), nullptr);
  // A zero-byte file is not reported as a Unix file.
  EXPECT_FALSE(isUnixFile(f.home().path("empty.htm")));
  EXPECT_NE(openDocument(f.program(), &f.window(), f.home().writeFile("bin.dat", QByteArray("\0\1\2\xff", 4))),
            nullptr);
}

// A page in a folder that cannot take its backup opens all the same, with a
// word that it has none; the folder is left as it was.
TEST_F(Documents, AFolderThatCannotTakeTheBackupStillOpensThePage) {
  QDir().mkpath(f.home().path("docs"));
  const QString path = f.home().writeFile("docs/read-only.html", "<P>text</P>");
  f.program().options.autoBackup = true;
  EditWindow* w = nullptr;
  {
    vt::test::ReadOnlyDirectory readOnly(f.home().path("docs"));
    ASSERT_TRUE(readOnly.ok());
    w = openDocument(f.program(), &f.window(), path);
  }
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->editControl()->textAll(), "<P>text</P>");
  ASSERT_EQ(f.prompter().count(), 1);
  EXPECT_TRUE(f.prompter().last().text.startsWith("No backup copy of \"" + path + "\" could be made ("))
      << f.prompter().last().text.toStdString();
  EXPECT_TRUE(f.prompter().last().text.endsWith("). The file is opened without one."));
  EXPECT_EQ(f.prompter().last().icon, MsgIcon::Exclamation);
  EXPECT_FALSE(QFile::exists(f.home().path("docs/read-only.BAK")));
}

TEST_F(Documents, UnixFilesAreConvertedWhenTheOptionIsOn) {
  // With the option on, an LF-only file is converted to CRLF while it is opened, and a Load File
  // message says so.
  f.program().options.convertUnixFlag = true;
  f.program().options.autoBackup = false;
  const QString path = f.home().writeFile("unix.htm", "<p>a</p>\n<p>b</p>\n");
  EditWindow* w = openDocument(f.program(), &f.window(), path);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->editControl()->textAll(), "<p>a</p>\r\n<p>b</p>\r\n");
  EXPECT_EQ(f.prompter().last().text, "UNIX text converted to DOS text.");
  EXPECT_EQ(f.prompter().last().title, "Load File");
  EXPECT_EQ(f.prompter().last().icon, MsgIcon::Information);
  // No temporary file is left behind.
  EXPECT_TRUE(QDir(f.home().dir()).entryList({"~html*.tmp"}).isEmpty());

  // A CR in the first 2048 bytes: never converted, even with LF-only lines later.
  f.prompter().clear();
  // The CR at offset 5 marks the file as DOS. The 3000 x's push the later LF-only lines past the
  // first 2048 bytes, yet no message appears and the bytes load unchanged.
  QByteArray mixed = "first\r\n" + QByteArray(3000, 'x') + "\nlast\n";
  openDocument(f.program(), &f.window(), f.home().writeFile("mixed.htm", mixed));
  EXPECT_TRUE(f.prompter().shown().isEmpty());
  EXPECT_EQ(f.active()->editControl()->textAll().toUtf8(), mixed);
}

TEST_F(Documents, ConversionInBlocksKeepsEveryByte) {
  // A CR LF pair across the 28000-byte block boundary and a multi-byte character
  // cut by it.
  QByteArray input = QByteArray(27999, 'a') + "\r\n" + QByteArray(27997, 'b') + "\xc3\xa9" + "\nend\n";
  const QString in = f.home().writeFile("in.txt", input);
  ASSERT_TRUE(convertUnixFileToDos(f.program(), in, f.home().path("out.txt")));
  QByteArray expected = input;
  expected.replace("\nend\n", "\r\nend\r\n");
  EXPECT_EQ(f.home().readFile("out.txt"), expected);
}

TEST_F(Documents, ImportedTextGetsLineBreakTagsOnEveryLine) {
  f.program().options.insertStartTemplate = false;
  EditWindow* w = importTextFile(f.program(), &f.window(), f.home().writeFile("t.txt", "one\r\ntwo\r\nthree"));
  ASSERT_NE(w, nullptr);
  // Every line that ends in a line break gets <BR> before the break, and the last unterminated
  // line gets one at its end. The imported window is untitled and modified.
  EXPECT_EQ(w->editControl()->textAll(), "one<BR>\r\ntwo<BR>\r\nthree<BR>");
  EXPECT_EQ(w->caption(), "Untitled:1");
  EXPECT_TRUE(w->modified());
  EditWindow* single = importTextFile(f.program(), &f.window(), f.home().writeFile("s.txt", "only line"));
  // A single line gets no tag.
  EXPECT_EQ(single->editControl()->textAll(), "only line");
  // A final line end is not a line of its own: one line, no tag; two lines, two tags.
  EXPECT_EQ(importTextFile(f.program(), &f.window(), f.home().writeFile("h.txt", "hello\r\n"))->editControl()->textAll(),
            "hello\r\n");
  EXPECT_EQ(importTextFile(f.program(), &f.window(), f.home().writeFile("xy.txt", "x\r\ny\r\n"))->editControl()->textAll(),
            "x<BR>\r\ny<BR>\r\n");
}

TEST_F(Documents, ImportedRtfBecomesHtml) {
  f.program().options.insertStartTemplate = false;
  EditWindow* w = importRtfFile(
      f.program(), &f.window(), f.home().writeFile("d.rtf", "{\\rtf1\\ansi {\\b bold} text\\par}"));
  ASSERT_NE(w, nullptr);
  // The RTF bold group comes out as <B>bold</B>, and a clean conversion shows no message.
  EXPECT_TRUE(w->editControl()->textAll().contains("<B>bold</B>"));
  EXPECT_TRUE(w->modified());
  EXPECT_TRUE(f.prompter().shown().isEmpty());
  importRtfFile(f.program(), &f.window(), f.home().writeFile("bad.rtf", "{\\rtf1 {unbalanced"));
  // The error number between the fixed prefix and suffix is not checked.
  EXPECT_TRUE(f.prompter().last().text.startsWith("Error "));
  EXPECT_TRUE(f.prompter().last().text.endsWith(" in converting RTF file, results may be incomplete"));
}

TEST_F(Documents, TypingAndSavingChangesOnlyWhatWasTyped) {
  // The samples differ in encoding and line ends. Saving after typing one Z must add exactly that
  // byte, so all other bytes round-trip unchanged.
  const QByteArray samples[] = {
      QByteArray("<p>caf\xc3\xa9 \xe2\x82\xac</p>\r\n"),
      QByteArray("<p>caf\xe9 \x80</p>\r\n"),
      QByteArray("<p>unix</p>\n<p>end</p>\n"),
  };
  for (const QByteArray& bytes : samples) {
    const QString path = f.home().writeFile("typed.htm", bytes);
    ASSERT_NE(openDocument(f.program(), &f.window(), path), nullptr);
    typeAtEnd("Z");
    EXPECT_TRUE(f.active()->modified());
    ASSERT_TRUE(f.run("Save"));
    EXPECT_EQ(f.home().readFile("typed.htm"), bytes + "Z");
    EXPECT_FALSE(f.active()->modified());
    f.active()->parentWidget()->close();
    f.settle();
  }
}

TEST_F(Documents, SavingAnUntitledDocumentAsksForAName) {
  newDocument(f.program(), &f.window());
  // The first new document holds Untitled:1, so w is Untitled:2.
  EditWindow* w = newDocument(f.program(), &f.window());
  typeAtEnd("x");
  ASSERT_EQ(w->caption(), "Untitled:2");
  // Cancelling the save dialog leaves the caption, the modified mark and the recent list as they
  // were, and saveCancelled reports it.
  f.prompter().answer(vt::test::Cancel{});
  saveDocument(f.program(), w);
  EXPECT_EQ(f.prompter().last().kind, vt::test::Shown::SaveFile);
  EXPECT_EQ(f.prompter().last().file.defaultSuffix, "html");
  EXPECT_TRUE(f.prompter().last().file.filter.startsWith("(*.html;*.htm;*.shtml;*.xml;*.asp;*.url"));
  EXPECT_EQ(w->caption(), "Untitled:2");
  EXPECT_TRUE(w->modified());
  EXPECT_TRUE(w->saveCancelled());
  EXPECT_EQ(recent(1), "<missing>");

  const QString path = f.home().path("saved.html");
  f.prompter().answer(path);
  ASSERT_TRUE(saveDocument(f.program(), w));
  EXPECT_EQ(w->caption(), path);
  EXPECT_FALSE(w->modified());
  EXPECT_EQ(recent(1), path);
  // The save directory becomes the folder of the saved file. dir() ends with a separator, which
  // chopped(1) drops for the comparison.
  EXPECT_EQ(f.program().options.saveDirectory, f.home().dir().chopped(1));
  EXPECT_TRUE(f.home().readFile("saved.html").endsWith("x"));
}

TEST_F(Documents, AFailedSaveKeepsCaptionModifiedAndTheOldFile) {
  QDir().mkpath(f.home().path("site"));
  f.home().writeFile("site/keep.htm", "old");
  f.program().options.autoBackup = false;
  EditWindow* w = openDocument(f.program(), &f.window(), f.home().path("site/keep.htm"));
  ASSERT_NE(w, nullptr);
  typeAtEnd("new");
  {
    vt::test::ReadOnlyDirectory readOnly(f.home().path("site"));
    ASSERT_TRUE(readOnly.ok());
    // The save runs while the folder is read-only, so the new file cannot be written there.
    EXPECT_FALSE(saveDocument(f.program(), w));
  }
  // The message says why (here the folder cannot take the new file).
  const QString said = "Error: Problem saving file " + f.home().path("site/keep.htm") + "\r\n\r\n";
  EXPECT_TRUE(f.prompter().last().text.startsWith(said)) << f.prompter().last().text.toStdString();
  // More than 8 characters after the prefix means a real reason follows, not just an empty line.
  EXPECT_GT(f.prompter().last().text.size(), said.size() + 8) << f.prompter().last().text.toStdString();
  EXPECT_TRUE(w->modified());
  EXPECT_EQ(w->caption(), f.home().path("site/keep.htm"));
  EXPECT_EQ(f.home().readFile("site/keep.htm"), "old");
}

TEST_F(Documents, ClosingAModifiedWindowAsks) {
  EditWindow* w = newDocument(f.program(), &f.window());
  // Unmodified: no question.
  w->parentWidget()->close();
  f.settle();
  EXPECT_TRUE(f.prompter().shown().isEmpty());

  w = newDocument(f.program(), &f.window());
  typeAtEnd("changed");
  f.prompter().answer(MsgResult::Cancel);
  // Answering Cancel makes close() return false and the window stays open.
  EXPECT_FALSE(w->parentWidget()->close());
  EXPECT_EQ(f.prompter().last().text,
            "The text in [Untitled:1] has changed.\r\nDo you want to save the changes?");
  EXPECT_EQ(f.prompter().last().title, "Veltrane Pro");
  EXPECT_EQ(f.prompter().last().icon, MsgIcon::Exclamation);
  EXPECT_EQ(f.prompter().last().buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(f.window().editWindows().size(), 1);

  f.prompter().answer(MsgResult::No);
  // Answering No closes without saving, and with no windows left the frame goes back to the main
  // menu bar.
  EXPECT_TRUE(w->parentWidget()->close());
  f.settle();
  EXPECT_TRUE(f.window().editWindows().isEmpty());
  EXPECT_EQ(f.window().currentMenuBar(), f.window().mainMenuBar());
}

TEST_F(Documents, ShutdownCancelKeepsTheProgramWithSettingsSaved) {
  newDocument(f.program(), &f.window());
  typeAtEnd("unsaved");
  f.prompter().answer(MsgResult::Cancel);
  EXPECT_FALSE(f.window().close());
  EXPECT_FALSE(f.window().shutdownDone());
  EXPECT_EQ(f.window().editWindows().size(), 1);
  // The settings file exists although the shutdown was cancelled and the window stays.
  EXPECT_TRUE(QFileInfo::exists(f.program().settingsPath));
}

TEST_F(Documents, ClearBackupDirectoryReportsTheCount) {
  const QString dir = f.program().options.backupDirectory;
  struct Case {
    int files;
    const char* report;
  } cases[] = {
      {0, "The backup directory is already empty. There are no files to delete."},
      {1, "One file has been deleted from Veltrane Pro's backup directory."},
      {3, "3 files have been deleted from Veltrane Pro's backup directory."},
  };
  for (const Case& c : cases) {
    // Each case first creates its count of empty .BAK files. The previous case left the directory
    // empty, so the count is exact.
    for (int i = 0; i < c.files; ++i) {
      QFile file(dir + QStringLiteral("b%1.BAK").arg(i));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    f.prompter().answer(MsgResult::OK);
    clearBackupDirectory(f.program());
    // The confirmation is the second-to-last message shown, and the report is the last.
    EXPECT_EQ(f.prompter().shown()[f.prompter().count() - 2].text,
              "Are you sure you want to delete all the files in Veltrane Pro's backup directory, " +
                  dir + "?");
    EXPECT_EQ(f.prompter().last().text, c.report);
    EXPECT_TRUE(QDir(dir).entryList(QDir::Files).isEmpty());
  }
}

TEST_F(Documents, InsertFileAtCursorAndSelectAll) {
  newDocument(f.program(), &f.window());
  f.control()->setTextAll("ab");
  // The caret at offset 1 sits between "a" and "b", so the inserted file lands there.
  f.control()->setCaretOffset(1);
  f.prompter().answer(f.home().writeFile("in.txt", "XY"));
  ASSERT_TRUE(f.run("InsertFile"));
  EXPECT_EQ(f.prompter().last().title, "Select File to Insert");
  EXPECT_EQ(f.control()->textAll(), "aXYb");
  ASSERT_TRUE(f.run("SelectAll"));
  EXPECT_EQ(f.control()->selTextAll(), "aXYb");
}

// Typing a character Windows-1252 cannot hold into such a file changes how it
// is saved: the status panel says so, once for the document.
TEST_F(Documents, TypingACharacterTheCodePageCannotHoldIsToldOnce) {
  const QString notice =
      "This document now holds characters that Windows-1252 cannot store: it will be saved as UTF-8.";
  const QString path = f.home().writeFile("old.html", QByteArray("caf\xe9\r\n"));
  // The file holds a single-byte code-page encoding. The meaning of the fourth argument, false, is
  // not shown here.
  ASSERT_NE(openDocument(f.program(), &f.window(), path, false), nullptr);
  f.window().setStatusText(QString());
  typeWideAtEnd(QString::fromUtf8("\xc3\xa9\xe2\x82\xac"));  // é and € fit
  EXPECT_EQ(f.window().statusText(), "");
  typeWideAtEnd(QString::fromUtf8("\xc5\x82"));  // ł does not
  EXPECT_EQ(f.window().statusText(), notice);
  // After the status is cleared, a second character of the same kind brings no new notice: the
  // notice is given once per document.
  f.window().setStatusText(QString());
  typeWideAtEnd(QString::fromUtf8("\xc5\x82"));
  EXPECT_EQ(f.window().statusText(), "");
  ASSERT_TRUE(saveDocument(f.program(), f.active()));
  // The save writes the whole file as UTF-8, the original first line included.
  EXPECT_EQ(f.home().readFile("old.html"), QByteArray("caf\xc3\xa9\r\n\xc3\xa9\xe2\x82\xac\xc5\x82\xc5\x82"));
  // A UTF-8 document says nothing.
  ASSERT_NE(openDocument(f.program(), &f.window(), f.home().writeFile("new.html", "x"), false), nullptr);
  typeWideAtEnd(QString::fromUtf8("\xc5\x82"));
  EXPECT_EQ(f.window().statusText(), "");
}

}  // namespace

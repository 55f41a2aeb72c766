// Open documents follow their files on disk: reload, the question of a
// modified window, deleted files, the program's own saves, and Save over a
// file that changed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <cstdio>

#include "editor/document_watcher.h"
#include "editor/documents.h"
#include "editor_fixture.h"
#include "support/wait.h"

using namespace vt;
using vt::test::EditorFixture;

namespace {

// How another program writes a file.
enum class Write { InPlace, ByRename };

// InPlace truncates and rewrites the existing file. ByRename writes the bytes to path + ".new" and
// then std::rename replaces the directory entry, so the document's path names a different file
// than the one the window opened.
void writeAsAnotherProgram(const QString& path, const QByteArray& bytes, Write how) {
  if (how == Write::InPlace) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
    return;
  }
  const QString temporary = path + QStringLiteral(".new");
  {
    QFile f(temporary);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }
  ASSERT_EQ(std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()), 0);
}

QByteArray numberedLines(int count, const QByteArray& first) {
  QByteArray out = first + "\r\n";
  for (int i = 2; i <= count; ++i) out += "<p>line " + QByteArray::number(i) + "</p>\r\n";
  return out;
}

class DocumentWatch : public ::testing::Test {
 protected:
  EditorFixture f;
  QString site;
  void SetUp() override {
    // With backups off, opening a page writes no .BAK beside it, so the site folder holds only the
    // files the tests write.
    f.program().options.autoBackup = false;
    site = f.home().path("site/");
    QDir().mkpath(site);
  }
  // Returns the full path even if the open failed; the EXPECT records that failure and the test
  // goes on.
  QString write(const QString& name, const QByteArray& bytes) {
    QFile file(site + name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    return site + name;
  }
  QByteArray read(const QString& path) {
    QFile file(path);
    // "<missing>" can never equal the expected file contents, so an absent file fails the
    // comparison visibly instead of reading as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  EditWindow* open(const QString& path) { return openDocument(f.program(), &f.window(), path); }
  void type(EditWindow* w, const QString& text) {
    w->editControl()->focusText();
    QTest::keyClicks(w->editControl()->focusProxy(), text);
  }
  void pressCtrl(EditWindow* w, Qt::Key key) {
    QWidget* target = w->editControl()->focusProxy();
    // Focus is set first so that the Ctrl shortcut reaches the edit control's own widget.
    target->setFocus();
    QTest::keyClick(target, key, Qt::ControlModifier);
  }
  // Answers the next Reload / Keep my text question.
  void answerReloadQuestion(bool reload) {
    // Registers a handler for the next modal QMessageBox. It checks both button labels by object
    // name, then clicks the chosen button, so the question is answered before any change is
    // written.
    f.prompter().onModal<QMessageBox>([reload](QMessageBox& box) {
      EXPECT_EQ(box.findChild<QPushButton*>("reloadButton")->text(), "Reload");
      EXPECT_EQ(box.findChild<QPushButton*>("keepButton")->text(), "Keep my text");
      box.findChild<QPushButton*>(reload ? "reloadButton" : "keepButton")->click();
    });
  }
};

TEST_F(DocumentWatch, AnUnmodifiedWindowReloadsKeepingCaretAndViewEveryTime) {
  for (Write how : {Write::InPlace, Write::ByRename}) {
    SCOPED_TRACE(how == Write::InPlace ? "in place" : "by rename");
    // Each pass rewrites the file and opens a fresh window, so the in-place and rename passes do
    // not share a window.
    const QString path = write("page.html", numberedLines(300, "<p>oftn</p>"));
    EditWindow* w = open(path);
    ASSERT_NE(w, nullptr);
    EditControl* c = w->editControl();
    w->setWordWrap(false);
    c->setCaretY(150);
    c->setCaretX(4);
    c->setTopY(120);
    // This confirms the scroll position took effect before any change, so the check after
    // reloading shows it was kept rather than never set.
    ASSERT_EQ(c->topY(), 120);
    // Twice: a save by rename ends the watch of the old file, so the file is watched anew.
    for (const QByteArray& first : {QByteArray("<p>often</p>"), QByteArray("<p>often, very</p>")}) {
      const QByteArray bytes = numberedLines(300, first);
      writeAsAnotherProgram(path, bytes, how);
      // waitUntil polls until the reloaded text matches. fromLatin1 is enough because
      // numberedLines produces only ASCII here.
      ASSERT_TRUE(test::waitUntil([&] { return c->textAll() == QString::fromLatin1(bytes); }))
          << "not reloaded after writing " << first.constData();
      EXPECT_FALSE(w->modified());
      EXPECT_EQ(c->caretY(), 150);
      EXPECT_EQ(c->caretX(), 4);
      EXPECT_EQ(c->topY(), 120);
      EXPECT_EQ(f.window().statusText(), "\"" + path + "\" changed on disk and has been reloaded.");
    }
    // An unmodified window reloads silently: no question was shown on either write.
    EXPECT_TRUE(f.prompter().shown().isEmpty());
    w->parentWidget()->close();
    // settle lets the closed window go away, so the next pass starts with no window on page.html.
    f.settle();
  }
}

TEST_F(DocumentWatch, TheProgramsOwnSavesAreNotChangesAndKeepTheWatch) {
  const QString path = write("own.html", "<p>start</p>");
  EditWindow* w = open(path);
  ASSERT_NE(w, nullptr);
  for (const char* typed : {"a", "b", "c"}) {
    type(w, typed);
    pressCtrl(w, Qt::Key_S);
    ASSERT_FALSE(w->modified());
  }
  // The caret stays at the start after opening, so each typed letter lands before the original
  // text, giving abc followed by the page.
  EXPECT_EQ(read(path), "abc<p>start</p>");
  // Modified again: a save taken for another program's change would ask here
  // (and an unscripted question fails the test).
  type(w, "d");
  f.settle();
  // checkNow runs the check at once instead of waiting for a notice from the file system.
  documentWatcher(f.program()).checkNow();
  EXPECT_TRUE(f.prompter().shown().isEmpty());
  EXPECT_EQ(w->editControl()->textAll(), "abcd<p>start</p>");
  EXPECT_TRUE(w->modified());
  // Each save replaced the file by a rename; the watch followed.
  pressCtrl(w, Qt::Key_S);
  // The Ctrl+S above saved the pending "d", so the window is unmodified and this outside write
  // reloads without a question.
  writeAsAnotherProgram(path, "<p>from elsewhere</p>", Write::ByRename);
  EXPECT_TRUE(test::waitUntil([&] { return w->editControl()->textAll() == "<p>from elsewhere</p>"; }));
  EXPECT_TRUE(f.prompter().shown().isEmpty());
}

TEST_F(DocumentWatch, AModifiedWindowAsksReloadOrKeepMyText) {
  const struct Case {
    bool reload;
    const char* text;  // in the window afterwards
    bool modified;
  } cases[] = {{true, "<p>theirs</p>", false}, {false, "mine<p>ours</p>", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reload ? "Reload" : "Keep my text");
    f.prompter().clear();
    const QString path = write("shared.html", "<p>ours</p>");
    EditWindow* w = open(path);
    ASSERT_NE(w, nullptr);
    type(w, "mine");
    answerReloadQuestion(c.reload);
    // The answer is scripted before the write because the question arrives asynchronously, once
    // the change is noticed.
    writeAsAnotherProgram(path, "<p>theirs</p>", Write::ByRename);
    ASSERT_TRUE(test::waitUntil([&] { return f.prompter().count() == 1; }));
    EXPECT_EQ(f.prompter().last().kind, test::Shown::Dialog);
    EXPECT_EQ(w->editControl()->textAll(), c.text);
    EXPECT_EQ(w->modified(), c.modified);
    // No scripted answer is left over, so the one question used exactly the answer given.
    EXPECT_FALSE(f.prompter().answersLeft());
    // The question is asked once for one change.
    documentWatcher(f.program()).checkNow();
    EXPECT_EQ(f.prompter().count(), 1);
    // Cleared so that closing asks no save question, which would be an unscripted prompt.
    w->setModified(false);
    w->parentWidget()->close();
    f.settle();
  }
}

TEST_F(DocumentWatch, SavingOverAFileThatChangedOnDiskAsksFirst) {
  // Ctrl+S straight after the change, before any notice has come in.
  const struct Case {
    MsgResult answer;
    QByteArray onDisk;
  } cases[] = {{MsgResult::No, "<p>replaced elsewhere</p>"}, {MsgResult::Yes, "mine<p>old</p>"}};
  for (const Case& c : cases) {
    f.prompter().clear();
    const QString path = write("over.html", "<p>old</p>");
    EditWindow* w = open(path);
    ASSERT_NE(w, nullptr);
    type(w, "mine");
    writeAsAnotherProgram(path, "<p>replaced elsewhere</p>", Write::InPlace);
    f.prompter().answer(c.answer);
    pressCtrl(w, Qt::Key_S);
    // Exactly one prompt, the save-over question, was shown before anything was written.
    ASSERT_EQ(f.prompter().count(), 1);
    EXPECT_EQ(f.prompter().last().text, "\"" + path +
                                            "\" has changed on disk since it was opened or last saved here."
                                            "\r\n\r\nSave over it?");
    EXPECT_EQ(f.prompter().last().buttons, MsgButtons::YesNo);
    EXPECT_EQ(f.prompter().last().defaultButton, MsgResult::No);
    EXPECT_EQ(read(path), c.onDisk);
    // Only a refused save leaves the window modified.
    EXPECT_EQ(w->modified(), c.answer == MsgResult::No);
    w->setModified(false);
    w->parentWidget()->close();
    f.settle();
  }
}

TEST_F(DocumentWatch, ADeletedFileKeepsItsTextAndAFileThatComesBackReloads) {
  const QString path = write("gone.html", "<p>keep me</p>");
  EditWindow* w = open(path);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(QFile::remove(path));
  // The deletion alone marks the window modified; the text is not cleared.
  ASSERT_TRUE(test::waitUntil([&] { return w->modified(); }));
  EXPECT_EQ(w->editControl()->textAll(), "<p>keep me</p>");
  EXPECT_EQ(f.window().statusText(),
            "\"" + path + "\" is no longer on disk. Its text stays in the window, marked as modified.");
  // The modified mark shows in the title as " *" after the path.
  EXPECT_EQ(w->windowTitle(), path + " *");
  // Only the deletion marked it: the file back on disk reloads without a question.
  writeAsAnotherProgram(path, "<p>back again</p>", Write::ByRename);
  ASSERT_TRUE(test::waitUntil([&] { return w->editControl()->textAll() == "<p>back again</p>"; }));
  EXPECT_FALSE(w->modified());
  EXPECT_TRUE(f.prompter().shown().isEmpty());
}

}  // namespace

// Save All, the modified mark in captions and the Window menu, and Exit,
// driven by the real keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "app/tag_palette.h"
#include "editor/document_watcher.h"
#include "editor/documents.h"
#include "editor_fixture.h"

using namespace vt;
using vt::test::EditorFixture;

namespace {

// Opens with Truncate so an existing file is replaced. A failed open is recorded as a non-fatal
// failure and the path is still returned, so calls can feed it straight into openDocument.
QString writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
  return path;
}

// A file that cannot be opened reads as "<missing>" rather than an empty array, so the comparison
// fails with a readable value.
QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Focuses the edit control's focus proxy before returning it, so key clicks reach the widget that
// takes the typing and the window's shortcuts.
QWidget* keyTarget(EditWindow* w) {
  QWidget* target = w->editControl()->focusProxy();
  target->setFocus();
  return target;
}

void typeInto(EditWindow* w, const QString& text) { QTest::keyClicks(keyTarget(w), text); }

// The entries of the Window menu's list of windows, as shown when it opens.
QStringList windowMenuEntries(MainWindow& window) {
  // The menu is matched by its exact text, ampersand included. With no match, a one-entry sentinel
  // list is returned so the comparison fails visibly instead of crashing.
  QMenu* menu = nullptr;
  for (QAction* a : window.editMenuBar()->actions())
    if (a->text() == "&Window") menu = a->menu();
  if (!menu) return {"<no Window menu>"};
  // Emitting aboutToShow lets the menu rebuild its window list as it would when opened. The
  // vtWindowEntry property is what separates those entries from the menu's fixed commands.
  Q_EMIT menu->aboutToShow();
  QStringList out;
  for (QAction* a : menu->actions())
    if (a->property("vtWindowEntry").toBool()) out << a->text();
  return out;
}

// Each step acts, lets events settle, then checks the modified flag, both titles, the Window menu
// and the caption. After Ctrl+S the saved text is "ab<p>morning</p>". Typing "c" and undoing it
// returns to that text, so the mark clears. One more undo removes "ab", so the mark returns.
TEST(ModifiedMark, CaptionAndWindowMenuFollowTypingUndoRedoAndSave) {
  EditorFixture f;
  f.program().options.autoBackup = false;
  const QString path = writeFile(f.home().path("morning.html"), "<p>morning</p>");
  EditWindow* w = openDocument(f.program(), &f.window(), path);
  ASSERT_NE(w, nullptr);
  auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  ASSERT_NE(sub, nullptr);
  const struct Step {
    const char* what;
    std::function<void()> act;
    bool modified;
  } steps[] = {
      {"opened", [] {}, false},
      {"typed", [&] { typeInto(w, "ab"); }, true},
      {"Ctrl+Z", [&] { QTest::keyClick(keyTarget(w), Qt::Key_Z, Qt::ControlModifier); }, false},
      {"Ctrl+Y", [&] { QTest::keyClick(keyTarget(w), Qt::Key_Y, Qt::ControlModifier); }, true},
      {"Ctrl+S", [&] { QTest::keyClick(keyTarget(w), Qt::Key_S, Qt::ControlModifier); }, false},
      {"typed after the save", [&] { typeInto(w, "c"); }, true},
      {"Ctrl+Z back to the saved text", [&] { QTest::keyClick(keyTarget(w), Qt::Key_Z, Qt::ControlModifier); },
       false},
      {"Ctrl+Z past the save", [&] { QTest::keyClick(keyTarget(w), Qt::Key_Z, Qt::ControlModifier); }, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    f.settle();
    // For example, a modified window shows the path followed by " *", and an unmodified one shows
    // the bare path.
    const QString shown = s.modified ? path + " *" : path;
    EXPECT_EQ(w->modified(), s.modified);
    EXPECT_EQ(w->windowTitle(), shown);
    EXPECT_EQ(sub->windowTitle(), shown);
    // Only one window is open, so the list holds one entry numbered "&1".
    EXPECT_EQ(windowMenuEntries(f.window()), QStringList{"&1 " + shown});
    EXPECT_EQ(w->caption(), path);  // the caption itself stays the path
  }
  // The last save happened at the Ctrl+S step. The later typing and undos never reached the disk.
  EXPECT_EQ(readFile(path), "ab<p>morning</p>");
}

// Untitled windows are numbered in order of creation. The import takes "Untitled:2" and carries
// the mark before any typing.
TEST(ModifiedMark, UntitledAndImportedDocuments) {
  EditorFixture f;
  f.program().options.insertStartTemplate = false;
  EditWindow* w = newDocument(f.program(), &f.window());
  EXPECT_EQ(w->windowTitle(), "Untitled:1");
  typeInto(w, "x");
  EXPECT_EQ(w->windowTitle(), "Untitled:1 *");
  // An import is modified from the start (it has no file yet), also at its first text.
  const QString text = writeFile(f.home().path("notes.txt"), "one line");
  EditWindow* imported = importTextFile(f.program(), &f.window(), text);
  ASSERT_NE(imported, nullptr);
  EXPECT_EQ(imported->windowTitle(), "Untitled:2 *");
  EXPECT_EQ(windowMenuEntries(f.window()), (QStringList{"&1 Untitled:1 *", "&2 Untitled:2 *"}));
}

// Windows a, c and the untitled one are modified and b is not. One queued answer serves the single
// Save As that the untitled window needs.
TEST(SaveAll, CtrlShiftSSavesEveryModifiedWindowAndOnlyThose) {
  EditorFixture f;
  f.program().options.autoBackup = false;
  f.program().options.insertStartTemplate = false;
  QDir().mkpath(f.home().path("site"));
  const QString a = writeFile(f.home().path("site/a.html"), "<p>a</p>");
  const QString b = writeFile(f.home().path("site/b.html"), "<p>b</p>");
  const QString c = writeFile(f.home().path("site/c.html"), "<p>c</p>\n");
  EditWindow* wa = openDocument(f.program(), &f.window(), a);
  EditWindow* wb = openDocument(f.program(), &f.window(), b);
  EditWindow* wc = openDocument(f.program(), &f.window(), c);
  EditWindow* untitled = newDocument(f.program(), &f.window());
  ASSERT_TRUE(wa && wb && wc && untitled);
  typeInto(wa, "A");
  typeInto(wc, "C");
  typeInto(untitled, "new page");
  // This stamp is taken before the save so that the check at 137 can show b's file was not
  // rewritten.
  const DiskStamp bBefore = DiskStamp::of(b);
  const QString d = f.home().path("site/d.html");
  f.prompter().answer(d);  // the Save As of the untitled window

  // The keys are pressed in wb, an unmodified window, so the test shows Save All covers every
  // window and not just the active one.
  QTest::keyClick(keyTarget(wb), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  f.settle();

  // Only one question is asked, because the three windows with files save without asking.
  ASSERT_EQ(f.prompter().count(), 1);
  EXPECT_EQ(f.prompter().last().kind, test::Shown::SaveFile);
  EXPECT_EQ(readFile(a), "A<p>a</p>");
  EXPECT_EQ(readFile(c), "C<p>c</p>\n");
  EXPECT_EQ(readFile(d), "new page");
  EXPECT_TRUE(DiskStamp::of(b) == bBefore) << "an unmodified window was written";
  for (EditWindow* w : {wa, wb, wc, untitled}) {
    EXPECT_FALSE(w->modified()) << w->caption().toStdString();
    EXPECT_FALSE(w->windowTitle().endsWith(" *")) << w->windowTitle().toStdString();
  }
  // After its Save As, the untitled window's caption becomes the chosen path.
  EXPECT_EQ(untitled->caption(), d);

  // A cancelled Save As leaves that window modified and saves the others.
  EditWindow* second = newDocument(f.program(), &f.window());
  typeInto(second, "draft");
  typeInto(wa, "B");
  f.prompter().answer(test::Cancel{});
  QTest::keyClick(keyTarget(wa), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  // "B" is typed after the earlier "A", giving "AB<p>a</p>". The cancelled Save As of the other
  // window does not stop a from being written.
  EXPECT_EQ(readFile(a), "AB<p>a</p>");
  EXPECT_TRUE(second->modified());
}

TEST(SaveAll, IsInBothFileMenusNextToSave) {
  EditorFixture f;
  const Command* c = f.window().commands().find("SaveAll");
  ASSERT_NE(c, nullptr);
  // Save All's shortcut is Ctrl+Shift+S. The loop below fails, naming the command, for any other
  // command that shares this key.
  EXPECT_EQ(c->shortcut, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  // No other command claims the key.
  for (const QString& id : f.window().commands().ids()) {
    if (id == "SaveAll") continue;
    EXPECT_NE(f.window().commands().find(id)->shortcut, c->shortcut) << id.toStdString();
  }
  QStringList editFile;
  for (const MenuEntry& e : f.window().layout().entries("edit/&File")) editFile << e.id;
  const qsizetype save = editFile.indexOf("Save");
  ASSERT_GE(save, 0);
  // value() gives an empty string when Save is the last entry, so the check fails instead of
  // reading past the list.
  EXPECT_EQ(editFile.value(save + 1), "SaveAll");
  QStringList mainFile;
  for (const MenuEntry& e : f.window().layout().entries("main/&File")) mainFile << e.id;
  EXPECT_TRUE(mainFile.contains("SaveAll"));
}

// Exit with a modified window: every question comes before anything closes.
TEST(ExitQuestion, CancelLeavesEveryWindowAndToolBarAsItWas) {
  // With Cancel nothing ends and b keeps its disk text. With No the program ends unsaved. With Yes
  // it ends after writing the typed text.
  const struct Case {
    MsgResult answer;
    bool ends;
    QByteArray onDisk;  // the modified document's file afterwards
  } cases[] = {{MsgResult::Cancel, false, "<p>b</p>"},
               {MsgResult::No, true, "<p>b</p>"},
               {MsgResult::Yes, true, "typed<p>b</p>"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.answer));
    // A fresh fixture is made per case, because the No and Yes answers shut the window down.
    EditorFixture f;
    f.program().options.autoBackup = false;
    // The palette and the table toolbar are shown, so a cancelled exit can be checked to leave at
    // least two tool windows visible.
    f.window().setPaletteVisible(true);
    f.run("TableToolBar");
    const QList<QWidget*> toolWindows = f.window().toolWindows().loaded();
    int visibleToolWindows = 0;
    for (QWidget* w : toolWindows) visibleToolWindows += w->isVisible() ? 1 : 0;
    ASSERT_GE(visibleToolWindows, 2);
    // The unmodified window comes first, so it would be the first to close.
    const QString a = writeFile(f.home().path("a.html"), "<p>a</p>");
    const QString b = writeFile(f.home().path("b.html"), "<p>b</p>");
    // QPointer becomes null if the window is deleted, which the check at 212 relies on.
    QPointer<EditWindow> wa = openDocument(f.program(), &f.window(), a);
    QPointer<EditWindow> wb = openDocument(f.program(), &f.window(), b);
    typeInto(wb, "typed");
    f.prompter().answer(c.answer);

    QTest::keyClick(keyTarget(wb), Qt::Key_Q, Qt::ControlModifier);
    f.settle();

    // There are two windows, but only the modified one asks a question. The text uses "\r\n"
    // between its two sentences.
    ASSERT_EQ(f.prompter().count(), 1);
    EXPECT_EQ(f.prompter().last().text, "The text in [" + b + "] has changed.\r\nDo you want to save the changes?");
    EXPECT_EQ(f.window().shutdownDone(), c.ends);
    EXPECT_EQ(readFile(b), c.onDisk);
    if (c.ends) {
      EXPECT_TRUE(f.window().editWindows().isEmpty());
      continue;
    }
    ASSERT_TRUE(wa && wb);
    EXPECT_EQ(f.window().editWindows().size(), 2);
    EXPECT_TRUE(wa->isVisible());
    EXPECT_TRUE(wb->isVisible());
    EXPECT_TRUE(wb->modified());
    EXPECT_TRUE(f.window().paletteVisible());
    int stillVisible = 0;
    for (QWidget* w : f.window().toolWindows().loaded()) stillVisible += w->isVisible() ? 1 : 0;
    // A cancelled exit leaves as many tool windows visible as before the key was pressed.
    EXPECT_EQ(stillVisible, visibleToolWindows);
    EXPECT_TRUE(f.window().isVisible());
  }
}

}  // namespace

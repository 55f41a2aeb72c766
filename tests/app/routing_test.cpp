/*
 * Drives the main window through real clicks, keys and command ids. It checks what each route
 * inserts into the edit control, what the prompter is asked, and how the window lays out its
 * menus, tool bars, tool windows, dialogs and help. Every test gets a fresh EditorFixture. The
 * click helper sends a press and a release, so the buttons' press guard lets the click through.
 * Options are set on f.program() just before running a command, because the case rule, line breaks
 * and paragraph style are read when the command runs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMdiSubWindow>
#include <QTimer>
#include <QToolButton>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QUrl>
#include <QFile>
#include <QRegularExpression>

#include <functional>

#include "app/command_line_mode.h"
#include "app/command_line_modes.h"
#include "app/popup_menus.h"
#include "app/tag_palette.h"
#include "app/tool_bars.h"
#include "editor/documents.h"
#include "editor/editor_state.h"
#include "editor/insertion.h"
#include "editor/overflow_bar.h"
#include "editor_fixture.h"
#include "settings/help_window.h"
#include "settings/ini_store.h"
#include "settings/window_helpers.h"

using namespace vt;
using vt::test::EditorFixture;

namespace {

class Routing : public ::testing::Test {
 protected:
  EditorFixture f;
  // A real click: press and release on the button.
  void click(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, button, Qt::NoModifier, w->rect().center());
  }
  CommandButton* button(const char* name) { return f.window().toolButton(name); }
  QWidget* paletteButton(int i) {
    return f.window().palette()->findChild<QWidget*>(QStringLiteral("TagPaletteButton(%1)").arg(i));
  }
  // The start template is switched off before opening, so the new control holds only the given
  // text; the default gives an empty document.
  EditControl* newEmptyDocument(const QString& text = QString()) {
    f.program().options.insertStartTemplate = false;
    newDocument(f.program(), &f.window());
    f.control()->setTextAll(text);
    return f.control();
  }
};

// The first click, answered with Cancel, asks once and opens no window. The second, answered with
// OK, opens a window with its start template and inserts the bold tags at the caret, which lies
// inside TITLE.
TEST_F(Routing, BoldWithoutDocumentAsksForAWindow) {
  f.prompter().answer(MsgResult::Cancel);
  click(button("Bold"));
  ASSERT_EQ(f.prompter().count(), 1);
  EXPECT_EQ(f.prompter().last().text,
            "To use this tool an edit window must be open. \r\n\r\nWould you like to open a new edit window?");
  EXPECT_EQ(f.prompter().last().icon, MsgIcon::Information);
  EXPECT_EQ(f.prompter().last().buttons, MsgButtons::OKCancel);
  EXPECT_TRUE(f.window().editWindows().isEmpty());

  f.prompter().answer(MsgResult::OK);
  click(button("Bold"));
  ASSERT_NE(f.active(), nullptr);
  const QString text = f.control()->textAll();
  const int caret = f.control()->caretOffset();
  // The caret stands after "<B>", so going back 3 and taking 7 characters gives both tags with the
  // caret between them.
  EXPECT_EQ(text.mid(caret - 3, 7), "<B></B>");
  EXPECT_TRUE(text.startsWith("<HTML>\r\n<HEAD>\r\n<TITLE><B></B></TITLE>"));
}

// The selection is set only before the real click, so the text stays "word" after click() whether
// or not a selection would have changed it.
TEST_F(Routing, PressGuardIgnoresClicksThatDidNotStartWithAPress) {
  EditControl* c = newEmptyDocument("word");
  button("Bold")->click();  // as the keyboard would: no mouse press
  EXPECT_EQ(c->textAll(), "word");
  c->setSelection(0, 4);
  click(button("Bold"));
  EXPECT_EQ(c->textAll(), "<B>word</B>");
}

// With no document, palette button 6 only opens a window and its tag does not go in. Each later
// click appends at the caret: button 1 then button 0 give two tags, each followed by a line end.
// With lowerCaseFlag set, button 11 gives its tag in lower case with no line end.
TEST_F(Routing, PaletteWithoutDocumentOnlyOffersAWindow) {
  f.prompter().answer(MsgResult::OK);
  click(paletteButton(6));
  ASSERT_NE(f.active(), nullptr);
  EXPECT_FALSE(f.control()->textAll().contains("<LI>"));
  // With the window there, the button inserts at the caret.
  f.control()->setTextAll("");
  click(paletteButton(1));
  EXPECT_EQ(f.control()->textAll(), "<BR>\r\n");
  click(paletteButton(0));
  EXPECT_EQ(f.control()->textAll(), "<BR>\r\n<HR>\r\n");
  f.program().options.lowerCaseFlag = true;
  click(paletteButton(11));
  EXPECT_EQ(f.control()->textAll(), "<BR>\r\n<HR>\r\n<dir>");
}

// The x positions must rise strictly with the index, so the buttons stand left to right in index
// order; lastX starts at -1 so that button 0 at x 0 passes.
TEST_F(Routing, PaletteButtonsInIndexOrderWithTips) {
  TagPalette* palette = f.window().palette();
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(palette->windowTitle(), "Basic Tags");
  int lastX = -1;
  const char* captions[] = {"<HR>", "<BR>", "<OL>", "</OL>", "<UL>", "</UL>", "<LI>",
                            "<DD>", "<DL>", "</DL>", "<DT>", "<DIR>", "</DIR>"};
  for (int i = 0; i < 13; ++i) {
    auto* b = qobject_cast<QToolButton*>(paletteButton(i));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), captions[i]);
    EXPECT_GT(b->x(), lastX);
    lastX = b->x();
  }
  EXPECT_EQ(paletteButton(7)->toolTip(), "Definition description");
  // An enter event on a button puts that button's status text in the main window's status panel.
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(paletteButton(1), &enter);
  EXPECT_EQ(f.window().statusText(), "Insert 'Line Break' (<BR>) tag at cursor");
}

TEST_F(Routing, ReversedSelectionIsBracketedExactly) {
  EditControl* c = newEmptyDocument("one two three\r\nfour five");
  c->setSelStartY(2);
  c->setSelStartX(5);  // after "four"
  c->setSelEndY(1);
  c->setSelEndX(5);  // after "one "
  wrapWithTag(insertionOf(f.program()), "b", c);
  EXPECT_EQ(c->textAll(), "one <B>two three\r\nfour</B> five");
  EXPECT_EQ(editorState(f.program()).lastCommand.code, 7);
  EXPECT_EQ(editorState(f.program()).lastCommand.text, "B");
}

// An empty document gets both tags with the caret between them, at offset 3. With lowerCaseFlag
// set, the selected "x" gives "<cite>x</cite>" and the caret ends after the closing tag, at 6 + 1
// + 7 = 14. wrapBlock puts an empty line between its tags, and a comment has no case to follow.
TEST_F(Routing, WrapWithTagCases) {
  EditControl* c = newEmptyDocument();
  wrapWithTag(insertionOf(f.program()), "b", c);
  EXPECT_EQ(c->textAll(), "<B></B>");
  EXPECT_EQ(c->caretOffset(), 3);
  f.program().options.lowerCaseFlag = true;
  c->setTextAll("x");
  c->setSelection(0, 1);
  wrapWithTag(insertionOf(f.program()), "CITE", c);
  EXPECT_EQ(c->textAll(), "<cite>x</cite>");
  EXPECT_EQ(c->caretOffset(), 14);
  c->setTextAll("");
  wrapBlock(insertionOf(f.program()), "HTML", c);
  EXPECT_EQ(c->textAll(), "<html>\r\n\r\n</html>");
  c->setTextAll("note");
  c->setSelection(0, 4);
  wrapComment(insertionOf(f.program()), c);
  EXPECT_EQ(c->textAll(), "<!--note-->");
}

// The middle paragraph is long enough to wrap over several display lines in a control 200 pixels
// wide. The list still gets one item per line end, three in all, and is recorded as code 6. An
// empty text gives a list with one empty item and a line end after the closing tag.
TEST_F(Routing, ListOfThreeParagraphsWithAWrappedOneGivesThreeItems) {
  EditControl* c = newEmptyDocument(
      "first\r\n" + QString("a long paragraph that word wrap breaks over several display lines ").repeated(6) +
      "\r\nthird");
  c->resize(200, 300);
  c->setSelection(0, c->textLength());
  listFromSelection(insertionOf(f.program()), c, "UL");
  const QString text = c->textAll();
  EXPECT_EQ(text.count("<LI>"), 3);
  EXPECT_TRUE(text.startsWith("<UL>\r\n<LI>first\r\n<LI>a long"));
  EXPECT_TRUE(text.endsWith("<LI>third\r\n</UL>"));
  EXPECT_EQ(editorState(f.program()).lastCommand.code, 6);

  c->setTextAll("");
  listFromSelection(insertionOf(f.program()), c, "OL");
  EXPECT_EQ(c->textAll(), "<OL>\r\n<LI>\r\n</OL>\r\n");
}

// When there are several lines, each one, the last included, gets a break, while a single line
// gets none. With bracketParagraphs and style 2, each paragraph is bracketed in a centred P;
// without bracketing, a P goes at the end of each line.
TEST_F(Routing, LineBreaksAndParagraphMarkings) {
  EditControl* c = newEmptyDocument("one\r\ntwo\r\nthree");
  autoinsertLineBreaks(insertionOf(f.program()), c, false);
  EXPECT_EQ(c->textAll(), "one<BR>\r\ntwo<BR>\r\nthree<BR>");
  c->setTextAll("only line");
  autoinsertLineBreaks(insertionOf(f.program()), c, false);
  EXPECT_EQ(c->textAll(), "only line");

  f.program().options.bracketParagraphs = true;
  f.program().options.bracketParagraphsStyle = 2;
  c->setTextAll("Text\r\n\r\nMore");
  autoinsertParagraphMarkings(insertionOf(f.program()), c, false);
  EXPECT_EQ(c->textAll(), "<P ALIGN=\"CENTER\">Text</P>\r\n\r\n<P ALIGN=\"CENTER\">More</P>");
  f.program().options.bracketParagraphs = false;
  c->setTextAll("a\r\nb");
  autoinsertParagraphMarkings(insertionOf(f.program()), c, false);
  EXPECT_EQ(c->textAll(), "a<P>\r\nb<P>");
}

// Lines selected with the keys end at column 1 of the line after them: that
// line is not one of the selected lines, and no command adds a line.
TEST_F(Routing, LineCommandsTakeTheLinesTheKeysSelected) {
  // command is a command id, shiftDowns the number of Shift+Down presses from the document start,
  // and result the expected text.
  struct Case {
    const char* command;
    int shiftDowns;
    const char* result;
  } cases[] = {
      {"CommandLineBreaks", 2, "aa<BR>\r\nbb<BR>\r\ncc\r\ndd"},
      {"CommandLineBreaks", 3, "aa<BR>\r\nbb<BR>\r\ncc<BR>\r\ndd"},
      {"CommandLineBreaks", 1, "aa\r\nbb\r\ncc\r\ndd"},  // one line: nothing to do
      {"CommandParagraphMarkings", 2, "aa<P>\r\nbb<P>\r\ncc\r\ndd"},
      {"CommandBulletedList", 2, "<UL>\r\n<LI>aa\r\n<LI>bb\r\n</UL>\r\ncc\r\ndd"},
      {"CommandBulletedList", 1, "<UL>\r\n<LI>aa\r\n</UL>\r\nbb\r\ncc\r\ndd"},
      {"CommandNumberedList", 3, "<OL>\r\n<LI>aa\r\n<LI>bb\r\n<LI>cc\r\n</OL>\r\ndd"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(QStringLiteral("%1, %2 lines").arg(k.command).arg(k.shiftDowns).toStdString());
    EditControl* c = newEmptyDocument("aa\r\nbb\r\ncc\r\ndd");
    // Ctrl+Home puts the caret at offset 0. Each Shift+Down extends the selection to column 1 of
    // the next line, so n presses select n whole lines. One selected line is left alone by line
    // breaks but still becomes a one-item list.
    QTest::keyClick(c->focusProxy(), Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < k.shiftDowns; ++i) QTest::keyClick(c->focusProxy(), Qt::Key_Down, Qt::ShiftModifier);
    f.run(k.command);
    EXPECT_EQ(c->textAll(), k.result);
  }
  // The whole text: its final line end is no line of its own.
  EditControl* c = newEmptyDocument("x\r\ny\r\n");
  // "x\r\ny\r\n" has two lines, and each one gets a break.
  f.run("CommandLineBreaks");
  EXPECT_EQ(c->textAll(), "x<BR>\r\ny<BR>\r\n");
  // "hello\r\n" is then one line, which line breaks leave alone, as in the one-line case above.
  c = newEmptyDocument("hello\r\n");
  f.run("CommandLineBreaks");
  EXPECT_EQ(c->textAll(), "hello\r\n");
  // A list of lines that end inside the last one leaves the rest of it after the list.
  c = newEmptyDocument("aa\r\nbb rest");
  // Offsets 0 to 6 cover a, a, CR, LF, b, b, so the selection ends after "bb" and " rest" stays
  // after the list.
  c->setSelection(0, 6);
  f.run("CommandBulletedList");
  EXPECT_EQ(c->textAll(), "<UL>\r\n<LI>aa\r\n<LI>bb\r\n</UL>\r\n rest");
}

// With lineBreaks at 3, the button puts a line end on both sides of the tag; with lineBreaks at 0,
// further down, it inserts the tag alone.
TEST_F(Routing, ParagraphButtonFollowsItsSettings) {
  EditControl* c = newEmptyDocument();
  f.program().options.lineBreaks = 3;
  click(button("ParagraphButton"));
  EXPECT_EQ(c->textAll(), "\r\n<P>\r\n");
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(button("ParagraphButton"), &enter);
  EXPECT_EQ(f.window().statusText(), "Insert 'Begin new paragraph' (<P>) tag at cursor");

  // "Bracket with <P ALIGN=&CENTER></P>" twice switches back to the tag only.
  f.run("ParagraphStyle(2)");
  EXPECT_TRUE(f.program().options.bracketParagraphs);
  EXPECT_EQ(f.program().options.bracketParagraphsStyle, 2);
  QApplication::sendEvent(button("ParagraphButton"), &enter);
  EXPECT_EQ(f.window().statusText(), "Bracket selected text with paragraph (<P></P>) tags");
  f.run("ParagraphStyle(2)");
  EXPECT_FALSE(f.program().options.bracketParagraphs);
  c->setTextAll("");
  f.program().options.lineBreaks = 0;
  click(button("ParagraphButton"));
  EXPECT_EQ(c->textAll(), "<P>");
}

// Paste inserts the clipboard text as it is, but the repeat inserts it through the case rule, in
// upper case here because lowerCaseFlag is not set.
TEST_F(Routing, RepeatAfterPasteUsesTheCaseRule) {
  EditControl* c = newEmptyDocument();
  QApplication::clipboard()->setText("<em>hi</em>");
  f.run("Paste");
  EXPECT_EQ(c->textAll(), "<em>hi</em>");
  f.run("CommandRepeat");
  EXPECT_EQ(c->textAll(), "<em>hi</em><EM>HI</EM>");
  // Nothing recorded: a repeat does nothing.
  editorState(f.program()).lastCommand = LastCommandRecord{};
  f.run("CommandRepeat");
  EXPECT_EQ(c->textAll(), "<em>hi</em><EM>HI</EM>");
}

// The caption is checked first, so the command under test is known to be the ampersand-escaped
// entity entry. Its entity goes in unchanged under both case settings. entityOfIsoCaption turns
// the doubled "&&" of a caption into the single "&" of the entity.
TEST_F(Routing, IsoEntitiesKeepTheirCase) {
  EditControl* c = newEmptyDocument();
  const QString copyId = "ISOCharacter(5)";
  ASSERT_EQ(f.window().commands().find(copyId)->caption, QString::fromUtf8("\xc2\xa9  (&&copy;)"));
  f.run(copyId);
  f.program().options.lowerCaseFlag = true;
  f.run(copyId);
  EXPECT_EQ(c->textAll(), "&copy;&copy;");
  EXPECT_EQ(entityOfIsoCaption("<  (&&lt;)"), "&lt;");
}

// The web root goes in as a file URL. The file picked in the local-file dialog keeps its case in
// the URL, and that command is recorded as code 10.
TEST_F(Routing, OtherInsertions) {
  EditControl* c = newEmptyDocument();
  f.program().options.webRoot = "/home/ann/WebRoot/";
  f.run("InsertWebRoot");
  EXPECT_EQ(c->textAll(), "file:///home/ann/WebRoot/");
  c->setTextAll("");
  f.run("CreatedWithLink");
  EXPECT_EQ(c->textAll(),
            "<A HREF=\"http://www.orbent.example/\">This page was created with Veltrane Pro</A>");
  c->setTextAll("");
  // A string answer is the path that the file dialog returns.
  f.prompter().answer(QString("/Home/Ann/Pic.GIF"));
  f.run("LocalFileReference");
  EXPECT_EQ(f.prompter().last().title, "Select Name of Local File");
  EXPECT_TRUE(f.prompter().last().file.filter.contains("*.png;*.gif;*.jpg;*.jpeg;*.webp;*.svg"));
  EXPECT_EQ(c->textAll(), "file:///Home/Ann/Pic.GIF");  // the file's own case: another case is another file
  EXPECT_EQ(editorState(f.program()).lastCommand.code, 10);
}

// Ctrl+U wraps the selection in U tags. Backspace over offsets 3 to 7, the word between the tags,
// deletes it. Shift+Enter on a selection puts a P after the selected text.
TEST_F(Routing, TypingKeys) {
  EditControl* c = newEmptyDocument("word");
  c->setSelection(0, 4);
  QTest::keyClick(c->focusProxy(), Qt::Key_U, Qt::ControlModifier);
  EXPECT_EQ(c->textAll(), "<U>word</U>");
  c->setSelection(3, 7);
  QTest::keyClick(c->focusProxy(), Qt::Key_Backspace);
  EXPECT_EQ(c->textAll(), "<U></U>");
  c->setTextAll("para");
  c->setSelection(0, 4);
  QTest::keyClick(c->focusProxy(), Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_TRUE(c->textAll().startsWith("para<P>"));
  EXPECT_GT(c->count(), 1);  // the Enter went on to the control
}

// Ctrl+W belongs to "Insert web root": the edit window's frame (its system
// menu's Close takes Ctrl+W on some desktops) must not claim it too, or Qt
// calls the key ambiguous and nothing happens.
TEST_F(Routing, CtrlWInsertsTheWebRootThroughRealKeys) {
  EditControl* c = newEmptyDocument();
  f.program().options.webRoot = "/home/ann/WebRoot/";
  QWidget* target = c->focusProxy();
  // The key goes to the control's focus proxy, so the shortcut is resolved from inside the edit
  // window, where the frame's Close would also compete for it.
  target->setFocus();
  QTest::keyClick(target, Qt::Key_W, Qt::ControlModifier);
  f.settle();
  ASSERT_NE(f.control(), nullptr) << "the window was closed";
  EXPECT_EQ(f.control()->textAll(), "file:///home/ann/WebRoot/");
}

// Each round opens the file, then selects all, bolds and saves with real keys. The file on disk
// shows the case rule in force at Ctrl+B.
TEST_F(Routing, CtrlAThenCtrlBThenCtrlSOnAnOpenedFile) {
  for (bool lower : {false, true}) {
    f.program().options.lowerCaseFlag = lower;
    f.program().options.autoBackup = false;
    const QString path = f.home().writeFile("t.htm", "word");
    f.window().openCommandLineFile(path);
    QWidget* target = f.control()->focusProxy();
    target->setFocus();
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(f.home().readFile("t.htm"), lower ? "<b>word</b>" : "<B>word</B>");
    // The window is closed at the end of each round, so the next round opens a fresh one on the
    // same file.
    f.active()->parentWidget()->close();
    f.settle();
  }
}

// FilterSpurious asks first, with Cancel as the message's default button, and the Cancel answer
// leaves the text as it was. FilterStripHtml removes the tags and reports completion.
TEST_F(Routing, FiltersMenuRunsTheFilters) {
  EditControl* c = newEmptyDocument("a\tb\r\n<b>bold</b>");
  f.prompter().answer(MsgResult::Cancel);
  f.run("FilterSpurious");
  EXPECT_EQ(f.prompter().last().defaultButton, MsgResult::Cancel);
  EXPECT_EQ(c->textAll(), "a\tb\r\n<b>bold</b>");
  c->setCaretOffset(0);
  f.run("FilterStripHtml");
  EXPECT_EQ(f.prompter().last().text, "Filter operation complete.");
  EXPECT_FALSE(c->textAll().contains("<b>"));
}

// Tab goes into the text at the caret instead of moving focus.
TEST_F(Routing, TabKeyInsertsATab) {
  EditControl* c = newEmptyDocument("ab");
  c->setCaretOffset(1);
  QTest::keyClick(c->focusProxy(), Qt::Key_Tab);
  EXPECT_EQ(c->textAll(), "a\tb");
}

// Dropped files open from last to first, so c is the first window in the list and a the last. The
// .txt file gets a BR at each line end when it opens, and a, opened last, becomes RecentFile1.
TEST_F(Routing, DroppedFilesOpenLastFirstAndStopAtTheFirstFailure) {
  f.program().options.autoBackup = false;
  f.program().options.insertStartTemplate = false;
  const QString a = f.home().writeFile("a.htm", "A");
  const QString b = f.home().writeFile("b.txt", "B1\r\nB2");
  const QString c = f.home().writeFile("c.htm", "C");
  f.window().openDroppedFiles({a, b, c});
  const auto windows = f.window().editWindows();
  ASSERT_EQ(windows.size(), 3);
  EXPECT_EQ(windows[0]->caption(), c);
  EXPECT_EQ(windows[1]->editControl()->textAll(), "B1<BR>\r\nB2<BR>");
  EXPECT_EQ(windows[2]->caption(), a);
  EXPECT_EQ(ini::readValue(f.program().settingsPath, "Recent Files", "RecentFile1", 4095).value_or(""), a);

  // A directory in the middle stops the series with the open error.
  f.window().openDroppedFiles({a, f.home().dir() + "ProBack", c});
  // In the second drop c opens and the directory fails, so one window is added and a is never
  // reached.
  EXPECT_EQ(f.window().editWindows().size(), 4);
  EXPECT_EQ(f.prompter().last().title, "File Error");
}

// Without an edit window the main menu bar shows; opening a document switches to the edit menu
// bar, whose twelve titles are checked in order. f.run returns false for a command that is present
// but disabled.
TEST_F(Routing, MenuBarsFollowTheActiveWindow) {
  EXPECT_EQ(f.window().currentMenuBar(), f.window().mainMenuBar());
  QStringList titles;
  for (QAction* a : f.window().editMenuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&Options", "F&ilters", "&ISO", "&Command", "&Special",
                                 "&URL", "O&bjects", "&Publish", "&Window", "&Help"}));
  newDocument(f.program(), &f.window());
  EXPECT_EQ(f.window().currentMenuBar(), f.window().editMenuBar());
  // A command of a feature not built yet is present and disabled.
  EXPECT_FALSE(f.run("ConvertBookmarkFile"));
}

TEST_F(Routing, PopupMenus) {
  PopupMenus& popups = f.window().popups();
  EXPECT_EQ(popups.stylesMenu()->actions().size(), 18);
  f.program().options.lowerCaseFlag = true;
  // The signal is emitted by hand, as when the menu opens, so the tag entries follow the
  // lowerCaseFlag set just before and come out in lower case.
  QMetaObject::invokeMethod(popups.rightMouseButtonMenu(), "aboutToShow");
  QStringList literals;
  for (QAction* a : popups.rightMouseButtonMenu()->actions())
    if (a->objectName().startsWith("PopupTag(")) literals << a->text();
  EXPECT_EQ(literals, QStringList({"<p>", "</p>", "<br>", "<hr>", "<li>", "<ul>", "</ul>", "<ol>", "</ol>"}));
}

// A plain Enter event on the tool bar itself, not on a button, clears the status text.
TEST_F(Routing, StatusPanelTexts) {
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(button("Bold"), &enter);
  EXPECT_EQ(f.window().statusText(), "Selected text will be displayed as BOLD");
  QEvent plain(QEvent::Enter);
  QApplication::sendEvent(f.window().upperToolBar(), &plain);
  EXPECT_EQ(f.window().statusText(), "");
  EXPECT_EQ(button("HeadingButton(4)")->toolTip(), "Mark text a heading level 5");
}

// Minimizing hides the palette and restoring shows it again. With the table tool bar opened as
// well, at least two tool windows are visible after restoring.
TEST_F(Routing, MinimizingHidesToolWindowsAndRestoringShowsThem) {
  f.window().setPaletteVisible(true);
  f.run("TableToolBar");
  QWidget* palette = f.window().palette();
  ASSERT_TRUE(palette->isVisible());
  f.window().showMinimized();
  QApplication::processEvents();
  EXPECT_FALSE(palette->isVisible());
  f.window().showNormal();
  QApplication::processEvents();
  EXPECT_TRUE(palette->isVisible());
  int visibleToolWindows = 0;
  for (QWidget* w : f.window().toolWindows().loaded()) visibleToolWindows += w->isVisible() ? 1 : 0;
  EXPECT_GE(visibleToolWindows, 2);
}

// Status texts quote tags: they show as typed, on one line, and the status
// bar keeps its height.
TEST_F(Routing, StatusPanelShowsTagsAsText) {
  auto* status = f.window().findChild<QLabel*>("p3dStatus");
  ASSERT_NE(status, nullptr);
  f.window().setStatusText(QString());
  f.settle();
  // The height is taken with an empty status, so the long text below is measured against the bar's
  // base height.
  const int height = f.window().statusBar()->sizeHint().height();
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(button("ParagraphButton"), &enter);
  EXPECT_EQ(status->text(), "Insert 'Begin new paragraph' (<P>) tag at cursor");
  EXPECT_EQ(status->textFormat(), Qt::PlainText);
  f.window().setStatusText(
      "Mark the beginning of a definition list (glossary) of <DT> (term) , <DD> (definition) element pairs");
  f.settle();
  EXPECT_EQ(f.window().statusBar()->sizeHint().height(), height);
  EXPECT_LE(status->sizeHint().height(), height);
}

// Esc in the browser must close or hide the help window. The QPointer becomes null if the window
// is deleted, so either outcome passes.
TEST_F(Routing, EscClosesTheHelpWindow) {
  ASSERT_TRUE(f.run("Help"));
  QPointer<HelpWindow> help;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* h = qobject_cast<HelpWindow*>(w); h && h->isVisible()) help = h;
  ASSERT_NE(help, nullptr);
  help->activateWindow();
  QTest::keyClick(help->browser(), Qt::Key_Escape);
  f.settle();
  // null covers a deleted window, and isVisible covers a hidden one.
  EXPECT_TRUE(help.isNull() || !help->isVisible());
}

// The help covers the program: every menu of both menu bars with every entry
// in it, each command-line mode that --help lists, and every section of the
// settings file.
TEST_F(Routing, TheHelpCoversEveryMenuTheCommandLineAndTheSettingsFile) {
  ASSERT_TRUE(f.run("Help"));
  QPointer<HelpWindow> help;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* h = qobject_cast<HelpWindow*>(w); h && h->isVisible()) help = h;
  ASSERT_NE(help, nullptr);
  // Runs of blanks in a caption show as one, as HTML shows them.
  const QString text = help->browser()->toPlainText().simplified();
  // Turns a caption into the text a menu shows. "&&" is parked as \x01, so removing the mnemonic
  // "&" spares it, and it then comes back as a single "&". For example, "Commen&ts" becomes
  // "Comments" and "A && B" becomes "A & B".
  auto shown = [](QString caption) {
    caption.replace(QLatin1String("&&"), QLatin1String("\x01"));
    caption.remove(QLatin1Char('&'));
    return caption.replace(QLatin1String("\x01"), QLatin1String("&")).simplified();
  };
  int entries = 0;
  std::function<void(QMenu*)> everyEntry = [&](QMenu* menu) {
    for (QAction* a : menu->actions()) {
      // Separators, hidden entries and entries without text are not counted; a sub-menu is walked
      // for its own entries instead of being counted.
      if (a->isSeparator() || !a->isVisible() || a->text().isEmpty()) continue;
      if (a->menu()) {
        everyEntry(a->menu());
        continue;
      }
      ++entries;
      EXPECT_TRUE(text.contains(shown(a->text()))) << a->text().toStdString();
    }
  };
  for (QMenuBar* bar : {f.window().mainMenuBar(), f.window().editMenuBar()}) {
    for (QAction* top : bar->actions()) {
      EXPECT_TRUE(text.contains(shown(top->text()))) << top->text().toStdString();
      if (top->menu()) everyEntry(top->menu());
    }
  }
  // More than 100 counted entries makes sure the walk really went through the menus.
  EXPECT_GT(entries, 100);
  QString usage;
  for (const CommandLineMode& mode : commandLineModes())
    if (mode.usage) usage += mode.usage();
  // Every long option named in the usage texts of the command-line modes must appear in the help.
  static const QRegularExpression option(QStringLiteral("--[a-z][a-z-]+"));
  for (auto m = option.globalMatch(usage); m.hasNext();) {
    const QString name = m.next().captured();
    EXPECT_TRUE(text.contains(name)) << name.toStdString();
  }
  EXPECT_TRUE(text.contains("Orbent.ini"));
  QFile stored(QStringLiteral(VELTRANE_TESTS_DIR) + "/app/stored_files/Orbent.ini");
  ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
  // Each section header line of the stored settings file, a line starting with "[", must appear in
  // the help as it stands, trimmed.
  for (const QByteArray& line : stored.readAll().split('\n')) {
    if (line.startsWith('[')) {
      EXPECT_TRUE(text.contains(QString::fromUtf8(line.trimmed()))) << line.constData();
    }
  }
  help->close();
}

// A dialog centred before it has been shown is centred with the size its layout
// gives it, not the default size of a window never shown.
TEST_F(Routing, DialogsAreCentredWithTheirLaidOutSize) {
  // The dialog is centred before it is shown, so centerOnScreen must use its laid-out size.
  // Horizontally it sits in the middle. Its top offset is 0.85 of the centred offset: 200 pixels
  // of spare height give 85 rather than 100, within 2 pixels either way.
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  auto* body = new QWidget(&dialog);
  body->setFixedSize(300, 120);
  layout->addWidget(body);
  centerOnScreen(&dialog);
  dialog.show();
  f.settle();
  const QRect area = dialog.screen()->availableGeometry();
  const QRect frame = dialog.frameGeometry();
  EXPECT_NEAR(frame.left() - area.left(), (area.width() - frame.width()) / 2, 2);
  // int() truncates, so an odd product such as 0.85 * 201 / 2 = 85.425 gives 85.
  EXPECT_NEAR(frame.top() - area.top(), int(0.85 * (area.height() - frame.height()) / 2), 2);
}

// A tool window never placed (stored position 0,0) opens beside the editing
// area, below the menu and tool bars; a stored position is kept.
TEST_F(Routing, ToolWindowsNeverPlacedOpenBesideTheEditingArea) {
  // A stored position of 0,0 counts as never placed. With the main window on half the screen there
  // is room on its right, and the tool window goes there, level with the top of the MDI area.
  const QRect screen = f.window().screen()->availableGeometry();
  auto* area = f.window().findChild<QMdiArea*>("mdiArea");
  QWidget tool(nullptr, Qt::Tool);
  tool.resize(120, 60);

  // Room on the screen right of the main window: the tool window goes there.
  f.window().move(screen.topLeft());
  f.window().resize(screen.width() / 2, screen.height() / 2);
  f.settle();
  placeToolWindow(&tool, 0, 0, &f.window());
  EXPECT_GT(tool.x(), f.window().frameGeometry().right());
  EXPECT_EQ(tool.y(), area->mapToGlobal(QPoint(0, 0)).y());
  // A second one goes below the first.
  tool.show();
  // A second unplaced window, placed while the first is shown, goes at the same x below the first
  // one's frame.
  QWidget second(nullptr, Qt::Tool);
  second.resize(200, 40);
  placeToolWindow(&second, 0, 0, &f.window());
  EXPECT_EQ(second.x(), tool.x());
  EXPECT_GT(second.y(), tool.frameGeometry().bottom());
  tool.hide();

  // No room: inside the editing area's lower right corner, below the title bar
  // of any edit window at its top.
  f.window().resize(screen.width(), screen.height() * 3 / 4);
  f.settle();
  // The main window now spans the full width, so there is no room on its right. The tool window
  // goes inside the MDI area, right of its centre and more than 40 pixels below its top.
  placeToolWindow(&tool, 0, 0, &f.window());
  const QRect r(area->mapToGlobal(QPoint(0, 0)), area->size());
  EXPECT_TRUE(r.contains(tool.frameGeometry())) << r.width() << "x" << r.height();
  EXPECT_GT(tool.x(), r.center().x());
  EXPECT_GT(tool.y(), r.top() + 40);
  // A second one goes above the first.
  tool.show();
  // A second one placed while the first is shown goes above it and stays inside the area.
  QWidget third(nullptr, Qt::Tool);
  third.resize(200, 40);
  placeToolWindow(&third, 0, 0, &f.window());
  EXPECT_LT(third.frameGeometry().bottom(), tool.frameGeometry().top());
  EXPECT_TRUE(r.contains(third.frameGeometry()));
  tool.hide();

  // Any position other than 0,0 is used as it is.
  placeToolWindow(&tool, 150, 90, &f.window());
  EXPECT_EQ(tool.pos(), QPoint(150, 90));
}

// Chooses the entry of the pop-up menu that opens next whose text starts with `text`.
void chooseFromNextPopup(const QString& text) {
  // The zero timer fires on a later pass of the event loop, by which time the pop-up opened by the
  // following click is the active pop-up. It triggers the first entry whose text starts with text;
  // when there is no pop-up it does nothing, and when no entry matches it only closes the menu.
  QTimer::singleShot(0, [text] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* a : menu->actions())
      if (a->text().startsWith(text)) {
        menu->close();
        a->trigger();
        return;
      }
    menu->close();
  });
}

// A tool bar narrower than its buttons cuts them off at an overflow button that
// lists the rest; every button keeps its natural width.
TEST_F(Routing, ToolBarButtonsThatDoNotFitAreInTheOverflowMenu) {
  // At 1600 pixels wide every upper button fits, so the overflow button stays hidden and nothing
  // is listed as hidden.
  auto* upper = qobject_cast<OverflowBar*>(f.window().upperToolBar());
  ASSERT_NE(upper, nullptr);
  f.window().resize(1600, 700);
  f.settle();
  EXPECT_FALSE(upper->overflowButton()->isVisibleTo(upper));
  EXPECT_TRUE(upper->hiddenButtons().isEmpty());

  // At 640 pixels wide the overflow button appears; Quit and the palette toggle are behind it,
  // while NewButton is still on the bar.
  f.window().resize(640, 460);
  f.settle();
  ASSERT_TRUE(upper->overflowButton()->isVisibleTo(upper));
  const auto hidden = upper->hiddenButtons();
  EXPECT_TRUE(hidden.contains(button("Quit")));
  EXPECT_TRUE(hidden.contains(button("ToggleTagPalette")));
  EXPECT_FALSE(hidden.contains(button("NewButton")));
  // The palette's toggle, reached through the menu.
  const bool shown = f.window().paletteVisible();
  // Armed before the click, so that it can act on the menu the click opens and toggle the palette
  // through the menu's "Tags" entry.
  chooseFromNextPopup("Tags");
  click(upper->overflowButton());
  f.settle();
  EXPECT_NE(f.window().paletteVisible(), shown);

  // An edit window's bar: natural widths, the rest behind its own overflow button.
  EditControl* c = newEmptyDocument("x");
  Q_UNUSED(c);
  // At 260 pixels wide the edit window's bar cannot hold all its buttons. Each visible button
  // still keeps at least its size-hint width, and SaveButton moves behind the bar's overflow
  // button.
  OverflowBar* bar = f.active()->buttonBar();
  f.active()->parentWidget()->resize(260, 200);
  f.settle();
  for (QToolButton* b : bar->findChildren<QToolButton*>())
    if (b != bar->overflowButton() && b->isVisibleTo(bar)) {
      EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();
    }
  EXPECT_TRUE(bar->overflowButton()->isVisibleTo(bar));
  EXPECT_TRUE(bar->hiddenButtons().contains(f.active()->button("SaveButton")));
}

// Tile gives six edit windows of a 1100 x 700 main window three columns that fit.
TEST_F(Routing, TileFitsSixEditWindows) {
  // Each of the six windows must end up with a minimum width under 300 and a geometry inside the
  // MDI viewport.
  f.window().resize(1100, 700);
  for (int i = 0; i < 6; ++i) newEmptyDocument("x");
  f.settle();
  f.run("Tile");
  f.settle();
  auto* area = f.window().findChild<QMdiArea*>("mdiArea");
  const QRect visible = area->viewport()->rect();
  for (QMdiSubWindow* sub : area->subWindowList()) {
    EXPECT_LT(sub->minimumSizeHint().width(), 300);
    EXPECT_TRUE(visible.contains(sub->geometry())) << sub->geometry().x() << "," << sub->geometry().width();
  }
}

}  // namespace

/*
 * Drives the text filters through runFilter, filterDocumentText and filterMenuCommand against a
 * live edit window from EditorFixture, checking the text left behind, the undo step, the modified
 * flag and each message box by text, icon, buttons and title. SetUp routes every box to a
 * WatchingPrompter, which replays queued answers and records what was shown. TearDown fails any
 * test in which a box came up while a FilterProgressWindow was visible, then gives the program
 * back the fixture's own prompter. The long-page tests use a zero-delay timer so that keys and
 * close events arrive from inside the events the running filter lets through.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

#include <optional>
#include <vector>

#include "editor/documents.h"
#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "editor_fixture.h"
#include "filters/filter_progress_window.h"
#include "filters/run_filter.h"
#include "support/scripted_prompter.h"

using namespace vt;
using vt::test::EditorFixture;

namespace {

// Box texts are compared word for word with what the prompter recorded, so any change to the
// filter's wording must be made here too.
const QString Complete = "Filter operation complete.";
const QString NoText = "No text filtered.";
const QString OneLineQuestion =
    "Less than one line has been selected. To complete this operation you must select at least "
    "one full line of text. Would you like to select the entire line?";
const QString Interrupted =
    "Operation has been interrupted by the user. The result is not predictable and may be in "
    "error.";
const QString DosQuestion =
    "Text appears to be DOS text already. Do you still want to go through the conversion "
    "operation?";
const QString UnixQuestion =
    "Text appears to be UNIX text already. Do you still want to go through the conversion "
    "operation?";
// Its line breaks are CR LF pairs, so the comparison fails if the box text is built with bare line
// feeds.
const QString SpuriousQuestion =
    "Hidden, or spurious, characters in your text can cause unpredictable\r\n"
    "results with editors, browsers, and other programs that display or\r\n"
    "process it.\r\n"
    "\r\n"
    "This filter will remove hidden characters (those with ASCII values less than 32)\r\n"
    "from your text.\r\n"
    "\r\n"
    "This includes the UNIX end of line character (ASCII 10), but not\r\n"
    "the DOS/WINDOWS end of line character pair (ASCII 13 + ASCII 10).\r\n"
    "\r\n"
    "You will be able to 'Undo' this operation.";
const QString ReformatQuestion =
    "Text appears to be UNIX text. Reformatting paragraphs will convert it to DOS text (You will "
    "be able to convert it back to UNIX text if you wish). Do you still want to reformat "
    "paragraphs?";

// The progress window while it is up.
FilterProgressWindow* progressWindow() {
  // Scans the top-level widgets on every call instead of keeping a pointer, so a progress window
  // that has been hidden or closed gives nullptr and the check in TearDown keeps meaning something
  // after the filter has ended.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* p = qobject_cast<FilterProgressWindow*>(w); p && p->isVisible()) return p;
  return nullptr;
}

// Notes which boxes were shown while the progress window was still up.
class WatchingPrompter : public test::ScriptedPrompter {
 public:
  // Texts of the boxes requested while the progress window was visible; TearDown expects this list
  // to stay empty.
  QStringList overProgress;
  MsgResult message(const QString& text, const QString& title, MsgIcon icon,
                    MsgButtons buttons) override {
    // Checked before the box is forwarded, so it records the state at the moment the box is asked
    // for, not after the scripted answer.
    if (progressWindow()) overProgress << text;
    return ScriptedPrompter::message(text, title, icon, buttons);
  }
};

class RunFilterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Until TearDown, every box the program raises goes to this prompter, which answers from its
    // queue and records each box it shows.
    f.program().setPrompter(&prompter);
    // With the start template off, the new document holds only what setText puts into it.
    f.program().options.insertStartTemplate = false;
    window = newDocument(f.program(), &f.window());
    // A fatal failure in SetUp skips the test body, so c is never used while still null.
    ASSERT_NE(window, nullptr);
    c = window->editControl();
    f.settle();
  }
  // Gives each case the same start: the caret at 0, the modified flag cleared and no boxes
  // recorded, so later checks see only what the filter itself did.
  void setText(const QString& text) {
    c->setTextAll(text);
    c->setCaretOffset(0);
    window->setModified(false);
    prompter.clear();
  }
  // Copies the recorded boxes into a vector so the tests can index them and call back().
  std::vector<test::Shown> boxes() {
    const auto& shown = prompter.shown();
    return {shown.begin(), shown.end()};
  }
  // A page long enough for the filter to let events run many times.
  static QString longPage() {
    // 20000 rows, each ending in CR LF; with row numbers up to five digits this comes to well over
    // a million characters. Row 3, for example, reads <TR><TD><A HREF="p3.html">Page 3</A> &amp;
    // more</TD></TR>.
    QString page;
    for (int i = 0; i < 20000; ++i)
      page += QStringLiteral("<TR><TD><A HREF=\"p%1.html\">Page %1</A> &amp; more</TD></TR>\r\n").arg(i);
    return page;
  }
  void TearDown() override {
    // Runs after every test, so a box shown over the progress window fails whichever test raised
    // it.
    EXPECT_EQ(prompter.overProgress, QStringList());
    // Members are destroyed in reverse order, so prompter goes before f; restoring the fixture's
    // prompter keeps the program from pointing at a destroyed object while f is torn down.
    f.program().setPrompter(&f.prompter());
  }

  EditorFixture f;
  WatchingPrompter prompter;
  EditWindow* window = nullptr;
  EditControl* c = nullptr;
};

TEST_F(RunFilterTest, NothingSelectedFiltersTheWholeTextInOneUndoStep) {
  // Only the caret is placed, so the filter takes the whole text, including the last line, which
  // has no line end.
  setText("\xC3\xA9t\xC3\xA9\r\nb");
  c->setCaretOffset(2);
  // The fourth argument is false, so this run asks for neither recolouring nor a report of the
  // replaced range.
  EXPECT_TRUE(runFilter(f.program(), "ConvertToIso", c, false));
  // The document's end stays as it was: no line end is added there.
  EXPECT_EQ(c->textAll(), "&#233;t&#233;\r\nb");
  EXPECT_TRUE(window->modified());
  // Exactly one box, the completion notice; nothing was selected, so no one-line question is
  // asked.
  ASSERT_EQ(prompter.count(), 1);
  EXPECT_EQ(prompter.last().text, Complete);
  EXPECT_EQ(prompter.last().title, "Veltrane Pro");
  EXPECT_EQ(prompter.last().icon, MsgIcon::Exclamation);
  // After the filter has run, the edit control must have redraw switched on again.
  EXPECT_TRUE(c->redraw());

  // A single Undo restores the original UTF-8 text, which shows the whole replacement was one undo
  // step.
  c->action(EditAction::Undo);
  EXPECT_EQ(c->textAll(), QString::fromUtf8("\xC3\xA9t\xC3\xA9\r\nb"));
}

TEST_F(RunFilterTest, SelectionsAreWidenedToWholeLines) {
  // Offsets: a0 é1 CR2 LF3 c4 é5 CR6 LF7 e8 é9.
  const QString text = QString::fromUtf8("a\xC3\xA9\r\nc\xC3\xA9\r\ne\xC3\xA9");
  // Each case places a selection, from anchor to caret, in the three-line text and states what the
  // filter must leave. A selection inside one line raises the question. Anything that spans a full
  // line, or reaches into the next line, is widened without asking. A selection that ends at
  // column 1 of a line does not take that line.
  struct Case {
    const char* what;
    int anchor, caret;
    std::optional<MsgResult> answer;  // to the one-line question, when it is asked
    const char* result;               // nullptr: unchanged
  } cases[] = {
      {"inside one line, Cancel", 4, 5, MsgResult::Cancel, nullptr},
      {"inside one line, OK", 4, 5, MsgResult::OK, "a\xC3\xA9\r\nc&#233;\r\ne\xC3\xA9"},
      {"backwards inside one line, OK", 6, 5, MsgResult::OK, "a\xC3\xA9\r\nc&#233;\r\ne\xC3\xA9"},
      {"one whole line", 4, 6, std::nullopt, "a\xC3\xA9\r\nc&#233;\r\ne\xC3\xA9"},
      {"one line with its line end", 4, 8, std::nullopt, "a\xC3\xA9\r\nc&#233;\r\ne\xC3\xA9"},
      {"two lines, partly", 1, 5, std::nullopt, "a&#233;\r\nc&#233;\r\ne\xC3\xA9"},
      {"two lines, ending at column 1", 0, 8, std::nullopt, "a&#233;\r\nc&#233;\r\ne\xC3\xA9"},
      {"two lines, backwards", 9, 5, std::nullopt, "a\xC3\xA9\r\nc&#233;\r\ne&#233;"},
  };
  // Each case starts from the same text with no boxes recorded; an answer is queued only when the
  // one-line question is expected, so an unexpected question would find nothing queued.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    setText(text);
    c->setSelection(k.anchor, k.caret);
    if (k.answer) prompter.answer(*k.answer);
    const bool replaced = runFilter(f.program(), "ConvertToIso", c, false);
    // runFilter returns true only when the text was replaced, and the modified flag must agree
    // with that result.
    EXPECT_EQ(replaced, k.result != nullptr);
    EXPECT_EQ(c->textAll(), k.result ? QString::fromUtf8(k.result) : text);
    EXPECT_EQ(window->modified(), k.result != nullptr);
    QStringList expected;
    if (k.answer) expected << OneLineQuestion;
    // Every run ends with a box: the completion notice, or the no-text notice when Cancel left the
    // text as it was.
    expected << (k.result ? Complete : NoText);
    EXPECT_EQ(prompter.messages(), expected);
    const auto shown = boxes();
    // The question is an information box with OK and Cancel and the program's title.
    if (k.answer) {
      EXPECT_EQ(shown[0].icon, MsgIcon::Information);
      EXPECT_EQ(shown[0].buttons, MsgButtons::OKCancel);
      EXPECT_EQ(shown[0].title, "Veltrane Pro");
    }
    if (!k.result) {
      EXPECT_EQ(shown.back().icon, MsgIcon::Information);
    }
    EXPECT_TRUE(c->redraw());
  }
}

TEST_F(RunFilterTest, TheReplacementIsReportedAndRecolouredWhenAsked) {
  setText("<B>\xC3\xA9</B>\r\nx");
  c->setSelection(0, 3);
  FilterReplacement where;
  // Passing true and an out-parameter asks for colouring and for the range that was replaced.
  ASSERT_TRUE(runFilter(f.program(), "ConvertToIso", c, true, &where));
  EXPECT_EQ(c->textAll(), "<B>&#233;</B>\r\nx");
  // The reported range starts at 0 and covers the converted first line with its CR LF, so the x on
  // the next line lies outside it.
  EXPECT_EQ(where.startOffset, 0);
  EXPECT_EQ(where.length, QString("<B>&#233;</B>\r\n").size());
  // The character at offset 0 gets entry 1 of the program's tag colour table rather than the plain
  // fore colour, which shows that recolouring ran.
  EXPECT_EQ(c->colorAt(0), f.program().tagColorTable[1]);
  EXPECT_NE(c->colorAt(0), c->foreColor());
}

TEST_F(RunFilterTest, AnEmptyTextIsNotFiltered) {
  // filterDocumentText filters a plain string with no edit control; an empty input makes it return
  // false, clear the result and raise two exclamation boxes.
  NullFilterProgress progress;
  // Starts out non-empty, so the check below proves that the function cleared it.
  QString result = "old";
  EXPECT_FALSE(filterDocumentText(f.program(), "ConvertToIso", QString(), progress, &result));
  EXPECT_TRUE(result.isEmpty());
  EXPECT_EQ(prompter.messages(),
            (QStringList{"File is empty. Nothing to convert.", "Filter Error."}));
  for (const test::Shown& s : boxes()) {
    EXPECT_EQ(s.icon, MsgIcon::Exclamation);
    EXPECT_EQ(s.title, "Veltrane Pro");
  }
}

// Esc pressed in the edit control while the filter runs reaches the interrupt
// flag through the events the progress window lets run.
TEST_F(RunFilterTest, EscInTheEditControlStopsALongFilterAndKeepsTheText) {
  const QString page = longPage();
  setText(page);
  c->setCaretOffset(10);
  c->focusText();
  bool shown = false;
  int percent = -1;
  QString activity;
  // A zero-delay timer fires only when control reaches an event loop, which during runFilter means
  // the events the progress window lets run. The lambda therefore sees the window while the filter
  // is still working.
  QTimer::singleShot(0, [&] {
    if (FilterProgressWindow* p = progressWindow()) {
      shown = true;
      percent = p->progressBar->value();
      activity = p->filterLabel->text();
    }
    // The key is sent to the edit control's focus proxy, not to the progress window, so the test
    // shows that Esc is heard in the editor.
    QTest::keyClick(c->focusProxy(), Qt::Key_Escape);
  });
  // An interrupted filter returns false.
  EXPECT_FALSE(runFilter(f.program(), "DOSToUNIX", c, false));
  EXPECT_TRUE(shown);
  EXPECT_EQ(activity, "Converting DOS text to UNIX text");
  // A value below 100 shows that the bar was read before the filter finished.
  EXPECT_LT(percent, 100);
  EXPECT_TRUE(f.program().interruptFlag);
  EXPECT_EQ(prompter.messages(), QStringList{Interrupted});
  EXPECT_EQ(prompter.last().title, "Veltrane Pro");
  // Only part of the text was converted: the document keeps all of it.
  EXPECT_EQ(c->textAll(), page);
  // Nothing was committed, so the modified flag, the empty selection and the caret are all still
  // as setText left them.
  EXPECT_FALSE(window->modified());
  EXPECT_FALSE(c->hasSelection());
  EXPECT_EQ(c->caretOffset(), 10);
  // The progress window is gone once runFilter returns, interrupted or not.
  EXPECT_EQ(progressWindow(), nullptr);
  EXPECT_TRUE(c->redraw());
}

// While a filter runs, keys other than Esc and the window system's close
// button would change or close the document under it; they are ignored.
TEST_F(RunFilterTest, TypingAndClosingWaitForTheFilter) {
  const QString page = longPage();
  setText(page);
  c->focusText();
  QPointer<EditWindow> editor = window;
  // Inside the running filter, the lambda tries typing, Delete, a mouse click and a close of both
  // the editor's subwindow and the main window; none of these may act until the filter is done.
  QTimer::singleShot(0, [&] {
    QTest::keyClicks(c->focusProxy(), "xyz");
    QTest::keyClick(c->focusProxy(), Qt::Key_Delete);
    QTest::mouseClick(c->surface(), Qt::LeftButton, {}, QPoint(5, 5));
    for (QWidget* w : {static_cast<QWidget*>(window->parentWidget()), static_cast<QWidget*>(&f.window())}) {
      QCloseEvent close;
      // Marking the event spontaneous makes it look like a close from the window system rather
      // than a call to close().
      QSpontaneKeyEvent::setSpontaneous(&close);
      // notify delivers the event at once, first to the MDI subwindow that holds the editor and
      // then to the main window.
      qApp->notify(w, &close);
    }
  });
  EXPECT_TRUE(runFilter(f.program(), "DOSToUNIX", c, false));
  // QPointer becomes null if the editor is deleted, so this proves the close was refused.
  ASSERT_TRUE(editor);
  // The text is exactly the full conversion, so none of xyz, Delete or the click got into it.
  EXPECT_EQ(c->textAll(), QString(page).replace("\r\n", "\n"));
  EXPECT_EQ(prompter.messages(), QStringList{Complete});
  EXPECT_TRUE(f.window().isVisible());

  // Afterwards the keys reach the document again.
  c->setCaretOffset(0);
  // Once the filter is done, the same focus proxy accepts typing again.
  QTest::keyClicks(c->focusProxy(), "x");
  EXPECT_TRUE(c->textAll().startsWith("x<TR>"));
}

TEST_F(RunFilterTest, MenuCommandsAskThenFilter) {
  struct Case {
    FilterMenu which;
    const char* text;
    // Answers queued for the questions, in order; messages is the exact sequence of boxes
    // expected, and result is nullptr when the text must stay as it was.
    std::vector<MsgResult> answers;
    QStringList messages;
    const char* result;  // nullptr: unchanged
  } cases[] = {
      {FilterMenu::UnixToDos, "a\r\nb", {MsgResult::Cancel}, {DosQuestion}, nullptr},
      {FilterMenu::UnixToDos, "a\r\nb", {MsgResult::OK}, {DosQuestion, Complete}, "a\r\nb"},
      {FilterMenu::UnixToDos, "a\nb\n", {}, {Complete}, "a\r\nb\r\n"},
      {FilterMenu::UnixToDos, "   ", {}, {Complete}, "   "},
      {FilterMenu::DosToUnix, "a\nb", {MsgResult::Cancel}, {UnixQuestion}, nullptr},
      {FilterMenu::DosToUnix, "a\nb", {MsgResult::OK}, {UnixQuestion, Complete}, "a\nb"},
      {FilterMenu::DosToUnix, "a\r\nb\r\n", {}, {Complete}, "a\nb\n"},
      {FilterMenu::ConvertToIso, " \xC3\xA9 ", {}, {Complete}, "&#233;"},
      {FilterMenu::StripHtml, "a &lt;b&gt; &amp; <I>c</I>", {}, {Complete}, "a <b>  c"},
      {FilterMenu::ReformatParagraphs, "one\r\ntwo\r\n\r\n\r\nthree", {}, {Complete},
       "one two \r\n\r\nthree "},
      {FilterMenu::ReformatParagraphs, "one\ntwo\n\n\nthree", {MsgResult::Cancel},
       {ReformatQuestion}, nullptr},
      {FilterMenu::ReformatParagraphs, "one\ntwo\n\n\nthree", {MsgResult::OK},
       {ReformatQuestion, Complete, Complete}, "one two \r\n\r\nthree "},
      {FilterMenu::ExtraNewlines, "a\r\n\r\n\r\nb", {}, {Complete}, "a\r\n\r\nb"},
      {FilterMenu::ExtractLinks, "<a href=\"x.html\">Home</a>\r\n<A HREF=y.html>Y</A> no link",
       {}, {Complete}, "x.html,Home\r\ny.html,Y"},
      {FilterMenu::SpuriousCharacters, "a\tb\r\nc", {MsgResult::Cancel},
       {SpuriousQuestion}, nullptr},
  };
  for (const Case& k : cases) {
    // The trace names the menu entry by its number together with the input text.
    SCOPED_TRACE(QStringLiteral("%1: %2").arg(int(k.which)).arg(k.text).toStdString());
    const QString text = QString::fromUtf8(k.text);
    setText(text);
    // Queues one answer for each question the case expects.
    for (MsgResult a : k.answers) prompter.answer(a);
    // filterMenuCommand takes the edit window, not the edit control, and returns nothing, so each
    // case is judged by the text and the boxes it leaves.
    filterMenuCommand(f.program(), window, k.which);
    EXPECT_EQ(c->textAll(), k.result ? QString::fromUtf8(k.result) : text);
    EXPECT_EQ(prompter.messages(), k.messages);
    const auto shown = boxes();
    // The first answers.size() boxes are the questions, each an information box with OK and
    // Cancel.
    for (size_t i = 0; i < k.answers.size(); ++i) {
      EXPECT_EQ(shown[i].icon, MsgIcon::Information);
      EXPECT_EQ(shown[i].buttons, MsgButtons::OKCancel);
      EXPECT_EQ(shown[i].title, "Veltrane Pro");
    }
    // Every queued answer must be used up, so a question that was never asked makes the case fail.
    EXPECT_FALSE(prompter.answersLeft());
  }
}

TEST_F(RunFilterTest, SpuriousCharactersAreRemovedFromTheWholeText) {
  // The selection from 5 to 6 covers only c, yet the tab and the control character after c are
  // both removed while CR LF stays, so this filter works on the whole text and ignores the
  // selection.
  setText("a\tb\r\nc\x01");
  c->setSelection(5, 6);
  prompter.answer(MsgResult::OK);
  filterMenuCommand(f.program(), window, FilterMenu::SpuriousCharacters);
  EXPECT_EQ(c->textAll(), "ab\r\nc");
  EXPECT_EQ(prompter.messages(), (QStringList{SpuriousQuestion, Complete}));
  EXPECT_TRUE(c->redraw());
}

// Full lines selected with the keys end at column 1 of the next line: that line
// is not taken, and nothing is added after the lines that are.
TEST_F(RunFilterTest, KeySelectedLinesAreTheLinesFiltered) {
  struct Case {
    FilterMenu which;
    const char* text;
    // The number of Shift+Down presses from the start of the text; with 2, the selection ends at
    // column 1 of the third line, so only the first two lines are filtered.
    int shiftDowns;
    const char* result;
  } cases[] = {
      {FilterMenu::ConvertToIso, "\xC3\xA9\r\n\xC3\xA9\r\n\xC3\xA9\r\nd", 2,
       "&#233;\r\n&#233;\r\n\xC3\xA9\r\nd"},
      {FilterMenu::ExtraNewlines, "a\r\n\r\n\r\nb\r\nc", 4, "a\r\n\r\nb\r\nc"},
      {FilterMenu::DosToUnix, "a\r\nb\r\nc", 2, "a\nb\nc"},
      {FilterMenu::ExtractLinks, "<a href=\"x\">X</a>\r\nend", 1, "x,X\r\nend"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    setText(QString::fromUtf8(k.text));
    QWidget* keys = c->focusProxy();
    // Ctrl+Home puts the caret at offset 0, so each Shift+Down extends the selection to column 1
    // of the next line.
    QTest::keyClick(keys, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < k.shiftDowns; ++i) QTest::keyClick(keys, Qt::Key_Down, Qt::ShiftModifier);
    filterMenuCommand(f.program(), window, k.which);
    EXPECT_EQ(c->textAll(), QString::fromUtf8(k.result));
    EXPECT_EQ(prompter.messages(), QStringList{Complete});
  }
  // One whole line selected with Home, then Shift+End.
  setText("a\r\n\r\n\r\nb");
  // Home, then Shift+End, selects only "a" without its line end; the blank lines after it are
  // outside the selection, so the text stays as it was.
  c->setCaretOffset(0);
  QTest::keyClick(c->focusProxy(), Qt::Key_Home);
  QTest::keyClick(c->focusProxy(), Qt::Key_End, Qt::ShiftModifier);
  filterMenuCommand(f.program(), window, FilterMenu::ExtraNewlines);
  EXPECT_EQ(c->textAll(), "a\r\n\r\n\r\nb");
}

// With nothing selected a filter takes the whole text; the empty line after the
// final line end is no line of its own, so a second run changes nothing more.
TEST_F(RunFilterTest, FilteringTwiceDoesNotGrowTheText) {
  // The filters that may change the text without a question for these inputs, plus both line-end
  // conversions, whose question is answered by default.
  const FilterMenu filters[] = {FilterMenu::ConvertToIso, FilterMenu::StripHtml,
                                FilterMenu::ReformatParagraphs, FilterMenu::ExtraNewlines,
                                FilterMenu::DosToUnix, FilterMenu::UnixToDos};
  // Inputs with a final CR LF, without one, and with blank lines both inside and at the end.
  for (const char* text : {"x\r\ny\r\n", "x\r\ny", "x\r\n\r\ny\r\n\r\n"}) {
    for (FilterMenu which : filters) {
      SCOPED_TRACE(QStringLiteral("%1 on %2").arg(int(which)).arg(text).toStdString());
      setText(text);
      // A conversion's question is answered with its first button, OK.
      filterMenuCommand(f.program(), window, which);
      const QString once = c->textAll();
      // The second run, like the first, starts with only the caret placed.
      c->setCaretOffset(0);
      filterMenuCommand(f.program(), window, which);
      EXPECT_EQ(c->textAll(), once);
      // A final line end stays final, and none is added where there was none.
      EXPECT_EQ(once.endsWith('\n'), QString(text).endsWith('\n'));
      // No line end is lost either: with nothing else to convert, these give
      // every line back.
      if (which == FilterMenu::UnixToDos || which == FilterMenu::ConvertToIso) {
        // UnixToDos and ConvertToIso have nothing to change in these inputs, so the first run must
        // return the input unchanged.
        EXPECT_EQ(once, text);
      } else if (which == FilterMenu::DosToUnix) {
        EXPECT_EQ(once, QString(text).replace("\r\n", "\n"));
      }
      // Clears the recorded boxes so the next filter and input pair starts from none.
      prompter.clear();
    }
  }
}

}  // namespace

/*
 * Tests the Find and Replace windows and the search functions behind them by driving the dialogs
 * with simulated clicks and keys against a fresh document. Each test gets a new document from
 * SetUp. openFind and openReplace pass a QPointer member to showFindDialog and showReplaceDialog,
 * and tests that reopen a window expect its earlier position and fields back. Modal questions and
 * messages go through the fixture's scripted prompter: AskReplaceAnswerer registers the answers,
 * and the tests check the prompter's record of messages. f.settle() runs after each load or open
 * and before any checks.
 */
#include <gtest/gtest.h>

#include <QPointer>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>


#include "editor/documents.h"
#include "editor/find/find_dialogs.h"
#include "editor/find/search.h"
#include "editor_fixture.h"

using namespace vt;
using vt::test::EditorFixture;

namespace {

// Answers the "Replace Text" window as it comes up, by clicking its buttons in
// turn (0 "&Yes", 1 "&No", 2 "&Cancel"), recording the question each time.
class AskReplaceAnswerer {
 public:
  // Registers one onModal handler per listed button, in the given order.
  // CancelStopsTheSeriesAtOnce relies on a question beyond the list finding no handler and failing
  // the test.
  AskReplaceAnswerer(vt::test::ScriptedPrompter& prompter, std::initializer_list<int> buttons) {
    for (const int button : buttons)
      prompter.onModal<ReplaceQuestionDialog>([this, button](ReplaceQuestionDialog& ask) {
        questions << ask.questionLabel->text();
        lastTitle = ask.windowTitle();
        // The index picks Yes, No or Cancel; values outside 0 to 2 are not guarded here.
        QTest::mouseClick(ask.responseButtons[size_t(button)], Qt::LeftButton);
      });
  }
  // Questions are appended in the order they were asked; lastTitle keeps only the most recent
  // title.
  QStringList questions;
  QString lastTitle;
};

class FindReplace : public ::testing::Test {
 protected:
  EditorFixture f;
  EditWindow* w = nullptr;
  EditControl* c = nullptr;

  void SetUp() override {
    // Cleared before newDocument is called so the option is already in effect when the document is
    // created.
    f.program().options.insertStartTemplate = false;
    w = newDocument(f.program(), &f.window());
    c = w->editControl();
  }
  // Replaces all text and places the caret; the default caret 0 puts it before the first
  // character.
  void load(const QString& text, int caret = 0) {
    c->setTextAll(text);
    c->setCaretOffset(caret);
    f.settle();
  }
  // A QPointer becomes null if its dialog is deleted, so these can be handed back to the show
  // functions on later calls.
  QPointer<FindDialog> findWindow;
  QPointer<ReplaceDialog> replaceWindow;
  FindDialog* openFind() {
    FindDialog* d = showFindDialog(f.program(), f.window(), findWindow);
    f.settle();
    return d;
  }
  ReplaceDialog* openReplace() {
    ReplaceDialog* d = showReplaceDialog(f.program(), f.window(), replaceWindow);
    f.settle();
    return d;
  }
};

TEST_F(FindReplace, TheWindowsCarryTheirCaptions) {
  FindDialog* find = openFind();
  EXPECT_EQ(find->windowTitle(), "Find");
  EXPECT_EQ(find->findButton->text(), "&Find");
  EXPECT_TRUE(find->findButton->isDefault());
  EXPECT_EQ(find->cancelButton->text(), "Ca&ncel");
  EXPECT_EQ(find->p3dchkCase->text(), "Match &Case");
  EXPECT_EQ(find->wholeWordCheckBox->text(), "&Whole word");
  EXPECT_EQ(find->directionRadioButtons[1]->text(), "&Down");
  EXPECT_TRUE(find->directionRadioButtons[1]->isChecked());
  EXPECT_EQ(find->findChild<QLabel*>()->text(), "Find &What:");
  EXPECT_EQ(find->parentWidget(), &f.window());
  EXPECT_FALSE(find->isModal());

  ReplaceDialog* replace = openReplace();
  EXPECT_EQ(replace->windowTitle(), "Replace");
  EXPECT_EQ(replace->findButton->text(), "&Verify");
  EXPECT_EQ(replace->replaceButton->text(), "Replace &All");
  EXPECT_EQ(replace->cancelButton->text(), "C&lose");
  QStringList labels;
  for (QLabel* l : replace->findChildren<QLabel*>()) labels << l->text();
  EXPECT_TRUE(labels.contains("Re&place with:"));

  // The replacement is given as markup on purpose, to check below that it is shown literally
  // rather than rendered.
  ReplaceQuestionDialog ask(QStringLiteral("<B>bold</B>"));
  EXPECT_EQ(ask.windowTitle(), "Veltrane Pro");
  EXPECT_EQ(ask.questionLabel->text(), "Replace selected text with \"<B>bold</B>\"?");
  EXPECT_EQ(ask.questionLabel->textFormat(), Qt::PlainText);
  EXPECT_EQ(ask.responseButtons[0]->text(), "&Yes");
  EXPECT_TRUE(ask.responseButtons[0]->isDefault());
  EXPECT_EQ(ask.responseButtons[1]->text(), "&No");
  EXPECT_EQ(ask.responseButtons[2]->text(), "&Cancel");
  // Without a close button, the question can only be answered by its three buttons.
  EXPECT_FALSE(ask.windowFlags() & Qt::WindowCloseButtonHint);
}

// Only the first line of the selection, "  line here", is used, and it is trimmed; the text after
// CR LF is ignored.
TEST_F(FindReplace, OpeningTakesTheFirstLineOfTheSelectionTrimmed) {
  load(QStringLiteral("first  line here\r\nsecond line\r\n"));
  c->setSelection(5, 25);  // "  line here" + CR LF + "second"
  FindDialog* find = openFind();
  EXPECT_EQ(find->findEdit->text(), "line here");
  EXPECT_TRUE(find->findButton->isEnabled());
  find->close();
  // The same for Replace, and a reversed selection reads the same way.
  c->setSelection(25, 5);
  ReplaceDialog* replace = openReplace();
  EXPECT_EQ(replace->findEdit->text(), "line here");
}

// Both Find and Replace keep their search buttons disabled while the find text is empty, and they
// follow each edit.
TEST_F(FindReplace, EmptyFindTextKeepsTheSearchButtonsDisabled) {
  load(QStringLiteral("abc"));
  FindDialog* find = openFind();
  EXPECT_EQ(find->findEdit->text(), "");
  EXPECT_FALSE(find->findButton->isEnabled());
  QTest::keyClicks(find->findEdit, "b");
  EXPECT_TRUE(find->findButton->isEnabled());
  find->findEdit->clear();
  EXPECT_FALSE(find->findButton->isEnabled());
  // A disabled button does nothing even when pressed with Enter.
  c->setCaretOffset(0);
  // Enter would trigger the default button, but since it is disabled, no message appears and the
  // caret stays at 0.
  QTest::keyClick(find->findEdit, Qt::Key_Return);
  EXPECT_EQ(f.prompter().count(), 0);
  EXPECT_EQ(c->caretOffset(), 0);

  ReplaceDialog* replace = openReplace();
  EXPECT_FALSE(replace->findButton->isEnabled());
  EXPECT_FALSE(replace->replaceButton->isEnabled());
  QTest::keyClicks(replace->findEdit, "a");
  EXPECT_TRUE(replace->findButton->isEnabled());
  EXPECT_TRUE(replace->replaceButton->isEnabled());
}

// In "one two one two one" the matches of "two" are at 4..7 and 12..15. The search does not wrap,
// so a third click reports the end.
TEST_F(FindReplace, FindSelectsTheNextMatchAndReportsTheEnd) {
  load(QStringLiteral("one two one two one"), 0);
  FindDialog* find = openFind();
  find->findEdit->setText("two");
  QTest::mouseClick(find->findButton, Qt::LeftButton);
  EXPECT_EQ(c->selStartOffset(), 4);
  EXPECT_EQ(c->selEndOffset(), 7);
  QTest::mouseClick(find->findButton, Qt::LeftButton);
  EXPECT_EQ(c->selStartOffset(), 12);
  EXPECT_EQ(c->selEndOffset(), 15);
  EXPECT_EQ(f.prompter().count(), 0);
  EXPECT_TRUE(find->isVisible());
  // No further match: the message, and the selection stays on the last match.
  QTest::mouseClick(find->findButton, Qt::LeftButton);
  ASSERT_EQ(f.prompter().count(), 1);
  EXPECT_EQ(f.prompter().last().text, "Search complete.");
  EXPECT_EQ(f.prompter().last().title, "Veltrane Pro");
  EXPECT_EQ(f.prompter().last().icon, MsgIcon::Information);
  EXPECT_EQ(c->selStartOffset(), 12);
  EXPECT_EQ(c->selEndOffset(), 15);
}

// Positions in the text are Word 0..4, words 5..10, word 11..15 and WORD 16..20. Direction 1
// searches down and 0 searches up, starting from the caret, so a caret of 1 skips the "Word" at 0.
TEST_F(FindReplace, FindHonoursCaseWholeWordsAndDirection) {
  const QString text = QStringLiteral("Word words word WORD");
  struct Case {
    const char* name;
    bool matchCase, wholeWord;
    int direction, caret;
    int start, end;  // -1: not found
  } cases[] = {
      {"any case, down", false, false, 1, 1, 5, 9},
      {"case, down", true, false, 1, 0, 5, 9},
      {"whole words, down", false, true, 1, 1, 11, 15},
      {"case and whole words", true, true, 1, 0, 11, 15},
      {"upward from the end", false, false, 0, 20, 16, 20},
      {"upward, case", true, false, 0, 20, 11, 15},
      {"nothing upward", true, false, 0, 3, -1, -1},
  };
  // The last case searches upward from 3 with match case on; only "Word" lies before the caret and
  // it does not match, so nothing is found.
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    load(text, t.caret);
    SearchRecord r;
    r.target = QStringLiteral("word");
    r.caseSensitive = t.matchCase;
    r.wholeWords = t.wholeWord;
    r.direction = t.direction;
    const bool found = findNext(c, r);
    EXPECT_EQ(found, t.start >= 0);
    if (found) {
      // An upward find may leave the selection reversed, so the ends are compared as min and max.
      EXPECT_EQ(std::min(c->selStartOffset(), c->selEndOffset()), t.start);
      EXPECT_EQ(std::max(c->selStartOffset(), c->selEndOffset()), t.end);
    } else {
      // A failed search leaves the caret where it was.
      EXPECT_EQ(c->caretOffset(), t.caret);
    }
  }
}

// Replace All covers the whole text wherever the caret is, or only the selection
// when there is one.
TEST_F(FindReplace, ReplaceAllCoversTheWholeTextOrTheSelection) {
  // With the selection 4..13 in "cat cat | cat cat cat", only "cat | cat" is covered, which gives
  // 2 replacements. The selection 0..2 covers "ca", so nothing changes but a report still appears.
  const struct {
    const char* text;
    int caret;
    int selectionEnd;  // -1: nothing selected
    const char* result;
    int count;
  } cases[] = {
      {"cat cat | cat cat cat", 8, -1, "dog dog | dog dog dog", 5},
      {"cat | cat", 4, -1, "dog | dog", 2},
      {"cat cat |", 9, -1, "dog dog |", 2},
      {"cat cat | cat cat cat", 4, 13, "cat dog | dog cat cat", 2},
      {"cat cat | cat cat cat", 13, 4, "cat dog | dog cat cat", 2},
      {"catcat", 0, -1, "dogdog", 2},
      {"cat cat", 0, 2, "cat cat", 0},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.text);
    // Cleared for each case so that exactly one message, the report, is counted per case.
    f.prompter().clear();
    load(QString::fromLatin1(t.text), t.caret);
    if (t.selectionEnd >= 0) {
      // Start is set before end, so the case 13..4 gives a reversed selection that must behave
      // like 4..13.
      c->setSelStartOffset(t.caret);
      c->setSelEndOffset(t.selectionEnd);
    }
    ReplaceDialog* replace = openReplace();
    replace->findEdit->setText("cat");
    replace->replaceEdit->setText("dog");
    QTest::mouseClick(replace->replaceButton, Qt::LeftButton);
    EXPECT_EQ(c->textAll(), t.result);
    // Replace All hides the Replace window before reporting.
    EXPECT_FALSE(replace->isVisible());
    ASSERT_EQ(f.prompter().count(), 1);
    EXPECT_EQ(f.prompter().last().text, replacementReport(t.count));
    EXPECT_EQ(f.prompter().last().title, "Veltrane Pro");
    EXPECT_EQ(f.prompter().last().icon, MsgIcon::Information);
  }
  EXPECT_EQ(replacementReport(0), "Search and replace is complete. No replacements made.");
  EXPECT_EQ(replacementReport(1), "Search and replace is complete. One replacement made.");
  EXPECT_EQ(replacementReport(3), "Search and replace is complete. 3 replacements made.");
}

// Each x is selected and questioned in turn. Only Yes answers replace, and the markup in "<y>"
// goes in as plain text.
TEST_F(FindReplace, VerifyAsksBeforeEachAndCountsTheYesAnswers) {
  load(QStringLiteral("a x b x c x d x"), 0);
  ReplaceDialog* replace = openReplace();
  replace->findEdit->setText("x");
  replace->replaceEdit->setText("<y>");
  AskReplaceAnswerer answers(f.prompter(), {0, 1, 0, 1});  // Yes, No, Yes, No
  QTest::mouseClick(replace->findButton, Qt::LeftButton);
  EXPECT_EQ(c->textAll(), "a <y> b x c <y> d x");
  ASSERT_EQ(answers.questions.size(), 4);
  EXPECT_EQ(answers.questions[0], "Replace selected text with \"<y>\"?");
  EXPECT_EQ(answers.lastTitle, "Veltrane Pro");
  // The questions are answered through onModal, so the final report is the only entry among the
  // prompter's messages.
  EXPECT_EQ(f.prompter().messages(),
            QStringList{"Search and replace is complete. 2 replacements made."});
}

// After Yes on the first x and Cancel on the second, the last two x are never asked about, and the
// report counts the single Yes.
TEST_F(FindReplace, CancelStopsTheSeriesAtOnce) {
  load(QStringLiteral("x x x x"), 0);
  ReplaceDialog* replace = openReplace();
  replace->findEdit->setText("x");
  replace->replaceEdit->setText("y");
  // Yes, Cancel; a further question would find no script and fail.
  AskReplaceAnswerer answers(f.prompter(), {0, 2});
  QTest::mouseClick(replace->findButton, Qt::LeftButton);
  EXPECT_EQ(c->textAll(), "y x x x");
  EXPECT_EQ(answers.questions.size(), 2);
  EXPECT_EQ(f.prompter().last().text, "Search and replace is complete. One replacement made.");
}

// The option is set before newDocument so the new window is coloured. The target "I>" occurs twice
// per line, in "<I>" and "</I>", giving 6 replacements over three lines.
TEST_F(FindReplace, ReplacingInAColouredWindowColoursTheNewText) {
  f.program().options.useColoredTags = true;
  EditWindow* colored = newDocument(f.program(), &f.window());
  EditControl* cc = colored->editControl();
  cc->setTextAll(QStringLiteral("<I>a</I>\r\n<I>b</I>\r\n<I>c</I>\r\n"));
  cc->setCaretOffset(0);
  f.settle();
  SearchRecord r;
  r.target = QStringLiteral("I>");
  r.replacement = QStringLiteral("EM>");
  replaceAllInDocument(f.program(), cc, r);
  EXPECT_EQ(cc->textAll(), "<EM>a</EM>\r\n<EM>b</EM>\r\n<EM>c</EM>\r\n");
  EXPECT_EQ(f.prompter().last().text, "Search and replace is complete. 6 replacements made.");
  // Tag names are in the tag colour on every line, not only on the caret line.
  for (int line = 1; line <= 3; ++line) EXPECT_EQ(cc->colorAt(cc->offsetOf(line, 2)), f.program().tagColorTable[1]);
}

// The Cancel button saves the find text, match case and whole word into findState. Replace then
// takes the text and case but not the whole-word choice.
TEST_F(FindReplace, ClosingRemembersTheWindowAndTheCloseButtonTheRunsText) {
  load(QStringLiteral("abc"));
  FindDialog* find = openFind();
  find->findEdit->setText("needle");
  find->p3dchkCase->setChecked(true);
  find->wholeWordCheckBox->setChecked(true);
  // Moved by 40, 30 so that reopening can show the position was remembered.
  find->move(find->pos() + QPoint(40, 30));
  const QPoint moved = find->pos();
  QTest::mouseClick(find->cancelButton, Qt::LeftButton);
  EXPECT_FALSE(find->isVisible());
  EXPECT_EQ(findState(f.program()).lastFindText, "needle");
  EXPECT_TRUE(findState(f.program()).lastMatchCase);

  // Replace starts from the run's find text and case choice.
  ReplaceDialog* replace = openReplace();
  EXPECT_EQ(replace->findEdit->text(), "needle");
  EXPECT_TRUE(replace->p3dchkCase->isChecked());
  EXPECT_FALSE(replace->wholeWordCheckBox->isChecked());
  replace->findEdit->setText("pin");
  replace->replaceEdit->setText("thread");
  replace->close();  // not the close button: the run's text stays
  // Closing the window directly leaves findState alone, yet the reused Replace window keeps its
  // own "pin" and "thread" when it is reopened below.
  EXPECT_EQ(findState(f.program()).lastFindText, "needle");

  find = openFind();
  EXPECT_EQ(find->findEdit->text(), "needle");
  EXPECT_TRUE(find->wholeWordCheckBox->isChecked());
  EXPECT_EQ(find->pos(), moved);
  replace = openReplace();
  EXPECT_EQ(replace->findEdit->text(), "pin");
  EXPECT_EQ(replace->replaceEdit->text(), "thread");
}

TEST_F(FindReplace, WithoutAnEditWindowTheButtonsDoNothing) {
  load(QStringLiteral("abc abc"));
  FindDialog* find = openFind();
  find->findEdit->setText("abc");
  // Marked unmodified so closing the document's parent window raises no question, leaving no
  // active edit window.
  w->setModified(false);
  w->parentWidget()->close();
  f.settle();
  ASSERT_EQ(f.window().activeEditWindow(), nullptr);
  QTest::mouseClick(find->findButton, Qt::LeftButton);
  // With no edit window the Find button neither searches nor shows a message.
  EXPECT_EQ(f.prompter().count(), 0);
}

}  // namespace

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "editor/documents.h"
#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "editor_fixture.h"
#include "tools/user_tools_windows.h"

using namespace vt;
using vt::test::EditorFixture;

namespace {

class UserToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.program().options.insertStartTemplate = false;
    f.program().state<UserToolsState>().defaultFile = f.home().path("default.ut");
    window = newDocument(f.program(), &f.window());
    ASSERT_NE(window, nullptr);
    c = window->editControl();
    f.settle();
  }
  void setText(const QString& text) {
    c->setTextAll(text);
    c->setCaretOffset(0);
    f.prompter().clear();
  }
  std::unique_ptr<UserToolsPalette> palette() {
    auto p = std::make_unique<UserToolsPalette>(f.program(), f.window().assistantHost(), &f.window());
    p->load();
    return p;
  }
  void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

  EditorFixture f;
  EditWindow* window = nullptr;
  EditControl* c = nullptr;
};

TEST_F(UserToolsTest, ApplyingTheBoxes) {
  auto p = palette();
  struct Case {
    const char* text;
    int selFrom, selTo;
    const char* start;
    const char* end;
    const char* result;
  } cases[] = {
      {"one word two", 4, 8, "<B>", "</B>", "one <B>word</B> two"},  // brackets the selection
      {"xy", 1, 1, "<B>", "</B>", "x<B></B>y"},                      // back to back at the caret
      {"xy", 1, 1, "<HR>", "", "x<HR>y"},                            // inserted at the caret
      {"xy", 1, 1, "<P>\\n", "", "x<P>\\ny"},                        // typed \n stays as typed
      {"xy", 0, 0, "<TABLE>", "</TABLE>", "<TABLE></TABLE>xy"},
  };
  f.program().options.lowerCaseFlag = true;  // capitals stay capitals
  for (const Case& k : cases) {
    setText(k.text);
    c->setSelection(k.selFrom, k.selTo);
    p->startBox()->setText(k.start);
    p->endBox()->setText(k.end);
    click(p->applyButton());
    EXPECT_EQ(c->textAll(), k.result) << k.start;
  }

  // Blank boxes: the explanation, nothing inserted.
  setText("xy");
  p->startBox()->setText("  ");
  p->endBox()->clear();
  click(p->applyButton());
  EXPECT_EQ(c->textAll(), "xy");
  ASSERT_EQ(f.prompter().count(), 1);
  EXPECT_TRUE(f.prompter().last().text.startsWith("There is no User Tool text to apply.\r\n\r\n"));
}

TEST_F(UserToolsTest, ListItemsExpandLineBreaksAndKeepAnEmptyEnd) {
  auto p = palette();
  p->setItems({"<UL>\\n<LI>''\\n</UL>", "<I>''"});
  setText("ab");
  c->setSelection(1, 1);
  p->applyItem(p->list()->item(0)->text());
  EXPECT_EQ(c->textAll(), "a<UL>\r\n<LI>\r\n</UL>b");
  EXPECT_EQ(p->startBox()->text(), "<UL>\r\n<LI>");

  // A click on the item (press and release on it) fills the boxes and applies
  // them: the end box is blank, so the start text is inserted at the caret.
  setText("one two");
  c->setSelection(3, 3);
  const QRect r = p->list()->visualItemRect(p->list()->item(1));
  QTest::mouseClick(p->list()->viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_EQ(p->startBox()->text(), "<I>");
  EXPECT_EQ(p->endBox()->text(), "");
  EXPECT_EQ(c->textAll(), "one<I> two");

  // The same item clicked with a selection brackets it (start before it, an
  // empty end after it): the selected text stays.
  setText("one two");
  c->setSelection(4, 7);
  QTest::mouseClick(p->list()->viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_EQ(c->textAll(), "one <I>two");
  // An end of blanks brackets too, with the end as written.
  p->setItems({"<B>'' "});
  setText("one two");
  c->setSelection(0, 3);
  QTest::mouseClick(p->list()->viewport(), Qt::LeftButton, {},
                    p->list()->visualItemRect(p->list()->item(0)).center());
  EXPECT_EQ(c->textAll(), "<B>one  two");

  // A stored entry with the separator and an empty end (a user-defined
  // button's text) brackets the selection with an empty end.
  setText("one two");
  c->setSelection(0, 3);
  applyUserToolEntry(f.window().assistantHost(), "<I>", "", true);
  EXPECT_EQ(c->textAll(), "<I>one two");
}

TEST_F(UserToolsTest, CapturingTagsFromTheSelection) {
  auto p = palette();
  setText("x <b>word</b> y");
  c->setSelection(2, 13);
  QTest::mouseDClick(p->startBox(), Qt::LeftButton);
  EXPECT_EQ(p->startBox()->text(), "<b>");
  EXPECT_EQ(p->endBox()->text(), "</b>");
}

TEST_F(UserToolsTest, TheDefaultFileIsWrittenOnlyWhenTheListChanged) {
  const QString path = f.program().state<UserToolsState>().defaultFile;
  f.home().writeFile("default.ut", "<B>''</B>\r\n<HR>\r\n");
  {
    auto p = palette();
    EXPECT_EQ(p->items(), (QStringList{"<B>''</B>", "<HR>"}));
    const QDateTime before = QFileInfo(path).lastModified();
    p->saveList();  // unchanged: not written
    EXPECT_EQ(QFileInfo(path).lastModified(), before);
    p->setItems({});
    p->saveList();  // an empty list never empties the file
    EXPECT_EQ(f.home().readFile("default.ut"), "<B>''</B>\r\n<HR>\r\n");
    p->setItems({"<EM>''</EM>"});
    p->saveList();
  }
  EXPECT_EQ(f.home().readFile("default.ut"), "<EM>''</EM>\r\n");
}

TEST_F(UserToolsTest, TheEditorBuildsAndTransfersTheList) {
  auto p = palette();
  p->setItems({"<HR>"});
  p->openEditor();
  UserToolsEditor* e = p->editor();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->items(), QStringList{"<HR>"});

  // Autoset: typing B copies it into the end box; Append stores the pair.
  e->autoset()->setChecked(true);
  e->startBox()->clear();
  QTest::keyClicks(e->startBox(), "B");
  EXPECT_EQ(e->endBox()->text(), "B");
  click(e->button("cmdAppend"));
  EXPECT_EQ(e->items(), (QStringList{"<HR>", "<B>''</B>"}));

  // Insert needs a selected item when the list is not empty.
  e->list()->setCurrentRow(-1);
  click(e->button("cmdInsert"));
  EXPECT_EQ(f.prompter().last().text,
            "Please select a list item to indicate where the text should be inserted.");
  e->list()->setCurrentRow(0);
  e->autoset()->setChecked(false);
  e->startBox()->setText("<BR>");
  e->endBox()->clear();
  click(e->button("cmdInsert"));
  EXPECT_EQ(e->items(), (QStringList{"<BR>", "<HR>", "<B>''</B>"}));

  // Delete asks; Cancel keeps the item, OK removes it.
  e->list()->setCurrentRow(1);
  f.prompter().answer(MsgResult::Cancel);
  click(e->button("cmdDelete"));
  EXPECT_EQ(f.prompter().last().text, "Delete list item?");
  EXPECT_EQ(f.prompter().last().title, "User Tools");
  EXPECT_EQ(e->items().size(), 3);
  f.prompter().answer(MsgResult::OK);
  click(e->button("cmdDelete"));
  EXPECT_EQ(e->items(), (QStringList{"<BR>", "<B>''</B>"}));
  EXPECT_EQ(e->list()->currentRow(), 1);

  click(e->button("cmdOK"));
  EXPECT_EQ(f.prompter().last().text, "2 User Tools transferred.");
  EXPECT_EQ(f.prompter().last().title, "Edit User Tools");
  EXPECT_EQ(p->items(), (QStringList{"<BR>", "<B>''</B>"}));
}

// Open remembers the file: Save writes the list back to it without asking
// for a name, and an appended file leaves the name as it was.
TEST_F(UserToolsTest, TheEditorSavesToTheFileItOpened) {
  auto p = palette();
  p->openEditor();
  UserToolsEditor* e = p->editor();
  ASSERT_NE(e, nullptr);
  EXPECT_FALSE(e->saveAction()->isEnabled());
  const QString first = f.home().writeFile("first.ut", "<B>''</B>\r\n");
  const QString second = f.home().writeFile("second.ut", "<HR>\r\n");
  f.prompter().answer(first);
  e->openList();
  EXPECT_EQ(e->items(), QStringList{"<B>''</B>"});
  EXPECT_TRUE(e->saveAction()->isEnabled());
  e->startBox()->setText("<I>");
  e->endBox()->setText("</I>");
  click(e->button("cmdAppend"));
  f.prompter().clear();
  e->saveAction()->trigger();
  EXPECT_EQ(f.prompter().count(), 0);  // no file dialog
  EXPECT_EQ(f.home().readFile("first.ut"), "<B>''</B>\r\n<I>''</I>\r\n");

  e->appendFileAction()->setChecked(true);
  f.prompter().answer(second);
  e->openList();
  EXPECT_EQ(e->items(), (QStringList{"<B>''</B>", "<I>''</I>", "<HR>"}));
  e->saveAction()->trigger();
  EXPECT_EQ(f.home().readFile("first.ut"), "<B>''</B>\r\n<I>''</I>\r\n<HR>\r\n");
  EXPECT_EQ(f.home().readFile("second.ut"), "<HR>\r\n");
}

// The palette comes back at the next start only when it is on the screen at
// the save: closed (it is kept, hidden) or loaded only for the editor, it
// stays away.
TEST_F(UserToolsTest, OnlyAShownPaletteComesBackAtTheNextStart) {
  EXPECT_TRUE(f.run("UserToolsButton"));
  auto* shown = f.window().findChild<UserToolsPalette*>();
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(shown->isVisible());
  f.window().rememberWindowState();
  EXPECT_TRUE(f.program().options.userToolsVisible);

  QTest::mouseClick(shown->findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
  ASSERT_FALSE(shown->isVisible());
  f.window().rememberWindowState();
  EXPECT_FALSE(f.program().options.userToolsVisible);

  // The editor loads the palette without showing it.
  EXPECT_TRUE(f.run("EditUserTools"));
  ASSERT_NE(shown->editor(), nullptr);
  f.window().rememberWindowState();
  EXPECT_FALSE(f.program().options.userToolsVisible);
  shown->editor()->close();
}

// A caption with "&" (an entity) shows as typed, not as a mnemonic.
TEST_F(UserToolsTest, AButtonCaptionShowsItsAmpersand) {
  auto* button = qobject_cast<QToolButton*>(f.window().toolButton("UserButton(0)"));
  ASSERT_NE(button, nullptr);
  f.prompter().onModal<UserButtonDialog>([](UserButtonDialog& d) {
    d.startBox()->setText("&copy;");
    d.captionBox()->setText("&copy;");
    d.okButton()->click();
  });
  QTest::mouseClick(button, Qt::RightButton);
  EXPECT_EQ(f.program().state<UserToolsState>().buttons[0].caption, "&copy;");
  EXPECT_EQ(button->text(), "&&copy;");
  EXPECT_TRUE(QKeySequence::mnemonic(button->text()).isEmpty());
  // The stored caption stays as typed.
  UserButtonDialog again(0, "", f.program().state<UserToolsState>().buttons[0].caption,
                         f.window().assistantHost(), &f.window());
  EXPECT_EQ(again.captionBox()->text(), "&copy;");
}

TEST_F(UserToolsTest, TheButtonDialogStoresADefinition) {
  UserButtonDialog d(2, "<B>''</B>", "", f.window().assistantHost(), &f.window());
  EXPECT_EQ(d.startBox()->text(), "<B>");
  EXPECT_EQ(d.endBox()->text(), "</B>");
  EXPECT_EQ(d.captionBox()->maxLength(), 8);
  d.captionBox()->setText("   ");
  d.accept();
  EXPECT_EQ(d.definition().caption, "User 3");
  EXPECT_EQ(d.definition().text, "<B>''</B>");
  EXPECT_EQ(d.definition().tip, "<B>''</B>");
}

TEST_F(UserToolsTest, TheDirectoryCommandStoresAChosenDirectory) {
  f.program().options.userToolsPath = "/before/";
  f.prompter().answer(test::Cancel{});
  EXPECT_TRUE(f.run("SelectUserToolsDirectory"));
  EXPECT_EQ(f.prompter().last().kind, test::Shown::Directory);
  EXPECT_EQ(f.prompter().last().title, "Select User Tools Directory");
  EXPECT_EQ(f.program().options.userToolsPath, "/before/");
  f.prompter().answer(QString(f.home().dir()));
  EXPECT_TRUE(f.run("SelectUserToolsDirectory"));
  EXPECT_EQ(f.program().options.userToolsPath, f.home().dir());
}

}  // namespace

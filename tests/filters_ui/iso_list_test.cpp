/*
 * Drives the ISO character tool window through its real QComboBox. showIsoList opens the window,
 * or returns the one already held in the fixture's QPointer slot. Choosing an item inserts a
 * numeric character reference at the caret of the active edit window, or first offers to open one.
 * Other tests check the fixed size and tool type, the position against the main window and its
 * tool bar, and that closing emits closed, deletes the window and clears the slot.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "editor/documents.h"
#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "editor_fixture.h"
#include "filters/iso_list.h"
#include "support/scripted_prompter.h"

using namespace vt;
using vt::test::EditorFixture;

namespace {

class IsoList : public ::testing::Test {
 protected:
  // With the start template off, a new document starts empty, so textAll can be compared with ""
  // or with the inserted references alone.
  void SetUp() override { f.program().options.insertStartTemplate = false; }
  ISOListWindow* open() {
    return showIsoList(slot, f.program(), f.window(), f.window().upperToolBar());
  }
  // showIsoList fills this pointer, and it becomes null once the window is deleted, so the next
  // open builds a fresh window.
  QPointer<ISOListWindow> slot;
  // Opens the drop-down list and chooses the item with the keyboard.
  static void choose(ISOListWindow* list, int index) {
    // Goes through the popup and the Return key so the item is chosen the way a user picks it, not
    // by setting the index directly.
    QComboBox* box = list->isoCombo;
    box->showPopup();
    QAbstractItemView* view = box->view();
    view->setCurrentIndex(view->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
  }

  EditorFixture f;
};

TEST_F(IsoList, OpensWithTheCharacters162To255AndTheFirstShownWithoutInserting) {
  EditWindow* w = newDocument(f.program(), &f.window());
  ASSERT_NE(w, nullptr);
  ISOListWindow* list = open();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->windowTitle(), "ISO");
  EXPECT_EQ(list->windowType(), Qt::Tool);
  EXPECT_EQ(list->parentWidget(), &f.window());
  EXPECT_EQ(list->minimumSize(), list->maximumSize());
  EXPECT_TRUE(list->isVisible());
  // Codes 162 through 255 inclusive make 255 - 162 + 1 = 94 items: item 0 is U+00A2 and item 93 is
  // U+00FF.
  ASSERT_EQ(list->isoCombo->count(), 94);
  EXPECT_EQ(list->isoCombo->objectName(), "isoCombo");
  EXPECT_FALSE(list->isoCombo->isEditable());
  EXPECT_EQ(list->isoCombo->itemText(0), QString::fromUtf8("\xC2\xA2"));
  EXPECT_EQ(list->isoCombo->itemText(93), QString::fromUtf8("\xC3\xBF"));
  EXPECT_EQ(list->isoCombo->currentIndex(), 0);
  EXPECT_EQ(w->editControl()->textAll(), "");
  EXPECT_EQ(f.prompter().count(), 0);
  // Asked again while open: the same window.
  EXPECT_EQ(open(), list);
  EXPECT_EQ(slot.data(), list);
}

TEST_F(IsoList, ChoosingAnItemInsertsItsNumericReferenceAtTheCaret) {
  EditWindow* w = newDocument(f.program(), &f.window());
  ASSERT_NE(w, nullptr);
  EditControl* c = w->editControl();
  c->setTextAll("ab");
  ISOListWindow* list = open();
  // References have no letters, so the letter case option does not matter.
  for (bool lower : {false, true}) {
    f.program().options.lowerCaseFlag = lower;
    c->setTextAll("ab");
    // Offset 1 puts the caret between "a" and "b". The second reference lands after the first, so
    // the caret moves past each insertion.
    c->setCaretOffset(1);
    choose(list, 0);
    EXPECT_EQ(c->textAll(), "a&#162;b");
    choose(list, 93);
    EXPECT_EQ(c->textAll(), "a&#162;&#255;b");
    // Choosing the item already shown inserts it again.
    choose(list, 93);
    EXPECT_EQ(c->textAll(), "a&#162;&#255;&#255;b");
  }
  EXPECT_EQ(f.prompter().count(), 0);
}

TEST_F(IsoList, WithoutAnEditWindowOneIsOfferedAndNothingInserted) {
  ISOListWindow* list = open();
  const QString offer =
      "To use this tool an edit window must be open. \r\n\r\nWould you like to open a new edit "
      "window?";
  // The scripted prompter answers the offer with Cancel, so no edit window is opened and nothing
  // is inserted.
  f.prompter().answer(MsgResult::Cancel);
  choose(list, 0);
  EXPECT_EQ(f.prompter().messages(), QStringList{offer});
  EXPECT_EQ(f.active(), nullptr);

  f.prompter().answer(MsgResult::OK);
  choose(list, 0);
  // Lets the new window become active, so f.control() finds it and the next choice goes into it.
  f.settle();
  ASSERT_NE(f.control(), nullptr);
  EXPECT_EQ(f.control()->textAll(), "");
  // The next choice goes into the new window.
  choose(list, 1);
  EXPECT_EQ(f.control()->textAll(), "&#163;");
}

TEST_F(IsoList, SitsAtTheMainWindowsRightEdgeBelowTheToolBar) {
  f.window().setGeometry(100, 80, 900, 600);
  f.settle();
  const QFrame* toolBar = f.window().upperToolBar();
  ASSERT_NE(toolBar, nullptr);
  const int toolBarTop = toolBar->mapTo(&f.window(), QPoint(0, 0)).y();
  ISOListWindow* list = open();
  const QRect main = f.window().frameGeometry();
  const QRect own = list->frameGeometry();
  // 144 twips from the right edge; 1440 twips plus twice the tool bar's top down.
  EXPECT_EQ(own.right() + 1, main.right() + 1 - 10);
  EXPECT_EQ(own.top(), main.top() + 2 * toolBarTop + 96);
  EXPECT_GT(own.top(), toolBar->mapToGlobal(QPoint(0, toolBar->height())).y());
}

TEST_F(IsoList, ClosingTellsTheMenuAndTheNextOpeningStartsAfresh) {
  QPointer<ISOListWindow> list = open();
  QSignalSpy closed(list.data(), &ISOListWindow::closed);
  // A non-zero index here means an index of 0 after reopening proves the window was built afresh.
  list->isoCombo->setCurrentIndex(5);
  list->close();
  EXPECT_EQ(closed.count(), 1);
  // close only schedules the deletion; delivering the DeferredDelete events deletes the window
  // now, which nulls both QPointers.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(list.isNull());
  EXPECT_EQ(slot.data(), nullptr);

  ISOListWindow* again = open();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->isoCombo->currentIndex(), 0);
}

}  // namespace

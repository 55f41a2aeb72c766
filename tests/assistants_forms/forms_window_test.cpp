// The form builder reached through the real main window: F8, the Forms button,
// the menu entries and the tool bar's buttons on a real edit window.

#include <gtest/gtest.h>

#include <QTest>

#include "app/tool_bars.h"
#include "assistants/common/mouse_up_button.h"
#include "assistants/forms/form_dialogs.h"
#include "assistants/forms/form_tools.h"
#include "editor/documents.h"
#include "editor_fixture.h"

namespace vt {
namespace {

using test::EditorFixture;

frmFormTools* ToolBar(EditorFixture& f) { return f.program().state<FormWindows>().toolBar; }

TEST(FormsInTheMainWindow, F8OpensTheToolBarWhoseButtonsWriteIntoTheActiveWindow) {
  EditorFixture f;
  f.program().Options.InsertStartTemplate = false;
  frmZideEditor* w = NewDocument(f.program(), &f.window());
  w->text1()->setTextAll(QStringLiteral("<P>"));
  w->text1()->setSelection(3, 3);
  ASSERT_TRUE(f.run(QStringLiteral("mnuFormToolBar")));
  frmFormTools* bar = ToolBar(f);
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_TRUE(f.window().toolWindows().isLoaded(bar));
  EXPECT_TRUE(f.program().Options.FormToolsVisible);

  QTest::mouseClick(bar->cmdForm[3], Qt::LeftButton);
  QTest::mouseClick(bar->cmdForm[5], Qt::LeftButton);
  // The caret stays after the check box, before its end-of-line mark.
  EXPECT_EQ(w->text1()->TextAll(),
            QStringLiteral("<P><INPUT TYPE=\"CHECKBOX\" NAME=\"\" VALUE=\"\">"
                           "<INPUT TYPE=\"SUBMIT\" VALUE=\"Submit\"><BR>\r\n<BR>\r\n"));
  EXPECT_TRUE(w->modified());

  QTest::mouseClick(bar->cmdForm[1], Qt::RightButton);
  FormDialog* text = f.program().state<FormWindows>().dialogs[1];
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->isVisible());
  EXPECT_TRUE(f.window().toolWindows().isLoaded(text));
}

TEST(FormsInTheMainWindow, FormsButtonAndMenuEntries) {
  EditorFixture f;
  CommandButton* button = f.window().toolButton(QStringLiteral("cmdForms"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->toolTip(), QStringLiteral("Display form toolbar"));
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_NE(ToolBar(f), nullptr);
  EXPECT_TRUE(ToolBar(f)->isVisible());

  const char* const entries[] = {"mnuFormForm", "mnuFormText", "mnuFormRadio", "mnuFormCheck",
                                 "mnuFormSelection", "mnuFormSubmit", "mnuFormReset"};
  for (int i = 0; i < 7; ++i) {
    ASSERT_TRUE(f.run(QString::fromLatin1(entries[i]))) << entries[i];
    FormDialog* d = f.program().state<FormWindows>().dialogs[size_t(i)];
    ASSERT_NE(d, nullptr) << entries[i];
    EXPECT_TRUE(d->isVisible()) << entries[i];
  }
}

}  // namespace
}  // namespace vt

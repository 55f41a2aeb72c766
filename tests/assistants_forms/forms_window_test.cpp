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

// The windows are the main window's: found by their names.
FloatingToolBar* toolBar(EditorFixture& f) {
  return f.window().findChild<FloatingToolBar*>(QStringLiteral("frmFormTools"));
}
FormDialog* dialog(EditorFixture& f, const char* name) {
  return f.window().findChild<FormDialog*>(QString::fromLatin1(name));
}

TEST(FormsInTheMainWindow, F8OpensTheToolBarWhoseButtonsWriteIntoTheActiveWindow) {
  EditorFixture f;
  f.program().options.insertStartTemplate = false;
  EditWindow* w = newDocument(f.program(), &f.window());
  w->editControl()->setTextAll(QStringLiteral("<P>"));
  w->editControl()->setSelection(3, 3);
  ASSERT_TRUE(f.run(QStringLiteral("FormToolBar")));
  FloatingToolBar* bar = toolBar(f);
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_TRUE(f.window().toolWindows().isLoaded(bar));
  EXPECT_TRUE(f.program().options.formToolsVisible);

  QTest::mouseClick(bar->button(3), Qt::LeftButton);
  QTest::mouseClick(bar->button(5), Qt::LeftButton);
  // The caret goes past the check box's line end: the button gets a line of its own.
  EXPECT_EQ(w->editControl()->textAll(),
            QStringLiteral("<P><INPUT TYPE=\"CHECKBOX\" NAME=\"\" VALUE=\"\"><BR>\r\n"
                           "<INPUT TYPE=\"SUBMIT\" VALUE=\"Submit\"><BR>\r\n"));

  // Two radio buttons applied in a row: two lines, each with its own <BR>.
  w->editControl()->setTextAll(QString());
  QTest::mouseClick(bar->button(2), Qt::LeftButton);
  QTest::mouseClick(bar->button(2), Qt::LeftButton);
  EXPECT_EQ(w->editControl()->textAll(),
            QStringLiteral("<INPUT TYPE=\"RADIO\" NAME=\"\" VALUE=\"\"><BR>\r\n"
                           "<INPUT TYPE=\"RADIO\" NAME=\"\" VALUE=\"\"><BR>\r\n"));
  EXPECT_TRUE(w->modified());

  QTest::mouseClick(bar->button(1), Qt::RightButton);
  FormDialog* text = dialog(f, "frmTextInput");
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->isVisible());
  EXPECT_TRUE(f.window().toolWindows().isLoaded(text));
}

TEST(FormsInTheMainWindow, FormsButtonAndMenuEntries) {
  EditorFixture f;
  CommandButton* button = f.window().toolButton(QStringLiteral("FormToolBarButton"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->toolTip(), QStringLiteral("Display form toolbar"));
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_NE(toolBar(f), nullptr);
  EXPECT_TRUE(toolBar(f)->isVisible());

  const struct {
    const char* id;
    const char* dialog;
  } entries[] = {{"FormForm", "frmFormInput"},           {"FormText", "frmTextInput"},
                 {"FormRadio", "frmRadioButtonTags"},    {"FormCheck", "frmCheckBoxTags"},
                 {"FormSelection", "frmSelectionListInput"}, {"FormSubmit", "frmAddSubmitButton"},
                 {"FormReset", "frmAddCommandButton"}};
  for (const auto& e : entries) {
    ASSERT_TRUE(f.run(QString::fromLatin1(e.id))) << e.id;
    FormDialog* d = dialog(f, e.dialog);
    ASSERT_NE(d, nullptr) << e.id;
    EXPECT_TRUE(d->isVisible()) << e.id;
  }
}

}  // namespace
}  // namespace vt

// The form tool bar: what its seven buttons do with both mouse buttons, its
// texts and its place in the options. What every floating tool bar does is
// tested in tests/assistants_common.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "assistants/common/mouse_up_button.h"
#include "assistants/forms/form_dialogs.h"
#include "assistants/forms/form_tools.h"
#include "support/fake_host.h"
#include "support/test_home.h"

namespace vt {
namespace {

using test::FakeHost;

// Joins the text before and after the caret with a "|" between them, the same caret marker that
// ButtonCase::inserted uses; a document "ab" with the caret at 1 reads "a|b".
QString doc(const FakeHost& host) { return host.beforeCaret() + QLatin1Char('|') + host.afterCaret(); }

// Members are built in declaration order, so tp and host exist before windows is constructed from
// them; moving windows above them would hand it objects not yet built.
struct Fixture {
  test::TestProgram tp;
  FakeHost host;
  FormWindows windows{tp.program(), host};
  // Shows the tool bar first and only then asks for its window, which the tests use directly.
  FloatingToolBar* openToolBar() {
    windows.showToolBar();
    return windows.toolBar().window();
  }
};

// One row per tool bar button: index picks the button, dialog and caption are the object name and
// title of the dialog its right click shows, tip is the tool tip and status the text the host gets
// on hover.
struct ButtonCase {
  int index;
  const char* inserted;  // "|" marks the caret
  const char* dialog;
  const char* caption;
  const char* tip;
  const char* status;
};

// Lets gtest print a failing parameter by its dialog name alone.
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.dialog; }

class FormToolBarButtons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(FormToolBarButtons, LeftAppliesRightOpensTheDialog) {
  const ButtonCase& c = GetParam();
  Fixture f;
  // The caret and selection both sit at 1, so the left click inserts between "a" and "b"; for
  // button 1 the result is "a<INPUT TYPE=\"TEXT\" NAME=\"\" SIZE=\"20\">|<BR>\r\nb", with the
  // caret left before the <BR>.
  f.host.setDocument(QStringLiteral("ab"), 1, 1);
  FloatingToolBar* bar = f.openToolBar();
  ASSERT_NE(bar, nullptr);
  MouseUpButton* button = bar->button(c.index);
  EXPECT_EQ(button->objectName(), QStringLiteral("cmdForm%1").arg(c.index));
  EXPECT_EQ(button->toolTip(), QString::fromLatin1(c.tip));

  QTest::mouseMove(button);
  EXPECT_EQ(f.host.status, QString::fromLatin1(c.status));

  // Left: the dialog's apply, on a dialog loaded hidden with its defaults.
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(doc(f.host), QStringLiteral("a") + QString::fromLatin1(c.inserted) + QStringLiteral("b"));
  // Painting switched off during the insert must be switched back on as often as it was switched
  // off, leaving the depth at zero.
  EXPECT_EQ(f.host.paintingOffDepth, 0);
  EXPECT_GE(f.host.focusCalls, 1);
  FormDialog* dialog = f.windows.dialog(c.index);
  ASSERT_NE(dialog, nullptr);
  // The left click creates the dialog to run its apply but does not show it.
  EXPECT_FALSE(dialog->isVisible());

  // Right: the same dialog, shown, and nothing more is inserted.
  const QString before = f.host.text;
  QTest::mouseClick(button, Qt::RightButton);
  // The right click reuses the dialog the left click created rather than building a second one.
  EXPECT_EQ(f.windows.dialog(c.index), dialog);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->objectName(), QString::fromLatin1(c.dialog));
  EXPECT_EQ(dialog->windowTitle(), QString::fromLatin1(c.caption));
  EXPECT_EQ(f.host.text, before);
  // requireCalls counts across both clicks, so neither click asked for an edit window while one
  // was active.
  EXPECT_EQ(f.host.requireCalls, 0);
}

// The name generator names each instance after its dialog name, which differs for every row and is
// a valid test name.
INSTANTIATE_TEST_SUITE_P(
    Buttons, FormToolBarButtons,
    ::testing::Values(
        ButtonCase{0, "<FORM METHOD=\"POST\" ACTION=\"\">\r\n\r\n|</FORM>\r\n", "frmFormInput", "Form",
                   "Apply form tags (Right button: Set form attributes)",
                   "Left Button: Insert form tags   Right Button: Open Form Tags dialog"},
        ButtonCase{1, "<INPUT TYPE=\"TEXT\" NAME=\"\" SIZE=\"20\">|<BR>\r\n", "frmTextInput", "Text Box",
                   "Apply text box tags (Right button: set text box attributes)",
                   "Left Button: Insert tags for text box input   Right Button: Open Text Box dialog"},
        ButtonCase{2, "<INPUT TYPE=\"RADIO\" NAME=\"\" VALUE=\"\"><BR>\r\n|", "frmRadioButtonTags",
                   "Radio Button", "Apply radio button tags (Right button: set radio button attributes)",
                   "Left Button: Insert tags for radio button input   Right Button: Open Radio Button dialog"},
        ButtonCase{3, "<INPUT TYPE=\"CHECKBOX\" NAME=\"\" VALUE=\"\"><BR>\r\n|", "frmCheckBoxTags",
                   "Check Box", "Apply check box tags (Right button: set check box attributes)",
                   "Left Button: Insert tags for check box input   Right Button: Open Check Box dialog"},
        ButtonCase{4, "<SELECT NAME=\"\" SIZE=\"1\">\r\n</SELECT><P>\r\n|", "frmSelectionListInput",
                   "Selection List",
                   "Apply selection list tags (Right button: select selection list attributes)",
                   "Left Button: Insert tags for selection list input   Right Button: Open Selection List "
                   "dialog"},
        ButtonCase{5, "<INPUT TYPE=\"SUBMIT\" VALUE=\"Submit\"><BR>\r\n|", "frmAddSubmitButton",
                   "\"Submit\" Button", "Apply submit button tags (Right button: set submit button attributes)",
                   "Left Button: Insert tags for button to submit form   Right Button: Open Submit Button "
                   "dialog"},
        ButtonCase{6, "<INPUT TYPE=\"RESET\" VALUE=\"Reset\"><BR>\r\n|", "frmAddCommandButton",
                   "\"Reset\" Button", "Apply reset button tags (Right button: set reset button attributes)",
                   "Left Button: Insert tags for button to reset form to its initial values   Right Button: "
                   "Open Reset Button dialog"}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.dialog); });

// A new Fixture for each button keeps the calls, text and dialogs of one iteration out of the
// next; with no active edit window, each left click only records the RequireEditWindow request.
TEST(FormToolBar, LeftClickWithoutEditWindowOnlyOffersOne) {
  for (int i = 0; i < FormWindows::DialogCount; ++i) {
    Fixture f;
    f.host.windowActive = false;
    QTest::mouseClick(f.openToolBar()->button(i), Qt::LeftButton);
    EXPECT_EQ(f.host.calls, QStringList{QStringLiteral("RequireEditWindow")}) << i;
    EXPECT_EQ(f.host.text, QString()) << i;
    EXPECT_EQ(f.windows.dialog(i), nullptr) << i;
  }
}

TEST(FormToolBar, LowerCaseOptionAppliesToTheDefaults) {
  Fixture f;
  f.tp->options.lowerCaseFlag = true;
  FloatingToolBar* bar = f.openToolBar();
  // The form is applied first and leaves the caret on the blank line before </form>, so the check
  // box lands inside the form and the caret ends after its line; lowerCaseFlag lowers the tag
  // names, the attribute names and the default values.
  QTest::mouseClick(bar->button(0), Qt::LeftButton);
  QTest::mouseClick(bar->button(3), Qt::LeftButton);
  EXPECT_EQ(doc(f.host), QStringLiteral("<form method=\"post\" action=\"\">\r\n\r\n"
                                        "<input type=\"checkbox\" name=\"\" value=\"\"><br>\r\n|</form>\r\n"));
}

TEST(FormToolBar, ItsPlaceAndOpenFlagAndItsDialogsStayWhenItCloses) {
  Fixture f;
  // The saved position is applied when the bar opens, as checked at 141.
  f.tp->options.formToolsLeft = 20;
  f.tp->options.formToolsTop = 30;
  FloatingToolBar* bar = f.openToolBar();
  EXPECT_EQ(bar->objectName(), QStringLiteral("frmFormTools"));
  EXPECT_EQ(bar->windowTitle(), QStringLiteral("Form Assistant"));
  EXPECT_FALSE(bar->windowIcon().isNull());
  EXPECT_EQ(bar->buttonCount(), 7);
  EXPECT_EQ(bar->pos(), QPoint(20, 30));
  EXPECT_TRUE(f.tp->options.formToolsVisible);

  // Opening the text box dialog before closing the bar shows at 152 that closing the bar leaves
  // its dialogs open; the move before the close is written back into the options at 148.
  QTest::mouseClick(bar->button(1), Qt::RightButton);
  bar->move(60, 80);
  bar->close();
  EXPECT_FALSE(f.tp->options.formToolsVisible);
  EXPECT_EQ(f.tp->options.formToolsLeft, 60);
  EXPECT_EQ(f.tp->options.formToolsTop, 80);
  EXPECT_FALSE(f.windows.toolBar().isOpen());
  ASSERT_NE(f.windows.dialog(1), nullptr);
  EXPECT_TRUE(f.windows.dialog(1)->isVisible());
}

// The two button dialogs are separate: each inserts its own kind.
TEST(FormToolBar, SubmitDialogStaysSubmitWhileResetIsApplied) {
  Fixture f;
  FloatingToolBar* bar = f.openToolBar();
  QTest::mouseClick(bar->button(5), Qt::RightButton);
  // Applying reset while the submit dialog is open must not change what that dialog inserts.
  QTest::mouseClick(bar->button(6), Qt::LeftButton);
  // qobject_cast yields null unless dialog 5 is a ButtonInputDialog, and the ASSERT stops the test
  // before its members are used.
  auto* submit = qobject_cast<ButtonInputDialog*>(f.windows.dialog(5));
  ASSERT_NE(submit, nullptr);
  submit->captionEdit->setText(QStringLiteral("Send"));
  // The host text starts empty, so the reset line applied at 160 comes first, and OK inserts the
  // submit line after it at the caret, with the typed caption as its VALUE.
  QTest::mouseClick(submit->okButton, Qt::LeftButton);
  EXPECT_EQ(f.host.text, QStringLiteral("<INPUT TYPE=\"RESET\" VALUE=\"Reset\"><BR>\r\n"
                                        "<INPUT TYPE=\"SUBMIT\" VALUE=\"Send\"><BR>\r\n"));
}

}  // namespace
}  // namespace vt

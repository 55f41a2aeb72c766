// The form tool bar: its seven buttons with both mouse buttons, status texts,
// tips, its place and open flag.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "assistants/common/mouse_up_button.h"
#include "assistants/forms/form_dialogs.h"
#include "assistants/forms/form_tools.h"
#include "assistants_table/fake_host.h"
#include "support/test_home.h"

namespace vt {
namespace {

using test::FakeHost;

QString Doc(const FakeHost& host) { return host.beforeCaret() + QLatin1Char('|') + host.afterCaret(); }

frmFormTools* OpenToolBar(Program& program, FakeHost& host) {
  ShowFormTools(program, host);
  return program.state<FormWindows>().toolBar;
}

FormDialog* DialogOf(Program& program, int index) {
  return program.state<FormWindows>().dialogs.at(size_t(index));
}

struct ButtonCase {
  int index;
  const char* inserted;  // "|" marks the caret
  const char* dialog;
  const char* caption;
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.dialog; }

class FormToolBarButtons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(FormToolBarButtons, LeftAppliesRightOpensTheDialog) {
  const ButtonCase& c = GetParam();
  test::TestProgram tp;
  FakeHost host;
  host.setDocument(QStringLiteral("ab"), 1, 1);
  frmFormTools* bar = OpenToolBar(tp.program(), host);
  ASSERT_NE(bar, nullptr);
  MouseUpButton* button = bar->cmdForm[size_t(c.index)];

  QTest::mouseMove(button);
  EXPECT_EQ(host.status, frmFormTools::statusText(c.index));

  // Left: the dialog's apply, on a dialog loaded hidden with its defaults.
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(Doc(host), QStringLiteral("a") + QString::fromLatin1(c.inserted) + QStringLiteral("b"));
  EXPECT_EQ(host.paintingOffDepth, 0);
  EXPECT_GE(host.focusCalls, 1);
  FormDialog* dialog = DialogOf(tp.program(), c.index);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->isVisible());

  // Right: the same dialog, shown, and nothing more is inserted.
  const QString before = host.text;
  QTest::mouseClick(button, Qt::RightButton);
  EXPECT_EQ(DialogOf(tp.program(), c.index), dialog);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->objectName(), QString::fromLatin1(c.dialog));
  EXPECT_EQ(dialog->windowTitle(), QString::fromLatin1(c.caption));
  EXPECT_EQ(host.text, before);
  EXPECT_EQ(host.requireCalls, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, FormToolBarButtons,
    ::testing::Values(
        ButtonCase{0, "<FORM METHOD=\"POST\" ACTION=\"\">\r\n\r\n|</FORM>\r\n", "frmFormInput", "Form"},
        ButtonCase{1, "<INPUT TYPE=\"TEXT\" NAME=\"\" SIZE=\"20\">|<BR>\r\n", "frmTextInput", "Text Box"},
        ButtonCase{2, "<INPUT TYPE=\"RADIO\" NAME=\"\" VALUE=\"\">|<BR>\r\n", "frmRadioButtonTags",
                   "Radio Button"},
        ButtonCase{3, "<INPUT TYPE=\"CHECKBOX\" NAME=\"\" VALUE=\"\">|<BR>\r\n", "frmCheckBoxTags",
                   "Check Box"},
        ButtonCase{4, "<SELECT NAME=\"\" SIZE=\"1\">\r\n</SELECT><P>\r\n|", "frmSelectionListInput",
                   "Selection List"},
        ButtonCase{5, "<INPUT TYPE=\"SUBMIT\" VALUE=\"Submit\"><BR>\r\n|", "frmAddSubmitButton",
                   "\"Submit\" Button"},
        ButtonCase{6, "<INPUT TYPE=\"RESET\" VALUE=\"Reset\"><BR>\r\n|", "frmAddCommandButton",
                   "\"Reset\" Button"}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.dialog); });

TEST(FormToolBar, LeftClickWithoutEditWindowOnlyOffersOne) {
  for (int i = 0; i < frmFormTools::ButtonCount; ++i) {
    test::TestProgram tp;
    FakeHost host;
    host.windowActive = false;
    frmFormTools* bar = OpenToolBar(tp.program(), host);
    QTest::mouseClick(bar->cmdForm[size_t(i)], Qt::LeftButton);
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("RequireEditWindow")}) << i;
    EXPECT_EQ(host.text, QString()) << i;
    EXPECT_EQ(DialogOf(tp.program(), i), nullptr) << i;
  }
}

TEST(FormToolBar, LowerCaseOptionAppliesToTheDefaults) {
  test::TestProgram tp;
  tp->Options.LowerCaseFlag = true;
  FakeHost host;
  frmFormTools* bar = OpenToolBar(tp.program(), host);
  QTest::mouseClick(bar->cmdForm[0], Qt::LeftButton);
  QTest::mouseClick(bar->cmdForm[3], Qt::LeftButton);
  EXPECT_EQ(Doc(host), QStringLiteral("<form method=\"post\" action=\"\">\r\n\r\n"
                                      "<input type=\"checkbox\" name=\"\" value=\"\">|<br>\r\n</form>\r\n"));
}

TEST(FormToolBar, TipsStatusPlaceAndOpenFlag) {
  test::TestProgram tp;
  FakeHost host;
  tp->Options.FormToolsLeft = 20;
  tp->Options.FormToolsTop = 30;
  frmFormTools* bar = OpenToolBar(tp.program(), host);
  EXPECT_EQ(bar->windowTitle(), QStringLiteral("Form Assistant"));
  EXPECT_EQ(bar->pos(), QPoint(20, 30));
  EXPECT_TRUE(tp->Options.FormToolsVisible);
  EXPECT_EQ(host.toolWindows, QVector<QWidget*>{bar});
  EXPECT_EQ(bar->cmdForm[4]->toolTip(),
            QStringLiteral("Apply selection list tags (Right button: select selection list attributes)"));
  SetFormToolsToolTips(tp.program(), false);
  EXPECT_EQ(bar->cmdForm[4]->toolTip(), QString());
  EXPECT_EQ(frmFormTools::statusText(6),
            QStringLiteral("Left Button: Insert tags for button to reset form to its initial values   "
                           "Right Button: Open Reset Button dialog"));

  // Opening again brings back the same window.
  ShowFormTools(tp.program(), host);
  EXPECT_EQ(tp.program().state<FormWindows>().toolBar, bar);

  bar->move(60, 80);
  bar->close();
  EXPECT_FALSE(tp->Options.FormToolsVisible);
  EXPECT_EQ(tp->Options.FormToolsLeft, 60);
  EXPECT_EQ(tp->Options.FormToolsTop, 80);
  EXPECT_FALSE(FormToolsIsOpen(tp.program()));
}

// The two button dialogs are separate: each inserts its own kind.
TEST(FormToolBar, SubmitDialogStaysSubmitWhileResetIsApplied) {
  test::TestProgram tp;
  FakeHost host;
  frmFormTools* bar = OpenToolBar(tp.program(), host);
  QTest::mouseClick(bar->cmdForm[5], Qt::RightButton);
  QTest::mouseClick(bar->cmdForm[6], Qt::LeftButton);
  auto* submit = qobject_cast<frmButtonTags*>(DialogOf(tp.program(), 5));
  ASSERT_NE(submit, nullptr);
  submit->txtCaption->setText(QStringLiteral("Send"));
  QTest::mouseClick(submit->cmdOK, Qt::LeftButton);
  EXPECT_EQ(host.text, QStringLiteral("<INPUT TYPE=\"RESET\" VALUE=\"Reset\"><BR>\r\n"
                                      "<INPUT TYPE=\"SUBMIT\" VALUE=\"Send\"><BR>\r\n"));
}

}  // namespace
}  // namespace vt

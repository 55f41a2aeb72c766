// The table tool bar: its four buttons with both mouse buttons, the press
// rule, status texts and tips, its place and what closing it closes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include "assistants/common/mouse_up_button.h"
#include "assistants/table/table_assistant.h"
#include "assistants/table/table_cell_dialogs.h"
#include "assistants/table/table_dialog.h"
#include "assistants/table/table_row_dialog.h"
#include "assistants/table/table_tags.h"
#include "assistants/table/table_windows.h"
#include "assistants_table/fake_host.h"
#include "support/test_home.h"

namespace vt {
namespace {

using test::FakeHost;

QString Doc(const FakeHost& host) { return host.beforeCaret() + QLatin1Char('|') + host.afterCaret(); }

frmTableAssistant* OpenToolBar(Program& program, FakeHost& host) {
  ShowTableAssistant(program, host);
  frmTableAssistant* bar = program.state<TableWindows>().toolBar;
  return bar;
}

// The dialog a button works with, loaded or not.
AssistantDialog* DialogOf(Program& program, int index) {
  TableWindows& w = program.state<TableWindows>();
  switch (index) {
    case 0: return w.table;
    case 1: return w.header;
    case 2: return w.row;
    default: return w.data;
  }
}

struct ButtonCase {
  int index;
  const char* inserted;  // "|" marks the caret
  const char* dialog;
  const char* caption;
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.dialog; }

class TableToolBarButtons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(TableToolBarButtons, LeftAppliesRightOpensTheDialog) {
  const ButtonCase& c = GetParam();
  test::TestProgram tp;
  FakeHost host;
  frmTableAssistant* bar = OpenToolBar(tp.program(), host);
  ASSERT_NE(bar, nullptr);
  MouseUpButton* button = bar->cmdTable[size_t(c.index)];

  QTest::mouseMove(button);
  EXPECT_EQ(host.status, frmTableAssistant::statusText(c.index));

  // Left: the dialog's apply, on a dialog loaded hidden for it.
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(Doc(host), QString::fromLatin1(c.inserted));
  EXPECT_EQ(host.paintingOffDepth, 0);
  AssistantDialog* dialog = DialogOf(tp.program(), c.index);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->isVisible());

  // Right: the same dialog, shown.
  QTest::mouseClick(button, Qt::RightButton);
  EXPECT_EQ(DialogOf(tp.program(), c.index), dialog);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->objectName(), QString::fromLatin1(c.dialog));
  EXPECT_EQ(dialog->windowTitle(), QString::fromLatin1(c.caption));
  EXPECT_EQ(host.requireCalls, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, TableToolBarButtons,
    ::testing::Values(ButtonCase{0, "<TABLE BORDER>\r\n|\r\n</TABLE>\r\n", "frmSetupTable", "Table Tags"},
                      ButtonCase{1, "<TH>|</TH>\r\n", "frmSetTableHeader", "Table Header Tags"},
                      ButtonCase{2, "<TR>\r\n|\r\n</TR>\r\n", "frmSetTableRow", "Table Row Tags"},
                      ButtonCase{3, "<TD>|</TD>\r\n", "frmSetTableData", "Table Data Tags"}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) {
      return std::string(info.param.dialog);
    });

TEST(TableToolBar, LeftClickWithoutEditWindowOnlyOffersOne) {
  for (bool accept : {false, true}) {
    SCOPED_TRACE(accept ? "offer accepted" : "offer cancelled");
    for (int i = 0; i < frmTableAssistant::ButtonCount; ++i) {
      test::TestProgram tp;
      FakeHost host;
      host.windowActive = false;
      host.acceptNewWindow = accept;
      frmTableAssistant* bar = OpenToolBar(tp.program(), host);
      QTest::mouseClick(bar->cmdTable[size_t(i)], Qt::LeftButton);
      EXPECT_EQ(host.calls, QStringList{QStringLiteral("RequireEditWindow")}) << i;
      EXPECT_EQ(host.text, QString()) << i;
      EXPECT_EQ(DialogOf(tp.program(), i), nullptr) << i;
    }
  }
}

TEST(TableToolBar, ActsOnlyOnAMouseReleaseThatFollowsAPressOnIt) {
  test::TestProgram tp;
  FakeHost host;
  frmTableAssistant* bar = OpenToolBar(tp.program(), host);
  // A click made by the keyboard or by code did not start with a press.
  bar->cmdTable[0]->click();
  QTest::keyClick(bar->cmdTable[0], Qt::Key_Space);
  // A release without a press, and a press released elsewhere.
  QTest::mouseRelease(bar->cmdTable[0], Qt::LeftButton);
  QTest::mousePress(bar->cmdTable[0], Qt::LeftButton);
  QTest::mouseRelease(bar->cmdTable[0], Qt::LeftButton, {}, QPoint(-5, -5));
  EXPECT_TRUE(host.calls.isEmpty());
  EXPECT_EQ(host.text, QString());
}

TEST(TableToolBar, OpensAtItsPlaceAndClosingClosesTheDialogs) {
  test::TestProgram tp;
  FakeHost host;
  tp->Options.TableAssistantLeft = 20;
  tp->Options.TableAssistantTop = 30;
  frmTableAssistant* bar = OpenToolBar(tp.program(), host);
  EXPECT_EQ(bar->pos(), QPoint(20, 30));
  EXPECT_EQ(bar->windowTitle(), QStringLiteral("Table Assistant"));
  EXPECT_TRUE(tp->Options.TableAssistantVisible);
  EXPECT_TRUE(TableAssistantIsOpen(tp.program()));
  EXPECT_EQ(host.toolWindows, QVector<QWidget*>{bar});
  // Opening it again brings the same window forward.
  ShowTableAssistant(tp.program(), host);
  EXPECT_EQ(tp.program().state<TableWindows>().toolBar, bar);

  ShowTableRowDialog(tp.program(), host);
  ShowTableHeaderDialog(tp.program(), host);
  ApplyDataTags(tp.program(), host);  // loads the data dialog hidden
  frmSetTableRow* row = tp.program().state<TableWindows>().row;
  frmSetTableHeader* header = tp.program().state<TableWindows>().header;
  frmSetTableData* data = tp.program().state<TableWindows>().data;
  ASSERT_TRUE(row && header && data);
  row->optHAlign[1]->click();
  header->txtCellContents->setPlainText(QStringLiteral("Price"));

  bar->move(40, 60);
  bar->close();
  EXPECT_TRUE(row->unloaded());
  EXPECT_TRUE(header->unloaded());
  EXPECT_TRUE(data->unloaded());
  EXPECT_FALSE(tp->Options.TableAssistantVisible);
  EXPECT_FALSE(TableAssistantIsOpen(tp.program()));
  EXPECT_EQ(tp->Options.TableAssistantLeft, 40);
  EXPECT_EQ(tp->Options.TableAssistantTop, 60);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(tp.program().state<TableWindows>().row, nullptr);

  // Reopened dialogs show the values used last.
  ShowTableRowDialog(tp.program(), host);
  ShowTableHeaderDialog(tp.program(), host);
  row = tp.program().state<TableWindows>().row;
  header = tp.program().state<TableWindows>().header;
  EXPECT_TRUE(row->optHAlign[1]->isChecked());
  EXPECT_FALSE(row->chkRowDefaultAlignment->isChecked());
  EXPECT_EQ(header->txtCellContents->toPlainText(), QStringLiteral("Price"));
}

TEST(TableToolBar, TipsFollowTheToolTipsOption) {
  test::TestProgram tp;
  FakeHost host;
  tp->Options.ToolTips = false;
  frmTableAssistant* bar = OpenToolBar(tp.program(), host);
  for (MouseUpButton* b : bar->cmdTable) EXPECT_EQ(b->toolTip(), QString());
  SetTableAssistantToolTips(tp.program(), true);
  const char* tips[] = {"Apply table tags (Right button: set table attributes)",
                        "Apply header tags (Right button: set header attributes)",
                        "Apply row tags (Right button: set row attributes)",
                        "Apply data tags (Right button: set data attributes)"};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(bar->cmdTable[size_t(i)]->toolTip(), QString::fromLatin1(tips[i]));
}

TEST(TableToolBar, RightClickOnRowBeforeAnyUseShowsTheDefaults) {
  test::TestProgram tp;
  FakeHost host;
  frmTableAssistant* bar = OpenToolBar(tp.program(), host);
  QTest::mouseClick(bar->cmdTable[2], Qt::RightButton);
  frmSetTableRow* row = tp.program().state<TableWindows>().row;
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->isVisible());
  EXPECT_TRUE(row->chkRowDefaultAlignment->isChecked());
  EXPECT_TRUE(row->chkRowDefaultVAlignment->isChecked());
  EXPECT_TRUE(row->optHAlign[0]->isChecked());
  EXPECT_TRUE(row->optVAlign[0]->isChecked());
}

}  // namespace
}  // namespace vt

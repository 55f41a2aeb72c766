// The table tool bar: what its four buttons do with both mouse buttons, its
// texts, its place in the options and what closing it closes. What every
// floating tool bar does is tested in tests/assistants_common.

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
#include "support/fake_host.h"
#include "support/test_home.h"

namespace vt {
namespace {

using test::FakeHost;

// The caret is marked with "|" so that one string comparison checks both the text and where the
// caret ended up.
QString doc(const FakeHost& host) { return host.beforeCaret() + QLatin1Char('|') + host.afterCaret(); }

// Each test builds its own program, host and windows. Members are built in declaration order, so
// tp and host exist before windows binds to them.
struct Fixture {
  test::TestProgram tp;
  FakeHost host;
  TableWindows windows{tp.program(), host};
  FloatingToolBar* openToolBar() {
    windows.showToolBar();
    return windows.toolBar().window();
  }
  // The dialog a button works with, while it is loaded.
  AssistantDialog* dialogOf(int index) const {
    // Buttons 0 to 3 map to the table, header, row and data dialogs, and any other index falls to
    // the data dialog. The result is null while that dialog is not loaded.
    switch (index) {
      case 0: return windows.tableDialog();
      case 1: return windows.headerDialog();
      case 2: return windows.rowDialog();
      default: return windows.dataDialog();
    }
  }
};

// Each row describes one tool-bar button: the text its left click inserts, its dialog's object
// name and caption, and its tip and status texts.
struct ButtonCase {
  int index;
  const char* inserted;  // "|" marks the caret
  const char* dialog;
  const char* caption;
  const char* tip;
  const char* status;
};

// gtest names a failing parameter by its dialog instead of dumping the struct's bytes.
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.dialog; }

class TableToolBarButtons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(TableToolBarButtons, LeftAppliesRightOpensTheDialog) {
  const ButtonCase& c = GetParam();
  Fixture f;
  FloatingToolBar* bar = f.openToolBar();
  ASSERT_NE(bar, nullptr);
  MouseUpButton* button = bar->button(c.index);
  EXPECT_EQ(button->objectName(), QStringLiteral("cmdTable%1").arg(c.index));
  EXPECT_EQ(button->toolTip(), QString::fromLatin1(c.tip));

  // Hovering over the button is expected to put the two-button help into the host's status text.
  QTest::mouseMove(button);
  EXPECT_EQ(f.host.status, QString::fromLatin1(c.status));

  // Left: the dialog's apply, on a dialog loaded hidden for it.
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(doc(f.host), QString::fromLatin1(c.inserted));
  // A depth of 0 means the apply turned painting back on as often as it turned it off.
  EXPECT_EQ(f.host.paintingOffDepth, 0);
  AssistantDialog* dialog = f.dialogOf(c.index);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->isVisible());

  // Right: the same dialog, shown.
  QTest::mouseClick(button, Qt::RightButton);
  // The right click shows the same instance the left click loaded, not a second dialog.
  EXPECT_EQ(f.dialogOf(c.index), dialog);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->objectName(), QString::fromLatin1(c.dialog));
  EXPECT_EQ(dialog->windowTitle(), QString::fromLatin1(c.caption));
  // An edit window is active here, so neither click should ask the host to require one.
  EXPECT_EQ(f.host.requireCalls, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, TableToolBarButtons,
    ::testing::Values(
        ButtonCase{0, "<TABLE BORDER>\r\n|\r\n</TABLE>\r\n", "frmSetupTable", "Table Tags",
                   "Apply table tags (Right button: set table attributes)",
                   "Left Button: Insert table tags   Right Button: Open Table Tags dialog"},
        ButtonCase{1, "<TH>|</TH>\r\n", "frmSetTableHeader", "Table Header Tags",
                   "Apply header tags (Right button: set header attributes)",
                   "Left Button: Insert tags for table header   Right Button: Open Table Header dialog"},
        ButtonCase{2, "<TR>\r\n|\r\n</TR>\r\n", "frmSetTableRow", "Table Row Tags",
                   "Apply row tags (Right button: set row attributes)",
                   "Left Button: Insert tags for table row   Right Button: Open Table Row dialog"},
        ButtonCase{3, "<TD>|</TD>\r\n", "frmSetTableData", "Table Data Tags",
                   "Apply data tags (Right button: set data attributes)",
                   "Left Button: Insert tags for table data   Right Button: Open Table Data dialog"}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) {
      // Each dialog's object name is unique and a valid identifier, so it serves as the test name.
      return std::string(info.param.dialog);
    });

TEST(TableToolBar, LeftClickWithoutEditWindowOnlyOffersOne) {
  for (bool accept : {false, true}) {
    SCOPED_TRACE(accept ? "offer accepted" : "offer cancelled");
    for (int i = 0; i < 4; ++i) {
      // A fresh Fixture for each button keeps the host's call list from collecting earlier clicks.
      Fixture f;
      f.host.windowActive = false;
      f.host.acceptNewWindow = accept;
      QTest::mouseClick(f.openToolBar()->button(i), Qt::LeftButton);
      // Whether or not the new window is accepted, the click stops after RequireEditWindow: no
      // text is inserted and no dialog is loaded.
      EXPECT_EQ(f.host.calls, QStringList{QStringLiteral("RequireEditWindow")}) << i;
      EXPECT_EQ(f.host.text, QString()) << i;
      EXPECT_EQ(f.dialogOf(i), nullptr) << i;
    }
  }
}

TEST(TableToolBar, OpensAtItsPlaceAndClosingClosesTheDialogs) {
  Fixture f;
  // The tool bar is expected to open at the position stored in the options and to mark itself
  // visible there.
  f.tp->options.tableAssistantLeft = 20;
  f.tp->options.tableAssistantTop = 30;
  FloatingToolBar* bar = f.openToolBar();
  EXPECT_EQ(bar->objectName(), QStringLiteral("frmTableAssistant"));
  EXPECT_EQ(bar->windowTitle(), QStringLiteral("Table Assistant"));
  EXPECT_EQ(bar->buttonCount(), 4);
  EXPECT_EQ(bar->pos(), QPoint(20, 30));
  EXPECT_TRUE(f.tp->options.tableAssistantVisible);

  f.windows.showRowDialog();
  f.windows.showHeaderDialog();
  f.windows.applyDataTags();  // loads the data dialog hidden
  TableRowDialog* row = f.windows.rowDialog();
  TableHeaderDialog* header = f.windows.headerDialog();
  TableDataDialog* data = f.windows.dataDialog();
  ASSERT_TRUE(row && header && data);
  // Changing a row setting and the header contents here lets the test check that these values
  // survive unloading.
  row->hAlignRadioButtons[1]->click();
  header->cellContentsEdit->setPlainText(QStringLiteral("Price"));

  // Moving before closing checks that close writes the new position back to the options.
  bar->move(40, 60);
  bar->close();
  EXPECT_TRUE(row->unloaded());
  EXPECT_TRUE(header->unloaded());
  EXPECT_TRUE(data->unloaded());
  EXPECT_FALSE(f.tp->options.tableAssistantVisible);
  EXPECT_FALSE(f.windows.toolBar().isOpen());
  EXPECT_EQ(f.tp->options.tableAssistantLeft, 40);
  EXPECT_EQ(f.tp->options.tableAssistantTop, 60);
  // Flushing the posted deferred deletions destroys the unloaded dialogs, after which rowDialog
  // reports null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(f.windows.rowDialog(), nullptr);

  // Reopened dialogs show the values used last.
  f.windows.showRowDialog();
  f.windows.showHeaderDialog();
  row = f.windows.rowDialog();
  header = f.windows.headerDialog();
  // Clicking an alignment radio also cleared the row's Default box, and the reloaded dialog keeps
  // that state too.
  EXPECT_TRUE(row->hAlignRadioButtons[1]->isChecked());
  EXPECT_FALSE(row->rowDefaultAlignmentCheckBox->isChecked());
  EXPECT_EQ(header->cellContentsEdit->toPlainText(), QStringLiteral("Price"));
}

TEST(TableToolBar, RightClickOnRowBeforeAnyUseShowsTheDefaults) {
  Fixture f;
  // Button 2 is the row button. A right click before any use shows the first option of each group,
  // with both Default boxes checked.
  QTest::mouseClick(f.openToolBar()->button(2), Qt::RightButton);
  TableRowDialog* row = f.windows.rowDialog();
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->isVisible());
  EXPECT_TRUE(row->rowDefaultAlignmentCheckBox->isChecked());
  EXPECT_TRUE(row->rowDefaultVAlignmentCheckBox->isChecked());
  EXPECT_TRUE(row->hAlignRadioButtons[0]->isChecked());
  EXPECT_TRUE(row->vAlignRadioButtons[0]->isChecked());
}

}  // namespace
}  // namespace vt

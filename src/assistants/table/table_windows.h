#pragma once
// The table builder's windows: the four dialogs, loaded (hidden) when an
// operation needs them, and the table tool bar "Table Assistant". The table
// feature owns one TableWindows for the run (a test makes its own); the
// records the dialogs edit live in Program, the windows here.
//
//   cmdTables, "&Table tool bar" (F11), start-up with tableAssistantVisible:
//       showToolBar
//   "Table components": "Table...", "Row...", "Header...", "Data...":
//       showTableDialog, showRowDialog, showHeaderDialog, showDataDialog
//   the tool bar's left button: applyTableTags, applyHeaderTags, applyRowTags,
//       applyDataTags; its right button: the four show functions
//   "Display 'Tool Tips'", the settings save: toolBar()

#include <QPointer>

#include "assistants/common/dialog_kit.h"
#include "assistants/common/floating_tool_bar.h"

namespace vt {

class AssistantHost;
class Program;
class TableDialog;
class TableRowDialog;
class TableHeaderDialog;
class TableDataDialog;
struct TableRecords;

// The records of the table builder (program.state<TableRecords>()).
TableRecords& tableRecordsOf(Program& program);

class TableWindows {
 public:
  TableWindows(Program& program, AssistantHost& host);
  // Deletes every window it holds.
  ~TableWindows();
  TableWindows(const TableWindows&) = delete;
  TableWindows& operator=(const TableWindows&) = delete;

  // The loaded dialog, or a newly loaded, hidden one (showing its kept record,
  // or the defaults the first time in the run).
  TableDialog& loadTableDialog();
  TableRowDialog& loadRowDialog();
  TableHeaderDialog& loadHeaderDialog();
  TableDataDialog& loadDataDialog();
  // The dialog while it is loaded (not begun closing), else null.
  TableDialog* tableDialog() const;
  TableRowDialog* rowDialog() const;
  TableHeaderDialog* headerDialog() const;
  TableDataDialog* dataDialog() const;

  // Reads the controls of every loaded dialog into its record.
  void rememberDialogs();
  // Unloads the four dialogs (their records stay).
  void closeDialogs();

  // The dialogs, shown (loaded first when needed).
  void showTableDialog();
  void showRowDialog();
  void showHeaderDialog();
  void showDataDialog();
  // The four applies as the tool bar's left button runs them: with no active
  // edit window only the offer of a new one; otherwise the dialog's apply
  // button, on a dialog loaded hidden when it is not loaded.
  void applyTableTags();
  void applyHeaderTags();
  void applyRowTags();
  void applyDataTags();

  // The tool bar: opening it at its remembered place (or bringing it back to
  // normal size and to the front), its tips, its place at the settings save.
  // Closing it closes the four dialogs.
  void showToolBar() { m_toolBar.show(); }
  FloatingToolBarSlot& toolBar() { return m_toolBar; }

 private:
  void toolBarButtonUp(int index, Qt::MouseButton button);
  Program& m_program;
  AssistantHost& m_host;
  QPointer<TableDialog> m_table;
  QPointer<TableRowDialog> m_row;
  QPointer<TableHeaderDialog> m_header;
  QPointer<TableDataDialog> m_data;
  FloatingToolBarSlot m_toolBar;
};

}  // namespace vt

#pragma once
// The table builder's windows for the run: which of them are loaded, and
// loading a dialog (hidden) when an operation needs it. The shared dialog
// pieces come from assistants/common/dialog_kit.h.

#include <QPointer>
#include <QStringList>

#include "assistants/common/dialog_kit.h"


namespace vt {

class AssistantHost;
class Program;
class frmSetupTable;
class frmSetTableRow;
class frmSetTableHeader;
class frmSetTableData;
class frmTableAssistant;
struct TableRecords;

// Held in program.state<TableWindows>(); a dialog that is not loaded is null.
struct TableWindows {
  QPointer<frmSetupTable> table;
  QPointer<frmSetTableRow> row;
  QPointer<frmSetTableHeader> header;
  QPointer<frmSetTableData> data;
  QPointer<frmTableAssistant> toolBar;
  ~TableWindows();
};

// The records of the table builder.
TableRecords& TableRecordsOf(Program& program);

// The loaded dialog, or a newly loaded, hidden one (showing its kept record,
// or the defaults the first time in the run).
frmSetupTable& LoadTableDialog(Program& program, AssistantHost& host);
frmSetTableRow& LoadRowDialog(Program& program, AssistantHost& host);
frmSetTableHeader& LoadHeaderDialog(Program& program, AssistantHost& host);
frmSetTableData& LoadDataDialog(Program& program, AssistantHost& host);

// Reads the controls of every loaded table dialog into its record.
void RememberTableDialogs(Program& program);
// Unloads the four table dialogs (their records stay).
void CloseTableDialogs(Program& program);

}  // namespace vt

#pragma once
// The table builder's windows for the run: which of them are loaded, loading
// a dialog (hidden) when an operation needs it, and the colour and background
// image frames the four table dialogs share.

#include <QPointer>

namespace vt {

class AssistantHost;
class BgImageFrame;
class ColorsFrame;
class Program;
class frmSetupTable;
class frmSetTableRow;
class frmSetTableHeader;
class frmSetTableData;
class frmTableAssistant;
struct TableElementLook;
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

// The "Colors" frame of the table dialogs.
ColorsFrame* NewTableColorsFrame(Program& program);
// A record's colours and background image into the frames, and back.
void ShowLook(const TableElementLook& look, ColorsFrame* colors, BgImageFrame* image);
void ReadLook(TableElementLook& look, const ColorsFrame* colors, const BgImageFrame* image);

}  // namespace vt

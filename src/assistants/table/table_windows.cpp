#include "assistants/table/table_windows.h"


#include "assistants/common/assistant_dialog.h"
#include "editor/assistant_host.h"

#include "assistants/table/table_assistant.h"
#include "assistants/table/table_cell_dialogs.h"
#include "assistants/table/table_dialog.h"
#include "assistants/table/table_row_dialog.h"
#include "assistants/table/table_tags.h"
#include "settings/program.h"

namespace vt {

TableWindows::~TableWindows() {
  delete toolBar.data();
  delete table.data();
  delete row.data();
  delete header.data();
  delete data.data();
}

TableRecords& TableRecordsOf(Program& program) { return program.state<TableRecords>(); }

frmSetupTable& LoadTableDialog(Program& program, AssistantHost& host) {
  return LoadHidden(program.state<TableWindows>().table, program, host);
}
frmSetTableRow& LoadRowDialog(Program& program, AssistantHost& host) {
  return LoadHidden(program.state<TableWindows>().row, program, host);
}
frmSetTableHeader& LoadHeaderDialog(Program& program, AssistantHost& host) {
  return LoadHidden(program.state<TableWindows>().header, program, host);
}
frmSetTableData& LoadDataDialog(Program& program, AssistantHost& host) {
  return LoadHidden(program.state<TableWindows>().data, program, host);
}

void RememberTableDialogs(Program& program) {
  TableWindows& w = program.state<TableWindows>();
  if (w.table && !w.table->unloaded()) w.table->RememberSettings();
  if (w.row && !w.row->unloaded()) w.row->RememberSettings();
  if (w.header && !w.header->unloaded()) w.header->RememberSettings();
  if (w.data && !w.data->unloaded()) w.data->RememberSettings();
}

void CloseTableDialogs(Program& program) {
  TableWindows& w = program.state<TableWindows>();
  if (w.table) w.table->close();
  if (w.header) w.header->close();
  if (w.row) w.row->close();
  if (w.data) w.data->close();
}

}  // namespace vt

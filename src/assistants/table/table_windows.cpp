#include "assistants/table/table_windows.h"

#include "assistants/common/bg_image_frame.h"
#include "assistants/common/color_rows.h"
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

namespace {
// A dialog that has begun closing is as good as unloaded.
template <class Dialog>
Dialog& load(QPointer<Dialog>& slot, Program& program, AssistantHost& host) {
  if (!slot || slot->unloaded()) slot = new Dialog(program, host);
  return *slot;
}
}  // namespace

frmSetupTable& LoadTableDialog(Program& program, AssistantHost& host) {
  return load(program.state<TableWindows>().table, program, host);
}
frmSetTableRow& LoadRowDialog(Program& program, AssistantHost& host) {
  return load(program.state<TableWindows>().row, program, host);
}
frmSetTableHeader& LoadHeaderDialog(Program& program, AssistantHost& host) {
  return load(program.state<TableWindows>().header, program, host);
}
frmSetTableData& LoadDataDialog(Program& program, AssistantHost& host) {
  return load(program.state<TableWindows>().data, program, host);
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

ColorsFrame* NewTableColorsFrame(Program& program) {
  return new ColorsFrame(program, {QStringLiteral("Background"), QStringLiteral("Border"),
                                   QStringLiteral("Border Light"), QStringLiteral("Border Dark")});
}

void ShowLook(const TableElementLook& look, ColorsFrame* colors, BgImageFrame* image) {
  for (int i = 0; i < TableElementLook::ColorCount; ++i) {
    colors->row(i)->setColor(look.color(i));
    colors->row(i)->setUse(look.useColor(i));
  }
  image->setValues(look.BgImage, look.UseBgImage, look.UseFileNameOnly, look.LowerCaseFileName,
                   look.PreviewImage);
}

void ReadLook(TableElementLook& look, const ColorsFrame* colors, const BgImageFrame* image) {
  for (int i = 0; i < TableElementLook::ColorCount; ++i) {
    look.color(i) = colors->row(i)->color();
    look.useColor(i) = colors->row(i)->use();
  }
  look.BgImage = image->image();
  look.UseBgImage = image->include();
  look.UseFileNameOnly = image->fileNameOnly();
  look.LowerCaseFileName = image->lowerCase();
  look.PreviewImage = image->preview();
}

}  // namespace vt

#include "assistants/table/table_windows.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "assistants/common/assistant_dialog.h"
#include "assistants/common/assistant_host.h"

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

QHBoxLayout* NewLookRow(Program& program, ColorsFrame*& colors, BgImageFrame*& image,
                        QWidget* parent) {
  colors = new ColorsFrame(program,
                           {QStringLiteral("Background"), QStringLiteral("Border"),
                            QStringLiteral("Border Light"), QStringLiteral("Border Dark")},
                           parent);
  image = new BgImageFrame(program, parent);
  auto* row = new QHBoxLayout;
  row->addWidget(colors);
  row->addWidget(image);
  return row;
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

QGroupBox* NewOptionFrame(const QString& title, QCheckBox*& defaultBox,
                          std::span<QRadioButton*> options, const QStringList& captions,
                          QWidget* parent) {
  auto* frame = new QGroupBox(title, parent);
  auto* column = new QVBoxLayout(frame);
  column->setSpacing(2);
  defaultBox = new QCheckBox(QStringLiteral("Default"), frame);
  column->addWidget(defaultBox);
  for (size_t i = 0; i < options.size(); ++i) {
    options[i] = new QRadioButton(captions.value(qsizetype(i)), frame);
    column->addWidget(options[i]);
  }
  column->addStretch(1);
  return frame;
}

int CheckedOption(std::span<QRadioButton* const> options) {
  for (size_t i = 0; i < options.size(); ++i)
    if (options[i]->isChecked()) return int(i);
  return 0;
}

QVBoxLayout* NewButtonColumn(QPushButton* apply, QPushButton* reset, QPushButton* close,
                             QWidget* arrow) {
  apply->setDefault(true);
  apply->setAutoDefault(true);
  auto* column = new QVBoxLayout;
  column->setSpacing(4);
  column->addWidget(apply);
  column->addWidget(reset);
  column->addWidget(close);
  if (arrow) column->addWidget(arrow, 0, Qt::AlignRight);
  column->addStretch(1);
  return column;
}

void LayOutFoldingDialog(QDialog* dialog, QWidget* top, QLayout* controls, QLayout* buttons,
                         QWidget* extraPart) {
  auto* upper = new QHBoxLayout(top);
  upper->setContentsMargins(0, 0, 0, 0);
  upper->addLayout(controls, 1);
  upper->addSpacing(12);
  upper->addLayout(buttons);
  auto* layout = new QVBoxLayout(dialog);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(top);
  layout->addWidget(extraPart);
}

void InsertWrap(AssistantHost& host, const TableWrap& wrap) {
  {
    PaintingOff painting(host);
    host.WrapSelection(wrap.start, wrap.end);
    if (wrap.caretBack > 0) host.moveCaretBack(wrap.caretBack);
  }
  host.focusEditControl();
}

}  // namespace vt

/*
 * Keeps the table builder's four dialogs in guarded pointers, creates each one only when an
 * operation needs it, and sends the tool bar's button releases either to showing a dialog or to
 * running its apply. A QPointer becomes null when its dialog is destroyed, and loaded() also
 * treats a dialog that reports itself unloaded as absent, so each loader then builds a fresh one.
 * The tool bar is built in the constructor with two callbacks into this object: button releases
 * come back to toolBarButtonUp, and the other callback runs closeDialogs.
 */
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

namespace {
// A dialog that has begun closing is as good as unloaded.
template <class Dialog>
Dialog* loaded(const QPointer<Dialog>& slot) {
  // QPointer converts to false once its object is destroyed, so a deleted dialog and a closing one
  // both give null.
  return slot && !slot->unloaded() ? slot.data() : nullptr;
}
}  // namespace

TableRecords& tableRecordsOf(Program& program) { return program.state<TableRecords>(); }

TableWindows::TableWindows(Program& program, AssistantHost& host)
    : m_program(program),
      m_host(host),
      m_toolBar(program, host, tableAssistantDesign(),
                [this](int index, Qt::MouseButton button) { toolBarButtonUp(index, button); },
                [this] { closeDialogs(); }) {}

// data() is null for a dialog already destroyed elsewhere, and deleting null does nothing, so no
// dialog is deleted twice.
TableWindows::~TableWindows() {
  delete m_table.data();
  delete m_row.data();
  delete m_header.data();
  delete m_data.data();
}

// Unlike the other three, this dialog is constructed here and also gets this object, which it uses
// to reach the other dialogs.
TableDialog& TableWindows::loadTableDialog() {
  // The table dialog reads the others when it makes a template.
  if (!loaded(m_table)) m_table = new TableDialog(m_program, m_host, *this);
  return *m_table;
}
TableRowDialog& TableWindows::loadRowDialog() { return loadHidden(m_row, m_program, m_host); }
TableHeaderDialog& TableWindows::loadHeaderDialog() {
  return loadHidden(m_header, m_program, m_host);
}
TableDataDialog& TableWindows::loadDataDialog() { return loadHidden(m_data, m_program, m_host); }

TableDialog* TableWindows::tableDialog() const { return loaded(m_table); }
TableRowDialog* TableWindows::rowDialog() const { return loaded(m_row); }
TableHeaderDialog* TableWindows::headerDialog() const { return loaded(m_header); }
TableDataDialog* TableWindows::dataDialog() const { return loaded(m_data); }

// Only loaded dialogs are read, so a dialog that has begun closing is skipped.
void TableWindows::rememberDialogs() {
  if (TableDialog* d = tableDialog()) d->rememberSettings();
  if (TableRowDialog* d = rowDialog()) d->rememberSettings();
  if (TableHeaderDialog* d = headerDialog()) d->rememberSettings();
  if (TableDataDialog* d = dataDialog()) d->rememberSettings();
}

// This uses the raw pointers, not loaded(), so a dialog that has already begun closing is asked to
// close again; null pointers are skipped.
void TableWindows::closeDialogs() {
  if (m_table) m_table->close();
  if (m_header) m_header->close();
  if (m_row) m_row->close();
  if (m_data) m_data->close();
}

void TableWindows::showTableDialog() { loadTableDialog().showDialog(); }
void TableWindows::showRowDialog() { loadRowDialog().showDialog(); }
void TableWindows::showHeaderDialog() { loadHeaderDialog().showDialog(); }
void TableWindows::showDataDialog() { loadDataDialog().showDialog(); }

// With no active edit window the dialog is not even loaded; the guard only offers a new window.
void TableWindows::applyTableTags() {
  if (!editWindowReady(m_host)) return;
  loadTableDialog().applyTableTags();
}
void TableWindows::applyHeaderTags() {
  if (!editWindowReady(m_host)) return;
  loadHeaderDialog().applyCellTags();
}
void TableWindows::applyRowTags() {
  if (!editWindowReady(m_host)) return;
  loadRowDialog().applyRowTags();
}
void TableWindows::applyDataTags() {
  if (!editWindowReady(m_host)) return;
  loadDataDialog().applyCellTags();
}

// Only the right button shows a dialog; any other button applies. Any index above 2 falls to the
// data dialog. For example, index 2 with the left button runs applyRowTags.
void TableWindows::toolBarButtonUp(int index, Qt::MouseButton button) {
  // The buttons: 0 table, 1 header, 2 row, 3 data.
  if (button == Qt::RightButton) {
    switch (index) {
      case 0: showTableDialog(); break;
      case 1: showHeaderDialog(); break;
      case 2: showRowDialog(); break;
      default: showDataDialog(); break;
    }
    return;
  }
  switch (index) {
    case 0: applyTableTags(); break;
    case 1: applyHeaderTags(); break;
    case 2: applyRowTags(); break;
    default: applyDataTags(); break;
  }
}

}  // namespace vt

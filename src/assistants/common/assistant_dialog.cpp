/*
 * Gives every assistant the same non-modal tool window, parented to the main window and deleted
 * when it closes. showDialog centres the window only on its first showing and then shows, raises
 * and activates it. Closing runs rememberSettings and emits unloading once; Esc goes through
 * reject to close, so it takes the same path. reportingErrors and PaintingOff are the small
 * helpers assistants use around their edits to the document.
 */
#include "assistants/common/assistant_dialog.h"

#include <QCloseEvent>

#include <exception>

#include "editor/assistant_host.h"
#include "settings/helpers.h"
#include "settings/window_helpers.h"

namespace vt {

AssistantDialog::AssistantDialog(Program& program, AssistantHost& host, const QString& name,
                                 const QString& caption)
    : QDialog(host.mainWindow()), m_program(program), m_host(host) {
  setObjectName(name);
  setWindowTitle(caption);
  // A fixed tool-window border: no minimise or maximise box.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // The window deletes itself on close, so anyone holding it must watch unloading or use a guarded
  // pointer.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
}

void AssistantDialog::showDialog() {
  if (!m_placed) {
    m_placed = true;
    centerOnScreen(this);
  }
  show();
  raise();
  activateWindow();
}

void AssistantDialog::closeEvent(QCloseEvent* event) {
  // The flag makes the save and the unloading signal happen once, even if close events arrive
  // again while the window is on its way out.
  if (!m_unloaded) {
    rememberSettings();
    m_unloaded = true;
    Q_EMIT unloading();
  }
  event->accept();
}

// Esc and Cancel close the window instead of hiding it, so the settings are saved and the dialog
// is deleted like any other close.
void AssistantDialog::reject() { close(); }

void reportingErrors(Program& program, const std::function<void()>& operation) {
  // Only std::exception is caught; anything else thrown by the operation is not handled here.
  try {
    operation();
  } catch (const std::exception& e) {
    showErrorObject(program, QString::fromLocal8Bit(e.what()));
  }
}

// Painting is switched off right away; m_end is kept with the host as the step that turns it back
// on.
PaintingOff::PaintingOff(AssistantHost& host) {
  host.setPainting(false);
  m_target = &host;
  m_end = [](void* h) { static_cast<AssistantHost*>(h)->setPainting(true); };
}

}  // namespace vt

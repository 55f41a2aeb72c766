#include "app/main_assistant_host.h"

#include "app/main_window.h"
#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "editor/editor_state.h"
#include "editor/insertion.h"
#include "settings/program.h"
#include "settings/window_helpers.h"

namespace vt {

EditControl* MainAssistantHost::control() const {
  frmZideEditor* w = m_window.activeEditWindow();
  return w ? w->text1() : nullptr;
}

bool MainAssistantHost::RequireEditWindow() { return vt::RequireEditWindow(m_window.program(), m_window); }
bool MainAssistantHost::hasActiveEditWindow() const { return m_window.activeEditWindow() != nullptr; }

QString MainAssistantHost::selectedText() const {
  EditControl* c = control();
  return c ? c->SelTextAll() : QString();
}

void MainAssistantHost::InsertTextBlock(const QString& text, bool keepCase) {
  Program& p = m_window.program();
  const Insertion insertion = InsertionOf(p);
  vt::InsertTextBlock(keepCase ? insertion.keepingCase() : insertion, text, control());
}

void MainAssistantHost::WrapSelection(const QString& start, const QString& end) {
  vt::WrapSelection(InsertionOf(m_window.program()), start, end, control());
}

void MainAssistantHost::InsertTaggedText(const QString& text) {
  vt::InsertTaggedText(InsertionOf(m_window.program()), control(), text);
}

void MainAssistantHost::setPainting(bool on) {
  if (!on) {
    EditControl* c = control();
    if (c) c->beginPaintingPause();
    m_paused.push_back(c);
    return;
  }
  if (m_paused.isEmpty()) return;
  QPointer<EditControl> c = m_paused.takeLast();
  if (c) c->endPaintingPause();
}

void MainAssistantHost::moveCaretBack(int length) {
  if (EditControl* c = control()) c->setCaretOffset(c->CaretOffset() - length);
}

void MainAssistantHost::focusEditControl() {
  if (EditControl* c = control()) c->SetFocus();
}

QWidget* MainAssistantHost::mainWindow() const { return &m_window; }
void MainAssistantHost::setStatusText(const QString& text) { m_window.setStatusText(text); }

void MainAssistantHost::registerToolWindow(QWidget* window) {
  OwnToMainWindow(window, &m_window);
  m_window.toolWindows().add(window);
}

}  // namespace vt

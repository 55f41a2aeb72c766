/*
 * Carries out each assistant request on the edit control of the main window's active edit window,
 * looked up again on every call. Insertions read the program's insertion settings each time.
 * Without an active window, readers return zero or an empty string, selecting, caret and focus
 * calls do nothing, and insertions pass the null control on.
 */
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
  EditWindow* w = m_window.activeEditWindow();
  return w ? w->editControl() : nullptr;
}

bool MainAssistantHost::requireEditWindow() { return vt::requireEditWindow(m_window.program(), m_window); }
bool MainAssistantHost::hasActiveEditWindow() const { return m_window.activeEditWindow() != nullptr; }

int MainAssistantHost::caretColumn() const {
  EditControl* c = control();
  return c ? c->caretX() : 0;
}

QString MainAssistantHost::selectedText() const {
  EditControl* c = control();
  return c ? c->selTextAll() : QString();
}

// keepCase swaps in the case-keeping variant of the current insertion settings.
void MainAssistantHost::insertTextBlock(const QString& text, bool keepCase) {
  Program& p = m_window.program();
  const Insertion insertion = insertionOf(p);
  vt::insertTextBlock(keepCase ? insertion.keepingCase() : insertion, text, control());
}

void MainAssistantHost::wrapSelection(const QString& start, const QString& end) {
  vt::wrapSelection(insertionOf(m_window.program()), start, end, control());
}

void MainAssistantHost::insertTaggedText(const QString& text) {
  vt::insertTaggedText(insertionOf(m_window.program()), control(), text);
}

// An "off" pushes the current control, null included, so each "on" pops exactly one entry. An "on"
// resumes the last one pushed if that control still exists, and does nothing when nothing is
// paused.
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

QString MainAssistantHost::documentText() const {
  EditControl* c = control();
  return c ? c->textAll() : QString();
}

void MainAssistantHost::selectRange(int start, int end) {
  if (EditControl* c = control()) c->setSelection(start, end);
}

// The caret moves back from its current offset: at offset 10, a length of 4 puts it at 6.
void MainAssistantHost::moveCaretBack(int length) {
  if (EditControl* c = control()) c->setCaretOffset(c->caretOffset() - length);
}

void MainAssistantHost::focusEditControl() {
  if (EditControl* c = control()) c->focusText();
}

QWidget* MainAssistantHost::mainWindow() const { return &m_window; }
void MainAssistantHost::setStatusText(const QString& text) { m_window.setStatusText(text); }

// Makes the main window the owner before entering the window in the tool window register.
void MainAssistantHost::registerToolWindow(QWidget* window) {
  ownToMainWindow(window, &m_window);
  m_window.toolWindows().add(window);
}

}  // namespace vt

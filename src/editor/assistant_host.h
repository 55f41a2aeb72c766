#pragma once
// What an assistant dialog needs from the editor: the active edit window, the
// insertion routines and the main window. The assistants build text and hand
// it over here; they never touch an edit control themselves.

#include <QString>

class QWidget;

namespace vt {

class AssistantHost {
 public:
  virtual ~AssistantHost() = default;

  // True when an edit window is active; otherwise offers to open a new one and
  // returns false when the offer is cancelled.
  virtual bool requireEditWindow() = 0;
  virtual bool hasActiveEditWindow() const = 0;
  // The selected text of the active edit window (empty without a selection).
  virtual QString selectedText() const = 0;

  // The insertion routines, on the active edit window. insertTextBlock applies
  // the case rule unless keepCase is set (keepCase for the one insertion).
  virtual void insertTextBlock(const QString& text, bool keepCase) = 0;
  virtual void wrapSelection(const QString& start, const QString& end) = 0;
  virtual void insertTaggedText(const QString& text) = 0;

  // Painting of the active edit control off (false) and back on (true). Calls
  // pair up and nest; use the PaintingOff guard (editor/painting_off.h).
  virtual void setPainting(bool on) = 0;
  // The whole text of the active document (empty when there is none), and a
  // selection of [start, end) in it, offsets counting as in that text (a CR LF
  // counting two). The selection is no change: it is not undone.
  virtual QString documentText() const = 0;
  virtual void selectRange(int start, int end) = 0;
  // Moves the caret of the active edit control back by length characters
  // (a CR LF counting two) and removes the selection.
  virtual void moveCaretBack(int length) = 0;
  // Gives the keyboard focus to the active edit control.
  virtual void focusEditControl() = 0;
  // The caret's column (from 1) in the active edit control; 0 when there is none.
  virtual int caretColumn() const = 0;

  // The owner of tool windows and dialogs (may be null).
  virtual QWidget* mainWindow() const = 0;
  // The main window's status panel.
  virtual void setStatusText(const QString& text) = 0;
  // Enters a tool window into the main window's register, so it is hidden and
  // shown with the main window and closed at the end of the run.
  virtual void registerToolWindow(QWidget* window) = 0;
};

// The guard of every operation that writes into a document: true when an
// edit window is active. Otherwise it offers a new window and returns false,
// so the operation waits for the next command.
inline bool editWindowReady(AssistantHost& host) {
  if (host.hasActiveEditWindow()) return true;
  host.requireEditWindow();
  return false;
}

}  // namespace vt

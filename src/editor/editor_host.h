#pragma once
// What the edit windows need from the main window that holds them.

#include <QList>
#include <QString>

class QWidget;

namespace vt {

class EditWindow;

class EditorHost {
 public:
  virtual ~EditorHost() = default;
  // The main window (parent of boxes and dialogs).
  virtual QWidget* hostWidget() = 0;
  // Puts a new edit window into the main window and shows it.
  virtual void addEditWindow(EditWindow* window) = 0;
  virtual EditWindow* activeEditWindow() const = 0;
  virtual QList<EditWindow*> editWindows() const = 0;
  // The main window's status panel.
  virtual void setStatusText(const QString& text) = 0;
  // A window is going: tool bars and menus follow the next one.
  virtual void editWindowClosing(EditWindow* window) = 0;
  // The window's right-button menu.
  virtual void showRightButtonMenu(EditWindow* window) = 0;
  // Puts the buttons into a new window's button bar (called while it is built).
  virtual void fillButtonBar(EditWindow* window) = 0;
  // The main window's caption (title of the close question).
  virtual QString hostCaption() const = 0;
};

}  // namespace vt

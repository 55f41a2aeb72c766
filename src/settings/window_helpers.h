#pragma once
// Placing dialogs and tool windows.

class QWidget;
class QLineEdit;
class QTextEdit;

namespace vt {

// left := (screen width - width) / 2; top := 0.85 * (screen height - height) / 2.
void CenterOnScreen(QWidget* window);
// left := (container width - control width) / 2; the top stays.
void CenterInContainer(QWidget* control, QWidget* container);
// Selects the whole content now.
void SelectAllText(QLineEdit* box);
// Makes the box select its whole content each time it receives the focus.
void SelectAllOnFocus(QLineEdit* box);
// Makes the window a tool window of the main window (above it, hidden and shown
// with it), keeping its position and size.
void OwnToMainWindow(QWidget* window, QWidget* mainWindow);

}  // namespace vt

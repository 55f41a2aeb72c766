#pragma once
// Placing dialogs and tool windows.

class QWidget;
class QLineEdit;
class QTextEdit;

namespace vt {

// left := (screen width - width) / 2; top := 0.85 * (screen height - height) / 2.
// A window not shown yet is measured with its layout's size, and placed again
// when it first shows, once its size is final.
void centerOnScreen(QWidget* window);
// Moves a tool window to its stored position (pixels). A position of 0,0 was never
// stored: the window then goes beside the main window, level with its editing
// area, when the screen has room there, or else into the editing area's bottom
// right corner; never over the menu, the tool bars or an edit window's title bar.
void placeToolWindow(QWidget* window, double left, double top, QWidget* mainWindow);
// left := (container width - control width) / 2; the top stays.
void centerInContainer(QWidget* control, QWidget* container);
// Selects the whole content now.
void selectAllText(QLineEdit* box);
// Makes the box select its whole content each time it receives the focus.
void selectAllOnFocus(QLineEdit* box);
// Makes the window a tool window of the main window (above it, hidden and shown
// with it), keeping its position and size.
void ownToMainWindow(QWidget* window, QWidget* mainWindow);

}  // namespace vt

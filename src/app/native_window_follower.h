#pragma once
// Keeps the windows the main window owns (tool bars, palettes, dialogs) tied
// to its native window. Qt makes the main window's native window anew when a
// widget that draws through OpenGL (the quick view's web view) first joins
// it; the owned windows would stay transient for the old one, and the window
// manager would stack them under the main window.

class QWidget;

namespace vt {

// Watches the main window from now on: whenever its native window is made
// anew, every window it owns is tied to the new one and, when shown, raised
// above it.
void followNativeWindowChanges(QWidget* mainWindow);

}  // namespace vt

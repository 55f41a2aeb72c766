#pragma once
// The quick view: an edit window shows its document rendered in place. The web
// view covers the edit control's area, is made on the window's first quick view
// and kept until the window closes; going back to editing deletes the copy.

#include <QString>
#include <functional>

class QWidget;

namespace vt {

class Program;
class QuickViewPage;
class EditWindow;

// Called after every switch, so the menus can follow the mode.
using ModeChanged = std::function<void(EditWindow*)>;

// Edit to view or back, as the button does.
void toggleQuickView(Program& program, EditWindow* window, const ModeChanged& changed = {});
void showQuickView(Program& program, EditWindow* window, const ModeChanged& changed = {});
void endQuickView(Program& program, EditWindow* window, const ModeChanged& changed = {});

// The window's web view, or null before its first quick view.
QuickViewPage* quickViewOf(EditWindow* window);

}  // namespace vt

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
class frmZideEditor;

// Called after every switch, so the menus can follow the mode.
using ModeChanged = std::function<void(frmZideEditor*)>;

// Edit to view or back, as the button does.
void ToggleQuickView(Program& program, frmZideEditor* window, const ModeChanged& changed = {});
void ShowQuickView(Program& program, frmZideEditor* window, const ModeChanged& changed = {});
void EndQuickView(Program& program, frmZideEditor* window, const ModeChanged& changed = {});

// The window's web view, or null before its first quick view.
QuickViewPage* QuickViewOf(frmZideEditor* window);

}  // namespace vt

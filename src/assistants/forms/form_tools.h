#pragma once
// The floating form tool bar "Form Assistant" and the form builder's windows,
// owned by the forms feature for the run (a test makes its own).
//
//   cmdForms, "Form tool &bar" (F8), start-up with formToolsVisible: showToolBar
//   "Form components": "Form...", "Text box...", "Radio button...", "Check box...",
//       "Selection list...", "Submit button...", "Reset button...": showDialog(0..6)
//   the tool bar's left button: applyDialog; its right button: showDialog
//   "Display 'Tool Tips'", the settings save: toolBar()

#include <QIcon>
#include <QPointer>

#include <array>

#include "assistants/common/floating_tool_bar.h"

namespace vt {

class AssistantHost;
class FormDialog;
class Program;

// The tool bar's picture, which the form dialogs take as their icon.
QIcon formToolsIcon();

// Seven picture buttons: 0 form, 1 text box, 2 radio button, 3 check box,
// 4 selection list, 5 submit, 6 reset. Its place is kept in formToolsLeft and
// formToolsTop, whether it is open in formToolsVisible.
FloatingToolBarDesign formToolsDesign();

class FormWindows {
 public:
  // Indexed as the tool bar's buttons.
  static constexpr int DialogCount = 7;

  FormWindows(Program& program, AssistantHost& host);
  // Deletes every window it holds.
  ~FormWindows();
  FormWindows(const FormWindows&) = delete;
  FormWindows& operator=(const FormWindows&) = delete;

  // The dialog of a tool bar button: the loaded one, or a newly loaded, hidden
  // one with its kept record.
  FormDialog& loadDialog(int index);
  // The dialog while it is loaded (not begun closing), else null.
  FormDialog* dialog(int index) const;
  // Shows the dialog (the tool bar's right button, the menu entries).
  void showDialog(int index);
  // The tool bar's left button: with no active edit window only the offer of a
  // new one; otherwise the dialog's apply on the dialog as it stands.
  void applyDialog(int index);

  // The tool bar: opening it at its remembered place (or bringing it back to
  // normal size and to the front), its tips, its place at the settings save.
  void showToolBar() { m_toolBar.show(); }
  FloatingToolBarSlot& toolBar() { return m_toolBar; }

 private:
  Program& m_program;
  AssistantHost& m_host;
  std::array<QPointer<FormDialog>, DialogCount> m_dialogs;
  FloatingToolBarSlot m_toolBar;
};

}  // namespace vt

#pragma once
// The floating form tool bar "Form Assistant" and the entry points of the form
// builder for the main window and the edit windows' menus.
//
//   cmdForms, "Form tool &bar" (F8), start-up with FormToolsVisible: ShowFormTools
//   "Form components": "Form...", "Text box...", "Radio button...", "Check box...",
//       "Selection list...", "Submit button...", "Reset button...": ShowFormDialog(0..6)
//   "Display 'Tool Tips'":  SetFormToolsToolTips
//   settings save:          RememberFormToolsPosition

#include <QIcon>
#include <QPointer>
#include <QWidget>
#include <array>

namespace vt {

class AssistantHost;
class FormDialog;
class MouseUpButton;
class Program;
class frmFormTools;

// The tool bar's picture, which the form dialogs take as their icon.
QIcon FormToolsIcon();

// The form builder's windows for the run (program.state<FormWindows>()); a
// window that is not loaded is null. Index as the tool bar's buttons: 0 form,
// 1 text box, 2 radio button, 3 check box, 4 selection list, 5 submit, 6 reset.
struct FormWindows {
  static constexpr int DialogCount = 7;
  std::array<QPointer<FormDialog>, DialogCount> dialogs;
  QPointer<frmFormTools> toolBar;
  ~FormWindows();
};

class frmFormTools : public QWidget {
  Q_OBJECT
 public:
  frmFormTools(Program& program, AssistantHost& host);

  static constexpr int ButtonCount = FormWindows::DialogCount;
  std::array<MouseUpButton*, ButtonCount> cmdForm{};

  static QString tipText(int index);
  static QString statusText(int index);

  void applyToolTips(bool on);
  // The position into FormToolsLeft and FormToolsTop (pixels).
  void rememberPosition();
  bool closed() const { return m_closed; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void buttonUp(int index, Qt::MouseButton button);
  Program& m_program;
  AssistantHost& m_host;
  bool m_closed = false;
};

void ShowFormTools(Program& program, AssistantHost& host);
void CloseFormTools(Program& program);
bool FormToolsIsOpen(Program& program);
void RememberFormToolsPosition(Program& program);
void SetFormToolsToolTips(Program& program, bool on);

// The dialog of a tool bar button: the loaded one, or a newly loaded, hidden
// one with its kept record.
FormDialog& LoadFormDialog(Program& program, AssistantHost& host, int index);
// Shows the dialog (the tool bar's right button, the menu entries).
void ShowFormDialog(Program& program, AssistantHost& host, int index);
// The tool bar's left button: with no active edit window only the offer of a
// new one; otherwise the dialog's apply on the dialog as it stands.
void ApplyFormDialog(Program& program, AssistantHost& host, int index);
// Unloads every form dialog (records stay).
void CloseFormDialogs(Program& program);

}  // namespace vt

#pragma once
// The table tool bar "Table Assistant" and the entry points of the table
// builder for the main window and the edit windows' menus.
//
//   cmdTables, "&Table tool bar" (F11), start-up with TableAssistantVisible:
//       ShowTableAssistant
//   "Table components": "Table...", "Row...", "Header...", "Data...":
//       ShowTableTagsDialog, ShowTableRowDialog, ShowTableHeaderDialog, ShowTableDataDialog
//   "Display 'Tool Tips'":   SetTableAssistantToolTips
//   settings save:           RememberTableAssistantPosition (then the three options)

#include <QWidget>
#include <array>

namespace vt {

class AssistantHost;
class MouseUpButton;
class Program;

class frmTableAssistant : public QWidget {
  Q_OBJECT
 public:
  frmTableAssistant(Program& program, AssistantHost& host);

  // The buttons: 0 table, 1 header, 2 row, 3 data.
  static constexpr int ButtonCount = 4;
  std::array<MouseUpButton*, ButtonCount> cmdTable{};

  static QString tipText(int index);
  static QString statusText(int index);

  // Tool tips on or off.
  void applyToolTips(bool on);
  // The window's position into TableAssistantLeft and TableAssistantTop (pixels).
  void rememberPosition();
  // True once the tool bar has begun closing.
  bool closed() const { return m_closed; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buttonUp(int index, Qt::MouseButton button);
  Program& m_program;
  AssistantHost& m_host;
  bool m_closed = false;
};

// Opens the tool bar at its remembered place, or brings it back to normal
// size and to the front when it is open.
void ShowTableAssistant(Program& program, AssistantHost& host);
// Closes the tool bar, and with it the four table dialogs.
void CloseTableAssistant(Program& program);
bool TableAssistantIsOpen(Program& program);
// Copies the open tool bar's position into the options (for the settings save).
void RememberTableAssistantPosition(Program& program);
void SetTableAssistantToolTips(Program& program, bool on);

// The four dialogs, shown (loaded first when needed).
void ShowTableTagsDialog(Program& program, AssistantHost& host);
void ShowTableRowDialog(Program& program, AssistantHost& host);
void ShowTableHeaderDialog(Program& program, AssistantHost& host);
void ShowTableDataDialog(Program& program, AssistantHost& host);

// The four apply operations as the tool bar's left button runs them: with no
// active edit window only the offer of a new one; otherwise the dialog's apply
// button, on a dialog loaded hidden when it is not loaded.
void ApplyTableTags(Program& program, AssistantHost& host);
void ApplyHeaderTags(Program& program, AssistantHost& host);
void ApplyRowTags(Program& program, AssistantHost& host);
void ApplyDataTags(Program& program, AssistantHost& host);

}  // namespace vt

#pragma once
// A subsystem as the main window sees it. Each subsystem folder implements one
// Feature (in its *_feature.cpp) and adds one line to the list in
// src/app/feature_list.cpp; the main window loops over the list and names no
// subsystem itself.
//
// The main window calls, in this order:
//   registerCommands  while the window is built: add rows to the command table and
//                     place them in menus, tool bars, pop-ups and the button bar;
//   start             once the window is shown: open windows the settings say were open;
//   applyToolTips     at start and whenever "Display 'Tool Tips'" changes;
//   rememberState     at the full settings save (before the settings are written);
//   shutdown          after the save, before the edit windows close.
// A feature owns its windows: it creates them, keeps them (QPointer) and closes them.

#include <QString>

class QPoint;
class QWidget;

namespace vt {

class AssistantHost;
class CommandTable;
class EditorHost;
class MenuLayout;
class Program;
class EditWindow;

// What the main window offers its features.
class FeatureHost {
 public:
  virtual ~FeatureHost() = default;
  virtual Program& program() = 0;
  virtual CommandTable& commands() = 0;
  virtual MenuLayout& layout() = 0;
  // The assistants' view of the editor (insertion, painting guard, tool windows).
  virtual AssistantHost& assistantHost() = 0;
  // Where the edit windows live (new documents open there).
  virtual EditorHost& editorHost() = 0;
  // The owner of tool windows and dialogs.
  virtual QWidget* mainWindow() = 0;
  virtual EditWindow* activeEditWindow() const = 0;
  // Enters a tool window into the register: hidden and shown with the main
  // window, closed at the end of the run.
  virtual void registerToolWindow(QWidget* window) = 0;
  // A tool bar button by its command id (to place a pop-up under it), or null.
  virtual QWidget* toolButton(const QString& id) const = 0;
  // The upper tool bar (tool windows open below it).
  virtual QWidget* upperToolBar() const = 0;
  // Shows a pop-up declared in the layout ("popup/NAME") at a global position.
  virtual void showPopup(const QString& name, const QPoint& at) = 0;
  virtual void setStatusText(const QString& text) = 0;
  virtual bool toolTipsOn() const = 0;
};

class Feature {
 public:
  virtual ~Feature() = default;
  virtual void registerCommands(FeatureHost& host) = 0;
  virtual void start(FeatureHost& host) { (void)host; }
  virtual void applyToolTips(bool on) { (void)on; }
  virtual void rememberState(FeatureHost& host) { (void)host; }
  virtual void shutdown(FeatureHost& host) { (void)host; }
};

}  // namespace vt

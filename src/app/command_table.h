#pragma once
// The command table: every menu item, tool bar button, palette button, pop-up
// entry and edit-window button is one row: its id (the control's name), caption,
// shortcut, tip and status texts, flags and handlers. Rows are written with
// designated initialisers:
//
//   table.add({.id = "mnuTableTable", .caption = "Table...", .run = [&] { ... }});
//
// The routing rules (needs a window, offer a window and insert nothing, press
// guard, left and right button, edit mode of a window's own buttons) are applied
// in run(), once, for every way a command is started.

#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <deque>
#include <functional>

class QMenu;

namespace vt {

class EditorHost;
class Program;
class EditWindow;

namespace cmd {
enum Flag : unsigned {
  NeedsWindow = 1u << 0,   // requireEditWindow first; stop on Cancel
  PressGuarded = 1u << 1,  // a button acts only after a mouse press on it
  MouseUp = 1u << 2,       // a button acts on mouse-up, telling left from right
  Checkable = 1u << 3,     // a menu entry with a tick
  Hidden = 1u << 4,        // present but not shown
  Unfinished = 1u << 5,    // present and disabled: its feature is not built yet
  WindowOnly = 1u << 6,    // needs an active edit window; does nothing without one
  OfferWindow = 1u << 7,   // without an edit window: offer a new one, insert nothing
};
}

// How a command was started: the press guard holds for buttons only.
enum class Trigger { Menu, Button };

// The menu sets: each has its own actions, so the shortcuts of one set can act
// while the other's are asleep.
enum class MenuSet { Main = 0, Edit = 1, Popup = 2 };

// Every member has a default, so a row names only what it needs.
struct Command {
  QString id{};
  QString caption{};
  QKeySequence shortcut{};
  QString tip{};
  QString status{};
  unsigned flags = 0;
  std::function<void()> run{};       // left button, menu, keyboard
  std::function<void()> runRight{};  // right button; without it the right button does nothing
  // A button of an edit window's own bar: the window it sits on and the button.
  std::function<void(EditWindow& window, Qt::MouseButton button)> runOn{};
  std::function<bool()> isChecked{};      // the tick, read when a menu opens
  std::function<bool()> isEnabled{};      // read when a menu opens
  std::function<QString()> statusText{};  // a status that follows the state (else status)
};

class CommandTable : public QObject {
  Q_OBJECT
 public:
  // host: where the edit windows are (the routing rules look at the active one).
  CommandTable(Program& program, EditorHost& host, QObject* parent = nullptr);

  // Adds a row; a row with the same id replaces the earlier one (a feature taking
  // over a placeholder).
  Command& add(Command command);
  const Command* find(const QString& id) const;
  Command* find(const QString& id);
  bool contains(const QString& id) const { return m_index.contains(id); }
  QStringList ids() const;

  // Runs a command by the routing rules. Returns false when it did not run.
  // window: the edit window whose own button was used (runOn).
  bool run(const QString& id, Qt::MouseButton button = Qt::LeftButton, Trigger trigger = Trigger::Menu,
           EditWindow* window = nullptr);
  // A mouse press on a button arms the press guard when the command is guarded.
  void notePress(const QString& id);
  void clearPressGuard() { m_pressGuard = false; }

  // A menu entry for the command in one of the menu sets.
  QAction* addTo(QMenu* menu, const QString& id, MenuSet set);
  QVector<QAction*> actions(MenuSet set) const;
  // Makes the shortcuts of this set act in the whole window (the others act only
  // while their menu is open).
  void activateShortcuts(MenuSet set);
  // Refreshes ticks, enabled states and captions of a menu's entries.
  void refresh(QMenu* menu);
  // Enables a command that was unfinished (its feature now exists) or disables it.
  void setEnabled(const QString& id, bool enabled);
  // Changes a caption everywhere it is shown.
  void setCaption(const QString& id, const QString& caption);
  // The status text of a command as shown now.
  QString statusOf(const QString& id) const;

 private:
  Program& m_program;
  EditorHost& m_host;
  std::deque<Command> m_commands;  // stable references as rows are added
  QHash<QString, int> m_index;
  struct Entry {
    QPointer<QAction> action;
    QString id;
    MenuSet set;
  };
  QVector<Entry> m_entries;
  // Set by a mouse press on a guarded button, cleared by the click it lets through.
  bool m_pressGuard = false;
};

}  // namespace vt

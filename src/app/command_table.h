#pragma once
// The command table: every menu item, tool bar button, palette button and
// pop-up entry is one row: its id (the control's name), caption, shortcut, tip
// and status texts, whether it needs an edit window, whether it is press-guarded,
// and its handlers. Menus and pop-ups are built from the rows; the routing rules
// (needs window, press guard, left and right button) are applied here once.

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
class QMenuBar;

namespace vt {

class Program;

namespace cmd {
enum Flag : unsigned {
  NeedsWindow = 1u << 0,   // RequireEditWindow first; stop on Cancel
  PressGuarded = 1u << 1,  // a button acts only after a mouse press on it
  MouseUp = 1u << 2,       // a button acts on mouse-up, telling left from right
  Checkable = 1u << 3,     // a menu entry with a tick
  Hidden = 1u << 4,        // present but not shown
  Unfinished = 1u << 5,    // present and disabled: its feature is not built yet
  WindowOnly = 1u << 6,    // needs an active edit window; does nothing without one
};
}

struct Command {
  Command() = default;
  Command(QString id_, QString caption_, QKeySequence shortcut_ = {}, QString tip_ = {},
          QString status_ = {}, unsigned flags_ = 0, std::function<void()> run_ = {},
          std::function<void()> runRight_ = {})
      : id(std::move(id_)), caption(std::move(caption_)), shortcut(std::move(shortcut_)),
        tip(std::move(tip_)), status(std::move(status_)), flags(flags_), run(std::move(run_)),
        runRight(std::move(runRight_)) {}

  QString id;
  QString caption;
  QKeySequence shortcut;
  QString tip;
  QString status;
  unsigned flags = 0;
  std::function<void()> run;        // left button, menu, keyboard
  std::function<void()> runRight;   // right button (when it differs)
  std::function<bool()> isChecked;  // the tick, read when a menu opens
  std::function<bool()> isEnabled;  // read when a menu opens
  std::function<QString()> statusText;  // a status that follows the state (else status)
};

class CommandTable : public QObject {
  Q_OBJECT
 public:
  explicit CommandTable(Program& program, QObject* parent = nullptr);

  Command& add(Command command);
  const Command* find(const QString& id) const;
  Command* find(const QString& id);
  bool contains(const QString& id) const { return m_index.contains(id); }
  QStringList ids() const;

  // Runs a command by the routing rules. Returns false when it did not run.
  bool run(const QString& id, Qt::MouseButton button = Qt::LeftButton);

  // A menu entry for the command in one of the menu sets (0 main window, 1 edit
  // window, 2 and up pop-ups). Each set has its own actions, so the shortcuts of
  // one set can be switched off while the other is shown.
  QAction* addTo(QMenu* menu, const QString& id, int set);
  QVector<QAction*> actions(int set) const;
  // Makes the shortcuts of this set act in the whole window (the others act only
  // while their menu is open).
  void activateShortcuts(int set);
  // Refreshes ticks, enabled states and captions of a menu's entries.
  void refresh(QMenu* menu);
  // Enables a command that was unfinished (its feature now exists) or disables it.
  void setEnabled(const QString& id, bool enabled);
  // Changes a caption everywhere it is shown.
  void setCaption(const QString& id, const QString& caption);
  // The status text of a command as shown now.
  QString statusOf(const QString& id) const;

  // The press guard of the main window's buttons: set by a mouse press on a guarded
  // button, cleared by the click it lets through.
  bool pressGuard = false;

 private:
  Program& m_program;
  std::deque<Command> m_commands;  // stable references as rows are added
  QHash<QString, int> m_index;
  struct Entry {
    QPointer<QAction> action;
    QString id;
    int set;
  };
  QVector<Entry> m_entries;
};

}  // namespace vt

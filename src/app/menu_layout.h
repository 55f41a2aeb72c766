#pragma once
// Where the rows of the command table are shown. The main window declares each
// menu, pop-up, tool bar and button bar as a sequence of named groups; features
// add their entries to a group, the way an IDE plugin adds actions to a named
// menu. A line is drawn between two groups that both have entries.
//
// Paths: "main/&File" (menu bar shown without an edit window), "edit/&Special"
// (the edit windows' menu bar), "edit/&Special/Table components" (a sub-menu),
// "popup/RightButtonMenu", "toolbar/upper", "toolbar/lower", "editbar".
// In a tool bar each group is one panel.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QMenu;

namespace vt {

struct MenuEntry {
  enum class Kind { Command, Separator, Submenu, Custom };
  Kind kind = Kind::Command;
  QString id;    // the command id, or the sub-menu's title
  int order = 0; // entries of one group sort by it (stable)
  // Kind::Custom: adds its own actions (the recent files, the window list).
  std::function<void(QMenu* menu, int set)> build;
};

class MenuLayout {
 public:
  // Declares a menu's groups in order. A "-" between groups is where a line may go.
  void declare(const QString& path, const QStringList& groups, const QString& objectName = {});
  // Adds a run of entries to a declared group: command ids, "-" for a line, ">Title"
  // for a sub-menu. A sub-menu's path is path + "/" + Title; unless it was declared
  // before, its entry declares it with one group named "", and its own add calls
  // fill it.
  //
  // A path or group that was never declared is a slip of the pen: the entries are
  // refused (left out), the refusal is logged as critical and kept in refusals(),
  // so a misspelt name can never open a menu of its own.
  void add(const QString& path, const QString& group, const QStringList& entries, int order = 0);
  // Adds an entry that builds its own actions; refused like add().
  void addCustom(const QString& path, const QString& group, std::function<void(QMenu*, int)> build,
                 int order = 0);
  // What add() and addCustom() refused, one line each ("path", or "path | group").
  const QStringList& refusals() const { return m_refusals; }

  // The top-level menus of a bar ("main", "edit") in declared order.
  QStringList menusOf(const QString& bar) const;
  // The entries of a menu as shown: groups in order, a separator between non-empty
  // groups, the group's own separators kept.
  QVector<MenuEntry> entries(const QString& path) const;
  // The groups of a tool bar and their command ids (one panel per group).
  QVector<QStringList> panels(const QString& path) const;
  QString objectName(const QString& path) const;
  bool isDeclared(const QString& path) const { return m_menus.contains(path); }

 private:
  struct Group {
    QString name;
    bool lineBefore = false;
    QVector<MenuEntry> entries;
  };
  struct Menu {
    QString objectName;
    QVector<Group> groups;
  };
  Menu& menu(const QString& path);
  Group& group(const QString& path, const QString& name);
  // The declared group, or null after logging the refusal.
  Group* declaredGroup(const QString& path, const QString& name);

  QHash<QString, Menu> m_menus;
  QStringList m_order;  // declaration order of every path
  QStringList m_refusals;
};

}  // namespace vt

#pragma once
// The help's reference of the menus, written from the menu bars themselves:
// every menu and sub-menu with each entry's caption, key and status text, so
// the help names exactly what the program offers.

#include <QString>
#include <QVector>

class QMenuBar;

namespace vt {

struct MenuBarReference {
  QString heading;  // what the bar is, as the help's heading for it
  const QMenuBar* bar = nullptr;
};

// HTML: one section per bar, one table per top-level menu.
QString menuReferenceHtml(const QVector<MenuBarReference>& bars);

}  // namespace vt

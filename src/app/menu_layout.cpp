/*
 * Records each menu as a path holding an ordered list of groups of entries, and turns that back
 * into shown entry lists and tool bar panels. declare() builds menus and groups through menu() and
 * group(), which create them on first use and record each new path in m_order. add() and
 * addCustom() reach groups only through declaredGroup(), so they must come after the declare() of
 * their path.
 */
#include "app/menu_layout.h"

#include <algorithm>

namespace vt {

// A "-" marks only the next named group, and several in a row count as one; a trailing "-" has no
// effect. For {"open", "-", "save"} only save gets lineBefore. Declaring a group name again reuses
// that group and overwrites its flag.
void MenuLayout::declare(const QString& path, const QStringList& groups, const QString& objectName) {
  Menu& m = menu(path);
  if (!objectName.isEmpty()) m.objectName = objectName;
  bool line = false;
  for (const QString& g : groups) {
    if (g == QLatin1String("-")) {
      line = true;
      continue;
    }
    Group& added = group(path, g);
    added.lineBefore = line;
    line = false;
  }
}

MenuLayout::Menu& MenuLayout::menu(const QString& path) {
  auto it = m_menus.find(path);
  if (it != m_menus.end()) return *it;
  m_order << path;
  return *m_menus.insert(path, Menu{});
}

MenuLayout::Group& MenuLayout::group(const QString& path, const QString& name) {
  Menu& m = menu(path);
  for (Group& g : m.groups)
    if (g.name == name) return g;
  m.groups.push_back(Group{name, false, {}});
  return m.groups.back();
}

MenuLayout::Group* MenuLayout::declaredGroup(const QString& path, const QString& name) {
  auto it = m_menus.find(path);
  if (it != m_menus.end())
    for (Group& g : it->groups)
      if (g.name == name) return &g;
  // The refusal names only the path when the menu is missing, otherwise path and group, e.g.
  // "edit/&URL | links".
  const QString refused = it == m_menus.end() ? path : path + QStringLiteral(" | ") + name;
  m_refusals << refused;
  qCritical("menu layout: %s was never declared; its entries are left out", qPrintable(refused));
  return nullptr;
}

void MenuLayout::add(const QString& path, const QString& groupName, const QStringList& entries, int order) {
  Group* g = declaredGroup(path, groupName);
  if (!g) return;
  QStringList subMenus;
  for (const QString& e : entries) {
    MenuEntry entry;
    entry.order = order;
    if (e == QLatin1String("-")) {
      entry.kind = MenuEntry::Kind::Separator;
    } else if (e.startsWith(QLatin1Char('>'))) {
      entry.kind = MenuEntry::Kind::Submenu;
      entry.id = e.mid(1);
      subMenus << path + QLatin1Char('/') + entry.id;
    } else {
      entry.id = e;
    }
    g->entries.push_back(std::move(entry));
  }
  // Only now: declaring adds to m_menus, which may move the group g points to.
  for (const QString& sub : std::as_const(subMenus))
    if (!isDeclared(sub)) declare(sub, {QString()});
}

void MenuLayout::addCustom(const QString& path, const QString& groupName,
                           std::function<void(QMenu*, int)> build, int order) {
  Group* g = declaredGroup(path, groupName);
  if (!g) return;
  MenuEntry entry;
  entry.kind = MenuEntry::Kind::Custom;
  entry.order = order;
  entry.build = std::move(build);
  g->entries.push_back(std::move(entry));
}

QStringList MenuLayout::menusOf(const QString& bar) const {
  QStringList out;
  const QString prefix = bar + QLatin1Char('/');
  // Only direct children count: "edit/&Special" gives "&Special", while "edit/&Special/Table
  // components" is skipped because a slash remains after the prefix.
  for (const QString& path : m_order)
    if (path.startsWith(prefix) && !path.mid(prefix.size()).contains(QLatin1Char('/')))
      out << path.mid(prefix.size());
  return out;
}

QVector<MenuEntry> MenuLayout::entries(const QString& path) const {
  QVector<MenuEntry> out;
  auto it = m_menus.constFind(path);
  if (it == m_menus.constEnd()) return out;
  bool pendingLine = false;
  for (const Group& g : it->groups) {
    // A line asked for by an empty group carries over to the next non-empty one, and is dropped
    // when nothing comes before it, so a menu never starts with a line and several pending lines
    // give one separator.
    pendingLine = pendingLine || g.lineBefore;
    if (g.entries.isEmpty()) continue;
    if (pendingLine && !out.isEmpty()) out.push_back(MenuEntry{MenuEntry::Kind::Separator, {}, 0, {}});
    pendingLine = false;
    QVector<MenuEntry> sorted = g.entries;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const MenuEntry& a, const MenuEntry& b) { return a.order < b.order; });
    out += sorted;
  }
  return out;
}

QVector<QStringList> MenuLayout::panels(const QString& path) const {
  QVector<QStringList> out;
  auto it = m_menus.constFind(path);
  if (it == m_menus.constEnd()) return out;
  // Every group yields a list, empty ones too, so a panel's index matches its group's declared
  // position; separators, sub-menus and custom entries are dropped.
  for (const Group& g : it->groups) {
    QVector<MenuEntry> sorted = g.entries;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const MenuEntry& a, const MenuEntry& b) { return a.order < b.order; });
    QStringList ids;
    for (const MenuEntry& e : sorted)
      if (e.kind == MenuEntry::Kind::Command) ids << e.id;
    out << ids;
  }
  return out;
}

QString MenuLayout::objectName(const QString& path) const {
  auto it = m_menus.constFind(path);
  return it == m_menus.constEnd() ? QString() : it->objectName;
}

}  // namespace vt

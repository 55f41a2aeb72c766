#pragma once
// The pop-up menus (Styles, Right Mouse Button, those features declare, and
// Browsers), built at start from the command layout and never shown as a window.

#include <QHash>
#include <QObject>
#include <QPoint>

class QMenu;

namespace vt {

class CommandTable;
class MainWindow;

class PopupMenus : public QObject {
  Q_OBJECT
 public:
  PopupMenus(MainWindow& window, CommandTable& table);
  ~PopupMenus() override;

  // Enters a pop-up built from the layout under its name (the menu's object name).
  void add(const QString& name, QMenu* menu);
  QMenu* menu(const QString& name) const { return m_menus.value(name); }
  void show(const QString& name, const QPoint& at);

  QMenu* stylesMenu() const { return menu(QStringLiteral("StylesPopup")); }
  QMenu* rightMouseButtonMenu() const { return menu(QStringLiteral("RightButtonMenu")); }
  QMenu* browsersMenu() const { return m_browsers; }

  void showStyles(const QPoint& at) { show(QStringLiteral("StylesPopup"), at); }
  void showRightMouseButton(const QPoint& at) { show(QStringLiteral("RightButtonMenu"), at); }
  // Fills the browser entries from the browsers list.
  void rebuildBrowsers();

 private:
  void recaseLiteralTags(QMenu* menu);

  MainWindow& m_window;
  CommandTable& m_table;
  QHash<QString, QMenu*> m_menus;
  QMenu* m_browsers;
};

}  // namespace vt

#pragma once
// The pop-up menus (Styles, Right Mouse Button, those features declare, and
// Browsers), built at start from the command layout and never shown as a window.

#include <QHash>
#include <QObject>
#include <QPoint>

class QMenu;

namespace vt {

class CommandTable;
class MDIfrmMainForm;

class frmPopUpMenus : public QObject {
  Q_OBJECT
 public:
  frmPopUpMenus(MDIfrmMainForm& window, CommandTable& table);
  ~frmPopUpMenus() override;

  // Enters a pop-up built from the layout under its name (the menu's object name).
  void add(const QString& name, QMenu* menu);
  QMenu* menu(const QString& name) const { return m_menus.value(name); }
  void show(const QString& name, const QPoint& at);

  QMenu* mnuStyles() const { return menu(QStringLiteral("mnuStyles")); }
  QMenu* mnuRightMouseButton() const { return menu(QStringLiteral("mnuRightMouseButton")); }
  QMenu* mnuBrowsers() const { return m_browsers; }

  void showStyles(const QPoint& at) { show(QStringLiteral("mnuStyles"), at); }
  void showRightMouseButton(const QPoint& at) { show(QStringLiteral("mnuRightMouseButton"), at); }
  // Fills the browser entries from the browsers list.
  void rebuildBrowsers();

 private:
  void recaseLiteralTags(QMenu* menu);

  MDIfrmMainForm& m_window;
  CommandTable& m_table;
  QHash<QString, QMenu*> m_menus;
  QMenu* m_browsers;
};

}  // namespace vt

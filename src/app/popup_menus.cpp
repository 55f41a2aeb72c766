#include "app/popup_menus.h"

#include <QMenu>

#include "app/command_table.h"
#include "app/main_window.h"
#include "settings/program.h"

namespace vt {

PopupMenus::PopupMenus(MainWindow& window, CommandTable& table)
    : QObject(&window), m_window(window), m_table(table) {
  m_browsers = new QMenu(&window);
  m_browsers->setObjectName(QStringLiteral("browsersMenu"));
  rebuildBrowsers();
}

PopupMenus::~PopupMenus() = default;

void PopupMenus::add(const QString& name, QMenu* menu) {
  menu->setObjectName(name);
  m_menus.insert(name, menu);
  // The literal tags of the right-button menu follow the preferred case.
  if (name == QLatin1String("RightButtonMenu"))
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { recaseLiteralTags(menu); });
}

void PopupMenus::show(const QString& name, const QPoint& at) {
  if (QMenu* m = menu(name)) m->popup(at);
}

void PopupMenus::recaseLiteralTags(QMenu* menu) {
  const bool lower = m_window.program().options.lowerCaseFlag;
  for (QAction* a : menu->actions()) {
    if (!a->objectName().startsWith(QLatin1String("PopupTag("))) continue;
    a->setText(lower ? a->text().toLower() : a->text().toUpper());
  }
}

void PopupMenus::rebuildBrowsers() {
  m_browsers->clear();
  // Choosing a browser here belongs to the browser test; the entries are shown.
  for (const BrowserEntry& b : m_window.program().browsers) {
    QAction* a = m_browsers->addAction(b.name);
    a->setEnabled(false);
  }
}

}  // namespace vt

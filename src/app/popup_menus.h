#pragma once
// The pop-up menus: Styles, Right Mouse Button and Browsers. Built at start from
// the command table and never shown as a window.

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

  QMenu* mnuStyles() const { return m_styles; }
  QMenu* mnuRightMouseButton() const { return m_rightButton; }
  QMenu* mnuBrowsers() const { return m_browsers; }

  void showStyles(const QPoint& at);
  void showRightMouseButton(const QPoint& at);
  // Fills the browser entries from the browsers list.
  void rebuildBrowsers();

 private:
  void recaseLiteralTags();

  MDIfrmMainForm& m_window;
  CommandTable& m_table;
  QMenu* m_styles;
  QMenu* m_rightButton;
  QMenu* m_browsers;
};

}  // namespace vt

#pragma once
// The program's help: HTML pages compiled into the program, shown in a window of
// their own. Topic 501 is the contents page.

#include <QPointer>
#include <QWidget>

class QTextBrowser;

namespace vt {

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);
  void showTopic(int topic);
  // The reference of the menus, put where a page says <!-- menus -->; the
  // program writes it from its menu bars.
  void setMenuReference(const QString& html);
  QTextBrowser* browser() const { return m_browser; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QTextBrowser* m_browser;
};

// Opens the help window kept in the slot (made when there is none) at the
// topic (the contents page by default). The main window keeps the slot.
HelpWindow* showHelp(QPointer<HelpWindow>& window, int topic = 501, const QString& menuReference = QString());

}  // namespace vt

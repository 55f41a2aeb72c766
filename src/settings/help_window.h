#pragma once
// The program's help: HTML pages compiled into the program, shown in a window of
// their own. Topic 501 is the contents page.

#include <QPointer>
#include <QWidget>

class QTextBrowser;

namespace vt {

class Program;

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);
  void showTopic(int topic);
  QTextBrowser* browser() const { return m_browser; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QTextBrowser* m_browser;
};

// Opens the help window at the topic (the contents page by default).
HelpWindow* showHelp(Program& program, int topic = 501);
// Closes the help window when it is open.
void closeHelp(Program& program);

}  // namespace vt

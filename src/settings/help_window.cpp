#include "settings/help_window.h"

#include <QFile>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "settings/program.h"
#include "settings/program_info.h"

namespace vt {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QString::fromLatin1(ProductName) + QStringLiteral(" Help"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_browser = new QTextBrowser(this);
  m_browser->setOpenExternalLinks(false);
  m_browser->setSearchPaths({QStringLiteral(":/help")});
  layout->addWidget(m_browser);
  resize(640, 520);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  // Esc closes the help window, as it closes every dialog of the program.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void HelpWindow::showTopic(int topic) {
  // Topics map to pages by number; unknown topics show the contents page.
  QUrl page(QStringLiteral("qrc:/help/topic%1.html").arg(topic));
  if (!QFile::exists(QStringLiteral(":/help/topic%1.html").arg(topic)))
    page = QUrl(QStringLiteral("qrc:/help/topic501.html"));
  m_browser->setSource(page);
}

HelpWindow* showHelp(QPointer<HelpWindow>& window, int topic) {
  if (!window) window = new HelpWindow();
  window->showTopic(topic);
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace vt

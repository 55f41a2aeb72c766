/*
 * Shows help pages from the :/help resources in a top-level window that deletes itself when
 * closed. HelpBrowser puts the menu reference last set in place of the <!-- menus --> marker in
 * each HTML page it loads. showHelp reuses the window held in a QPointer slot; the slot becomes
 * null once the closed window is deleted, so the next call builds a new window with no menu
 * reference until one is passed again.
 */
#include "settings/help_window.h"

#include <QFile>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "settings/program.h"
#include "settings/program_info.h"

namespace vt {

namespace {

// The help pages with the generated parts put in.
class HelpBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  QString menuReference;

  QVariant loadResource(int type, const QUrl& name) override {
    QVariant page = QTextBrowser::loadResource(type, name);
    // Non-HTML resources, and every page while no reference is set, pass through unchanged, marker
    // included.
    if (type != QTextDocument::HtmlResource || menuReference.isEmpty()) return page;
    // The base loader may return bytes or text, so both are turned into a QString.
    QString text = page.typeId() == QMetaType::QByteArray ? QString::fromUtf8(page.toByteArray()) : page.toString();
    if (!text.contains(QLatin1String("<!-- menus -->"))) return page;
    return text.replace(QLatin1String("<!-- menus -->"), menuReference);
  }
};

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QString::fromLatin1(ProductName) + QStringLiteral(" Help"));
  // Deletion on close is what nulls the QPointer slot held by showHelp's callers.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_browser = new HelpBrowser(this);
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
  // Existence is checked on the ":/" resource path, which QFile reads, rather than on the qrc:
  // URL. Example: topic 7 without topic7.html shows topic501.html.
  if (!QFile::exists(QStringLiteral(":/help/topic%1.html").arg(topic)))
    page = QUrl(QStringLiteral("qrc:/help/topic501.html"));
  m_browser->setSource(page);
}

void HelpWindow::setMenuReference(const QString& html) {
  // The cast holds because the constructor always makes m_browser a HelpBrowser.
  static_cast<HelpBrowser*>(m_browser)->menuReference = html;
}

HelpWindow* showHelp(QPointer<HelpWindow>& window, int topic, const QString& menuReference) {
  if (!window) window = new HelpWindow();
  // An empty reference keeps the one set earlier on this window.
  if (!menuReference.isEmpty()) window->setMenuReference(menuReference);
  window->showTopic(topic);
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace vt

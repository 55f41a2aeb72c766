#include "filters/iso_list.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QPointer>
#include <QVBoxLayout>

#include "editor/edit_window.h"
#include "editor/editor_host.h"
#include "editor/insertion.h"
#include "settings/program.h"
#include "settings/window_helpers.h"

namespace vt {

namespace {

// At the main window's right edge, 10 pixels in, and below its tool bar: twice
// the tool bar's top within the main window plus 96 pixels down from the main
// window's top.
void placeBesideToolBar(QWidget* window, QWidget* mainWindow, QWidget* toolBar) {
  const QRect main = mainWindow->frameGeometry();
  const int toolBarTop =
      toolBar ? toolBar->mapToGlobal(QPoint(0, 0)).y() - mainWindow->mapToGlobal(QPoint(0, 0)).y()
              : 0;
  const int left = main.x() + main.width() - window->frameGeometry().width() - 10;
  const int top = main.y() + 2 * toolBarTop + 96;
  window->move(left, top);
}

}  // namespace

ISOListWindow::ISOListWindow(Program& program, EditorHost& host, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_program(program), m_host(host) {
  setObjectName(QStringLiteral("ISOListWindow"));
  setWindowTitle(QStringLiteral("ISO"));
  setAttribute(Qt::WA_DeleteOnClose);

  isoCombo = new QComboBox(this);
  isoCombo->setObjectName(QStringLiteral("isoCombo"));
  isoCombo->setEditable(false);
  isoCombo->setMaxVisibleItems(16);
  for (int code = FirstCode; code < FirstCode + CodeCount; ++code)
    isoCombo->addItem(QString(QChar(char16_t(code))));
  // The first character shows without being inserted: only a choice inserts.
  isoCombo->setCurrentIndex(0);
  connect(isoCombo, &QComboBox::activated, this, &ISOListWindow::insertChosenCharacter);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(isoCombo);
  setFixedSize(120, layout->sizeHint().height());
}

QString ISOListWindow::referenceOf(int index) {
  return QStringLiteral("&#") + QString::number(FirstCode + index) + QLatin1Char(';');
}

void ISOListWindow::insertChosenCharacter(int index) {
  if (index < 0) return;
  EditWindow* window = m_host.activeEditWindow();
  if (!window) {
    // Offers a new window; the character waits for the next choice.
    requireEditWindow(m_program, m_host);
    return;
  }
  insertTextBlock(insertionOf(m_program), referenceOf(index), window->editControl());
}

void ISOListWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->isAccepted()) Q_EMIT closed();
}

ISOListWindow* showIsoList(QPointer<ISOListWindow>& window, Program& program, EditorHost& host, QWidget* toolBar) {
  QWidget* mainWindow = host.hostWidget();
  if (!window) {
    window = new ISOListWindow(program, host);
    ownToMainWindow(window, mainWindow);
    window->show();
    if (mainWindow) placeBesideToolBar(window, mainWindow, toolBar);
  }
  window->show();
  window->raise();
  return window;
}

}  // namespace vt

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

struct IsoListState {
  QPointer<frmISOList> window;
};

// At the main window's right edge, 10 pixels in, and below its tool bar: twice
// the tool bar's top within the main window plus 96 pixels down from the main
// window's top.
void PlaceBesideToolBar(QWidget* window, QWidget* mainWindow, QWidget* toolBar) {
  const QRect main = mainWindow->frameGeometry();
  const int toolBarTop =
      toolBar ? toolBar->mapToGlobal(QPoint(0, 0)).y() - mainWindow->mapToGlobal(QPoint(0, 0)).y()
              : 0;
  const int left = main.x() + main.width() - window->frameGeometry().width() - 10;
  const int top = main.y() + 2 * toolBarTop + 96;
  window->move(left, top);
}

}  // namespace

frmISOList::frmISOList(Program& program, EditorHost& host, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_program(program), m_host(host) {
  setObjectName(QStringLiteral("frmISOList"));
  setWindowTitle(QStringLiteral("ISO"));
  setAttribute(Qt::WA_DeleteOnClose);

  lstISO = new QComboBox(this);
  lstISO->setObjectName(QStringLiteral("lstISO"));
  lstISO->setEditable(false);
  lstISO->setMaxVisibleItems(16);
  for (int code = FirstCode; code < FirstCode + CodeCount; ++code)
    lstISO->addItem(QString(QChar(char16_t(code))));
  // The first character shows without being inserted: only a choice inserts.
  lstISO->setCurrentIndex(0);
  connect(lstISO, &QComboBox::activated, this, &frmISOList::lstISO_Click);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(lstISO);
  setFixedSize(120, layout->sizeHint().height());
}

QString frmISOList::ReferenceOf(int index) {
  return QStringLiteral("&#") + QString::number(FirstCode + index) + QLatin1Char(';');
}

void frmISOList::lstISO_Click(int index) {
  if (index < 0) return;
  frmZideEditor* window = m_host.activeEditWindow();
  if (!window) {
    // Offers a new window; the character waits for the next choice.
    RequireEditWindow(m_program, m_host);
    return;
  }
  InsertTextBlock(InsertionOf(m_program), ReferenceOf(index), window->text1());
}

void frmISOList::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->isAccepted()) Q_EMIT closed();
}

frmISOList* OpenIsoList(Program& program) { return program.state<IsoListState>().window; }

frmISOList* ShowIsoList(Program& program, EditorHost& host, QWidget* toolBar) {
  QWidget* mainWindow = host.hostWidget();
  IsoListState& state = program.state<IsoListState>();
  if (!state.window) {
    state.window = new frmISOList(program, host);
    OwnToMainWindow(state.window, mainWindow);
    state.window->show();
    if (mainWindow) PlaceBesideToolBar(state.window, mainWindow, toolBar);
  }
  state.window->show();
  state.window->raise();
  return state.window;
}

}  // namespace vt

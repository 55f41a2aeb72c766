#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "settings/help_window.h"
#include "settings/program.h"
#include "settings/program_info.h"

namespace vt {

namespace {
const char* const HideLowerTip = "Hide lower tool bar";
const char* const ShowLowerTip = "Display lower tool bar";
}  // namespace

MDIfrmMainForm::MDIfrmMainForm(Program& program, QWidget* parent)
    : QMainWindow(parent), m_program(program) {
  setObjectName(QStringLiteral("MDIfrmMainForm"));
  setWindowIcon(QIcon(QStringLiteral(":/veltrane.png")));

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  buildToolBars();
  layout->addWidget(m_picToolBar);
  layout->addWidget(m_picToolBar2);
  m_mdi = new QMdiArea(central);
  m_mdi->setObjectName(QStringLiteral("mdiArea"));
  m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  layout->addWidget(m_mdi, 1);
  setCentralWidget(central);

  m_status = new QLabel(this);
  m_status->setObjectName(QStringLiteral("p3dStatus"));
  m_status->setFrameShape(QFrame::StyledPanel);
  m_status->setFrameShadow(QFrame::Sunken);
  m_status->setMinimumHeight(22);
  m_status->setContentsMargins(4, 0, 4, 0);
  statusBar()->setSizeGripEnabled(true);
  statusBar()->addWidget(m_status, 1);
  m_status->installEventFilter(this);

  buildMenus();
}

MDIfrmMainForm::~MDIfrmMainForm() = default;

void MDIfrmMainForm::buildToolBars() {
  m_picToolBar = new QFrame(this);
  m_picToolBar->setObjectName(QStringLiteral("picToolBar"));
  m_picToolBar->setFrameShape(QFrame::StyledPanel);
  auto* upper = new QHBoxLayout(m_picToolBar);
  upper->setContentsMargins(2, 2, 2, 2);
  upper->setSpacing(2);
  upper->addStretch(1);
  m_cmdResize = new QToolButton(m_picToolBar);
  m_cmdResize->setObjectName(QStringLiteral("cmdResize"));
  m_cmdResize->setAutoRaise(true);
  upper->addWidget(m_cmdResize);
  connect(m_cmdResize, &QToolButton::clicked, this,
          [this] { setLowerToolBarVisible(!lowerToolBarVisible()); });
  m_picToolBar->installEventFilter(this);

  m_picToolBar2 = new QFrame(this);
  m_picToolBar2->setObjectName(QStringLiteral("picToolBar2"));
  m_picToolBar2->setFrameShape(QFrame::StyledPanel);
  auto* lower = new QHBoxLayout(m_picToolBar2);
  lower->setContentsMargins(2, 2, 2, 2);
  lower->addStretch(1);
  m_picToolBar2->setMinimumHeight(28);
}

void MDIfrmMainForm::buildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  QAction* exit = file->addAction(QStringLiteral("E&xit"));
  exit->setObjectName(QStringLiteral("mnuFExit"));
  exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  connect(exit, &QAction::triggered, this, &QWidget::close);

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  QAction* contents = help->addAction(QStringLiteral("&Help"));
  contents->setObjectName(QStringLiteral("HTMLHelp"));
  connect(contents, &QAction::triggered, this, [this] { ShowHelp(m_program); });
}

void MDIfrmMainForm::setStatusText(const QString& text) { m_status->setText(text); }
QString MDIfrmMainForm::statusText() const { return m_status->text(); }

void MDIfrmMainForm::setLowerToolBarVisible(bool visible) {
  m_picToolBar2->setVisible(visible);
  m_cmdResize->setToolTip(QString::fromLatin1(visible ? HideLowerTip : ShowLowerTip));
  m_cmdResize->setArrowType(visible ? Qt::UpArrow : Qt::DownArrow);
}

bool MDIfrmMainForm::lowerToolBarVisible() const { return !m_picToolBar2->isHidden(); }

void MDIfrmMainForm::applyToolTips(bool on) { m_toolTips = on; }

void MDIfrmMainForm::start() {
  const ProgramOptions& o = m_program.Options;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setAcceptDrops(true);
  setWindowTitle(QString::fromLatin1(ProductName));
  const QRect placement(o.WindowLeft / TwipsPerPixel, o.WindowTop / TwipsPerPixel,
                        o.WindowWidth / TwipsPerPixel, o.WindowHeight / TwipsPerPixel);
  resize(std::max(200, placement.width()), std::max(150, placement.height()));
  if (o.WindowState != 2) move(placement.topLeft());
  QDir::setCurrent(m_program.ProgramDirectory);
  RebuildRecentFiles(m_program);
  LoadLineBreaks(m_program);
  setLowerToolBarVisible(o.LowerToolBarVisible);
  if (o.WindowState == 2)
    showMaximized();
  else
    show();
  raise();
  activateWindow();
  applyToolTips(o.ToolTips);
  qApp->installEventFilter(this);
  QApplication::restoreOverrideCursor();
}

void MDIfrmMainForm::startPrinterFontFiller() {
  // Printing goes through Qt, which can print with every installed font, so the
  // printer's fonts are the installed families. Filled after the window is up.
  m_fontFiller = new QTimer(this);
  m_fontFiller->setSingleShot(true);
  m_fontFiller->setInterval(50);
  connect(m_fontFiller, &QTimer::timeout, this,
          [this] { m_program.PrinterFonts = QFontDatabase::families(); });
  m_fontFiller->start();
}

void MDIfrmMainForm::rememberWindowState() {
  ProgramOptions& o = m_program.Options;
  o.WindowState = isMaximized() ? 2 : 0;
  if (!isMaximized() && !isMinimized()) {
    const QPoint p = pos();
    o.WindowTop = std::clamp(p.y() * TwipsPerPixel, -32768, 32767);
    o.WindowLeft = std::clamp(p.x() * TwipsPerPixel, -32768, 32767);
    o.WindowWidth = std::clamp(width() * TwipsPerPixel, 0, 32767);
    o.WindowHeight = std::clamp(height() * TwipsPerPixel, 0, 32767);
  }
  o.LowerToolBarVisible = lowerToolBarVisible();
  o.ToolTips = m_toolTips;
}

bool MDIfrmMainForm::runShutdown() {
  // 1. Settings first: they are saved even when a later step cancels.
  rememberWindowState();
  SaveAllSettings(m_program);
  // 2. Tool windows.
  m_toolWindows.closeAll();
  // 3. Windows that may refuse (the link list window).
  bool cancel = false;
  Q_EMIT shutdownRequested(&cancel);
  if (cancel) return false;
  // 4. Each edit window, asking about unsaved changes.
  for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
    if (!sub->close()) return false;
  }
  if (!m_mdi->subWindowList().isEmpty()) return false;
  // 5. The end.
  if (m_fontFiller) m_fontFiller->stop();
  CloseHelp(m_program);
  QFile::remove(m_program.ProgramDirectory + QStringLiteral("~htmltst.html"));
  return true;
}

void MDIfrmMainForm::closeEvent(QCloseEvent* event) {
  if (m_shutdownDone) {
    event->accept();
    return;
  }
  if (!runShutdown()) {
    event->ignore();
    return;
  }
  m_shutdownDone = true;
  event->accept();
  qApp->removeEventFilter(this);
  QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void MDIfrmMainForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    auto* e = static_cast<QWindowStateChangeEvent*>(event);
    const bool wasMin = e->oldState() & Qt::WindowMinimized;
    if (isMinimized() && !wasMin) {
      m_toolWindows.hideAll();
    } else if (!isMinimized() && wasMin) {
      m_toolWindows.restoreAll();
      if (QMdiSubWindow* sub = m_mdi->activeSubWindow()) sub->widget()->setFocus();
    }
  } else if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    setStatusText(QString());
  }
  QMainWindow::changeEvent(event);
}

bool MDIfrmMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTip && !m_toolTips) return true;
  if (event->type() == QEvent::Enter &&
      (watched == m_picToolBar || watched == m_status || watched == m_picToolBar2))
    setStatusText(QString());
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace vt

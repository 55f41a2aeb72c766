#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QStackedWidget>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/feature_list.h"
#include "app/main_assistant_host.h"
#include "app/native_window_follower.h"
#include "app/window_arrangement.h"
#include "app/popup_menus.h"
#include "app/tag_palette.h"
#include "editor/colored_tags.h"
#include "editor/documents.h"
#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "editor/editor_state.h"
#include "editor/insertion.h"
#include "settings/help_window.h"
#include "settings/ini_store.h"
#include "settings/program.h"
#include "settings/program_info.h"
#include "settings/window_helpers.h"
#include "settings/work_progress.h"

namespace vt {

namespace {
const char* const HideLowerTip = "Hide lower tool bar";
const char* const ShowLowerTip = "Display lower tool bar";
const char* const ColoredOffTip = "Turn colored tags off; Right button: refresh colors";
const char* const ColoredOnTip = "Turn colored tags on";
}  // namespace

// What the features see of the main window.
class MainFeatureHost : public FeatureHost {
 public:
  explicit MainFeatureHost(MainWindow& window) : m_window(window) {}
  Program& program() override { return m_window.program(); }
  CommandTable& commands() override { return m_window.commands(); }
  MenuLayout& layout() override { return m_window.layout(); }
  AssistantHost& assistantHost() override { return m_window.assistantHost(); }
  EditorHost& editorHost() override { return m_window; }
  QWidget* mainWindow() override { return &m_window; }
  EditWindow* activeEditWindow() const override { return m_window.activeEditWindow(); }
  void registerToolWindow(QWidget* window) override { m_window.toolWindows().add(window); }
  QWidget* toolButton(const QString& id) const override { return m_window.toolButton(id); }
  QWidget* upperToolBar() const override { return m_window.upperToolBar(); }
  void showPopup(const QString& name, const QPoint& at) override { m_window.popups().show(name, at); }
  void setStatusText(const QString& text) override { m_window.setStatusText(text); }
  bool toolTipsOn() const override { return m_window.toolTipsOn(); }

 private:
  MainWindow& m_window;
};

MainWindow::MainWindow(Program& program, QWidget* parent)
    : QMainWindow(parent), m_program(program) {
  setObjectName(QStringLiteral("MDIfrmMainForm"));
  m_assistantHost = std::make_unique<MainAssistantHost>(*this);
  m_featureHost = std::make_unique<MainFeatureHost>(*this);
  m_commands = new CommandTable(program, *this, this);
  declareLayout();
  registerCommands();
  m_features = makeFeatures();
  for (const auto& feature : m_features) feature->registerCommands(*m_featureHost);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  buildToolBars();
  layout->addWidget(m_toolBarGroup);
  layout->addWidget(m_toolBar2Group);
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
  // Status texts quote tags ("<P>", "<DT>"): shown as typed, on one line, and a
  // long one never widens or heightens the window.
  m_status->setTextFormat(Qt::PlainText);
  m_status->setWordWrap(false);
  m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  statusBar()->setSizeGripEnabled(true);
  statusBar()->addWidget(m_status, 1);
  m_status->installEventFilter(this);

  buildMenus();
  // The keys the commands use, which an edit window's frame menu gives up.
  for (const QString& id : m_commands->ids())
    if (const Command* c = m_commands->find(id); c && !c->shortcut.isEmpty()) m_commandKeys.insert(c->shortcut);
  connect(m_mdi, &QMdiArea::subWindowActivated, this, &MainWindow::onSubWindowActivated);
  followNativeWindowChanges(this);
  connect(&program, &Program::recentFilesChanged, this, &MainWindow::updateRecentFileEntries);
}

AssistantHost& MainWindow::assistantHost() { return *m_assistantHost; }

MainWindow::~MainWindow() {
  qApp->removeEventFilter(this);
}

void MainWindow::setStatusText(const QString& text) { m_status->setText(text); }
QString MainWindow::statusText() const { return m_status->text(); }

void MainWindow::setLowerToolBarVisible(bool visible) {
  m_toolBar2Group->setVisible(visible);
  m_resizeButton->setToolTip(QString::fromLatin1(visible ? HideLowerTip : ShowLowerTip));
  m_resizeButton->setArrowType(visible ? Qt::UpArrow : Qt::DownArrow);
}

bool MainWindow::lowerToolBarVisible() const { return !m_toolBar2Group->isHidden(); }

void MainWindow::setPaletteVisible(bool visible) {
  if (!m_palette) {
    m_palette = new TagPalette(*this, *m_commands);
    m_toolWindows.add(m_palette);
  }
  m_palette->setVisible(visible);
}

TagPalette* MainWindow::palette() const { return m_palette; }

bool MainWindow::paletteVisible() const { return m_palette && m_palette->isVisible(); }

void MainWindow::applyToolTips(bool on) {
  m_toolTips = on;
  for (const auto& feature : m_features) feature->applyToolTips(on);
}

void MainWindow::start() {
  const ProgramOptions& o = m_program.options;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setAcceptDrops(true);
  setWindowTitle(QString::fromLatin1(ProductName));
  const QRect placement(int(o.windowLeft), int(o.windowTop), int(o.windowWidth), int(o.windowHeight));
  resize(std::max(200, placement.width()), std::max(150, placement.height()));
  if (o.windowState != 2) move(placement.topLeft());
  // The first start (no placement stored yet) opens wide enough for the upper
  // tool bar when the screen allows it; narrower windows reach the rest of the
  // buttons through the bar's overflow button.
  if (!ini::readValue(m_program.settingsPath, "Display", "WindowWidth", 32)) {
    if (QScreen* s = screen()) {
      const QRect area = s->availableGeometry();
      const int wanted = std::min(area.width(), std::max(width(), m_toolBarGroup->sizeHint().width()));
      if (wanted > width()) {
        resize(wanted, height());
        if (o.windowState != 2 && x() + wanted > area.right())
          move(std::max(area.left(), area.right() + 1 - wanted), y());
      }
    }
  }
  QDir::setCurrent(m_program.programDirectory);
  rebuildRecentFiles(m_program);
  loadLineBreaks(m_program);
  setLowerToolBarVisible(o.lowerToolBarVisible);
  if (o.windowState == 2)
    showMaximized();
  else
    show();
  raise();
  activateWindow();
  // The tag tools palette is loaded at start and shown when the settings say so.
  m_palette = new TagPalette(*this, *m_commands);
  m_toolWindows.add(m_palette);
  m_palette->setVisible(o.basicToolsVisible);
  for (const auto& feature : m_features) feature->start(*m_featureHost);
  applyToolTips(o.toolTips);
  qApp->installEventFilter(this);
  QApplication::restoreOverrideCursor();
  // The icon after the window is up: reading it loads Qt's image plugins.
  QTimer::singleShot(0, this, [this] {
    const QIcon icon(QStringLiteral(":/veltrane.png"));
    QApplication::setWindowIcon(icon);
    setWindowIcon(icon);
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) sub->setWindowIcon(icon);
  });
}

void MainWindow::startPrinterFontFiller() {
  // Printing goes through Qt, which can print with every installed font, so the
  // printer's fonts are the installed families. Filled after the window is up.
  m_fontFiller = new QTimer(this);
  m_fontFiller->setSingleShot(true);
  m_fontFiller->setInterval(50);
  connect(m_fontFiller, &QTimer::timeout, this,
          [this] { m_program.printerFonts = QFontDatabase::families(); });
  m_fontFiller->start();
}

void MainWindow::rememberWindowState() {
  ProgramOptions& o = m_program.options;
  o.windowState = isMaximized() ? 2 : 0;
  if (!isMaximized() && !isMinimized()) {
    const QPoint p = pos();
    o.windowTop = p.y();
    o.windowLeft = p.x();
    o.windowWidth = width();
    o.windowHeight = height();
  }
  o.lowerToolBarVisible = lowerToolBarVisible();
  if (m_palette) {
    o.basicToolsTop = m_palette->y();
    o.basicToolsLeft = m_palette->x();
    o.basicToolsVisible = m_palette->isVisible();
  }
  for (const auto& feature : m_features) feature->rememberState(*m_featureHost);
  o.toolTips = m_toolTips;
}

bool MainWindow::runShutdown() {
  // 1. Settings first: they are saved even when a later step cancels.
  rememberWindowState();
  saveAllSettings(m_program);
  // 2. Every question before anything closes, so that a Cancel leaves every
  // window and tool bar as it was: windows that may refuse (the link list
  // window), then each edit window with unsaved changes.
  bool cancel = false;
  Q_EMIT shutdownRequested(&cancel);
  if (cancel) return false;
  QList<QPointer<EditWindow>> windows;
  for (EditWindow* w : editWindows()) windows << w;
  for (const QPointer<EditWindow>& w : windows)
    if (w && !w->queryClose()) return false;
  // 3. Tool windows.
  m_toolWindows.closeAll();
  for (const auto& feature : m_features) feature->shutdown(*m_featureHost);
  // 4. The edit windows, their questions answered.
  for (const QPointer<EditWindow>& w : windows)
    if (w) w->closeWithoutAsking();
  for (QMdiSubWindow* sub : m_mdi->subWindowList())
    if (sub->isVisible() && !sub->close()) return false;
  // 5. The end.
  if (m_fontFiller) m_fontFiller->stop();
  if (m_help) m_help->close();
  QFile::remove(m_program.programDirectory + QStringLiteral("~htmltst.html"));
  return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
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

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    auto* e = static_cast<QWindowStateChangeEvent*>(event);
    const bool wasMin = e->oldState() & Qt::WindowMinimized;
    if (isMinimized() && !wasMin) {
      m_toolWindows.hideAll();
    } else if (!isMinimized() && wasMin) {
      m_toolWindows.restoreAll();
      for (QWidget* w : m_toolWindows.loaded()) ownToMainWindow(w, this);
      if (EditWindow* w = activeEditWindow()) w->editControl()->focusText();
    }
  } else if (event->type() == QEvent::ActivationChange) {
    m_keyboardWatch = isActiveWindow();
    if (isActiveWindow()) {
      setStatusText(QString());
      if (EditWindow* w = activeEditWindow()) w->editControl()->focusText();
    }
  }
  QMainWindow::changeEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  layoutToolBarPanels();
}

bool MainWindow::handleTabKey(QObject* watched, QEvent* event) {
  // A fresh Tab press inserts a tab into the active edit window and is swallowed;
  // a held (repeated) Tab, Alt+Tab and the key's release pass on.
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
  auto* k = static_cast<QKeyEvent*>(event);
  if (k->key() != Qt::Key_Tab || k->isAutoRepeat() || (k->modifiers() & Qt::AltModifier)) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || w->window() != this) return false;
  EditWindow* editor = activeEditWindow();
  if (!editor) return false;
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  EditControl* c = editor->editControl();
  c->setSelTextAll(QStringLiteral("\t"));
  c->focusText();
  return true;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTip && !m_toolTips) return true;
  if (isActiveWindow() && handleTabKey(watched, event)) return true;
  if (event->type() == QEvent::Enter &&
      (watched == m_toolBarGroup || watched == m_status || watched == m_toolBar2Group ||
       m_panels.contains(qobject_cast<QFrame*>(watched)) || m_panels2.contains(qobject_cast<QFrame*>(watched))))
    setStatusText(QString());
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  QStringList paths;
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) paths << url.toLocalFile();
  event->acceptProposedAction();
  // Open after the drop has finished, so boxes do not block the desktop's drag.
  QMetaObject::invokeMethod(this, [this, paths] { openDroppedFiles(paths); }, Qt::QueuedConnection);
}

void MainWindow::openDroppedFiles(const QStringList& paths) {
  for (auto it = paths.crbegin(); it != paths.crend(); ++it) {
    const QString& path = *it;
    const QString ext = splitPath(path).extension.trimmed().toLower();
    EditWindow* opened = nullptr;
    // Something that cannot be read stops the series with the open operation's error.
    if (ext == QLatin1String(".rtf") && QFileInfo(path).isReadable() && QFileInfo(path).isFile())
      opened = importRtfFile(m_program, this, path);
    else if (ext == QLatin1String(".txt") && QFileInfo(path).isReadable() && QFileInfo(path).isFile())
      opened = importTextFile(m_program, this, path);
    else
      opened = openDocument(m_program, this, path, false);
    if (!opened) return;
    addRecentFile(m_program, path);
  }
}

QMenuBar* MainWindow::currentMenuBar() const {
  return m_menuStack && m_menuStack->currentWidget() == m_editMenuBar ? m_editMenuBar : m_mainMenuBar;
}

void MainWindow::openCommandLineFile(const QString& path) { openDocument(m_program, this, path, false); }

void MainWindow::addEditWindow(EditWindow* window) {
  updateWindowTips(window);
  QMdiSubWindow* sub = m_mdi->addSubWindow(window);
  // The frame's own menu (Close is Ctrl+W on some desktops) gives up every
  // key a command of the program uses, so no key is claimed twice.
  for (QAction* action : sub->systemMenu() ? sub->systemMenu()->actions() : QList<QAction*>{}) {
    QList<QKeySequence> keys = action->shortcuts();
    keys.removeIf([this](const QKeySequence& k) { return m_commandKeys.contains(k); });
    action->setShortcuts(keys);
  }
  sub->setAttribute(Qt::WA_DeleteOnClose);
  // The frame and the Window menu show the caption with the modified mark.
  sub->setWindowTitle(window->title());
  sub->setWindowIcon(windowIcon());
  connect(window, &QWidget::windowTitleChanged, sub, &QMdiSubWindow::setWindowTitle);
  // Inside the editing area, a little down and right of the one before.
  const int index = int(m_mdi->subWindowList().size()) - 1;
  sub->setGeometry(newWindowPlace(m_mdi->maximumViewportSize(), arrangementMetrics(m_mdi, window), index));
  sub->show();
  m_mdi->setActiveSubWindow(sub);
  onSubWindowActivated(sub);
  window->editControl()->focusText();
}

EditWindow* MainWindow::activeEditWindow() const {
  QMdiSubWindow* sub = m_mdi->activeSubWindow();
  if (!sub) {
    // Without a focused child (the main window is not the active window, as in
    // tests or while a box is up) the top-most window counts as active.
    const auto list = m_mdi->subWindowList(QMdiArea::StackingOrder);
    for (auto it = list.rbegin(); it != list.rend(); ++it)
      if ((*it)->isVisible()) {
        sub = *it;
        break;
      }
  }
  return sub ? qobject_cast<EditWindow*>(sub->widget()) : nullptr;
}

QList<EditWindow*> MainWindow::editWindows() const {
  QList<EditWindow*> out;
  for (QMdiSubWindow* sub : m_mdi->subWindowList())
    if (auto* w = qobject_cast<EditWindow*>(sub->widget())) out << w;
  return out;
}

void MainWindow::editWindowClosing(EditWindow* window) {
  Q_UNUSED(window);
  // The next window's menu bar (or the main one) follows when the sub-window is gone.
  QMetaObject::invokeMethod(this, [this] { onSubWindowActivated(m_mdi->activeSubWindow()); },
                            Qt::QueuedConnection);
}

void MainWindow::showRightButtonMenu(EditWindow* window) {
  Q_UNUSED(window);
  m_popups->showRightMouseButton(QCursor::pos());
}

void MainWindow::onSubWindowActivated(QMdiSubWindow* sub) {
  if (!m_menuStack) return;
  EditWindow* w = sub ? qobject_cast<EditWindow*>(sub->widget()) : activeEditWindow();
  m_menuStack->setCurrentWidget(w ? m_editMenuBar : m_mainMenuBar);
  m_commands->activateShortcuts(w ? MenuSet::Edit : MenuSet::Main);
  if (w) updateWindowTips(w);
}

void MainWindow::switchColoredTags(EditWindow* window, bool on) {
  if (!window || window->mode() != WindowMode::Edit) return;
  const bool modified = window->modified();
  EditControl* c = window->editControl();
  {
    PaintingOff painting(c);
    if (on) {
      window->setColoredTags(true, QString::fromLatin1(ColoredOffTip));
      // A large page takes seconds: progress, and Cancel or Esc leaves it uncoloured.
      WorkProgress progress(this, QStringLiteral("Coloring the tags"), c->textLength(),
                            &m_program.interruptFlag);
      if (!colorAllText(m_program.tagColorTable, c,
                        [&progress](qint64 done, qint64) { return progress.advance(done); })) {
        window->setColoredTags(false, QString::fromLatin1(ColoredOnTip));
        uncolorAllText(m_program.tagColorTable, c);
      }
    } else {
      window->setColoredTags(false, QString::fromLatin1(ColoredOnTip));
      uncolorAllText(m_program.tagColorTable, c);
    }
  }
  c->action(EditAction::Repaint);
  window->setModified(modified);
  c->focusText();
}

void MainWindow::refreshColors(EditWindow* window) {
  if (!window) return;
  const bool modified = window->modified();
  colorVisibleLines(m_program.tagColorTable, window->editControl());
  window->setModified(modified);
}

void MainWindow::toggleLowerCase() {
  EditWindow* w = activeEditWindow();
  if (w && w->mode() != WindowMode::Edit) return;
  m_program.options.lowerCaseFlag = !m_program.options.lowerCaseFlag;
  for (EditWindow* each : editWindows()) updateWindowTips(each);
  if (w) convertTagCase(m_program.tagStyle(), m_program.tagColorTable, w->editControl(), w->coloredTags());
}

}  // namespace vt

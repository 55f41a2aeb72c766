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
  explicit MainFeatureHost(MDIfrmMainForm& window) : m_window(window) {}
  Program& program() override { return m_window.program(); }
  CommandTable& commands() override { return m_window.commands(); }
  MenuLayout& layout() override { return m_window.layout(); }
  AssistantHost& assistantHost() override { return m_window.assistantHost(); }
  EditorHost& editorHost() override { return m_window; }
  QWidget* mainWindow() override { return &m_window; }
  frmZideEditor* activeEditWindow() const override { return m_window.activeEditWindow(); }
  void registerToolWindow(QWidget* window) override { m_window.toolWindows().add(window); }
  QWidget* toolButton(const QString& id) const override { return m_window.toolButton(id); }
  QWidget* upperToolBar() const override { return m_window.upperToolBar(); }
  void showPopup(const QString& name, const QPoint& at) override { m_window.popups().show(name, at); }
  void setStatusText(const QString& text) override { m_window.setStatusText(text); }
  bool toolTipsOn() const override { return m_window.toolTipsOn(); }

 private:
  MDIfrmMainForm& m_window;
};

MDIfrmMainForm::MDIfrmMainForm(Program& program, QWidget* parent)
    : QMainWindow(parent), m_program(program) {
  setObjectName(QStringLiteral("MDIfrmMainForm"));
  m_assistantHost = std::make_unique<MainAssistantHost>(*this);
  m_featureHost = std::make_unique<MainFeatureHost>(*this);
  m_commands = new CommandTable(program, *this, this);
  declareLayout();
  registerCommands();
  m_features = MakeFeatures();
  for (const auto& feature : m_features) feature->registerCommands(*m_featureHost);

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
  // Status texts quote tags ("<P>", "<DT>"): shown as typed, on one line, and a
  // long one never widens or heightens the window.
  m_status->setTextFormat(Qt::PlainText);
  m_status->setWordWrap(false);
  m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  statusBar()->setSizeGripEnabled(true);
  statusBar()->addWidget(m_status, 1);
  m_status->installEventFilter(this);

  buildMenus();
  connect(m_mdi, &QMdiArea::subWindowActivated, this, &MDIfrmMainForm::onSubWindowActivated);
  connect(&program, &Program::recentFilesChanged, this, &MDIfrmMainForm::updateRecentFileEntries);
}

AssistantHost& MDIfrmMainForm::assistantHost() { return *m_assistantHost; }

MDIfrmMainForm::~MDIfrmMainForm() {
  qApp->removeEventFilter(this);
}

void MDIfrmMainForm::setStatusText(const QString& text) { m_status->setText(text); }
QString MDIfrmMainForm::statusText() const { return m_status->text(); }

void MDIfrmMainForm::setLowerToolBarVisible(bool visible) {
  m_picToolBar2->setVisible(visible);
  m_cmdResize->setToolTip(QString::fromLatin1(visible ? HideLowerTip : ShowLowerTip));
  m_cmdResize->setArrowType(visible ? Qt::UpArrow : Qt::DownArrow);
}

bool MDIfrmMainForm::lowerToolBarVisible() const { return !m_picToolBar2->isHidden(); }

void MDIfrmMainForm::setPaletteVisible(bool visible) {
  if (!m_palette) {
    m_palette = new frmToolBar2(*this, *m_commands);
    m_toolWindows.add(m_palette);
  }
  m_palette->setVisible(visible);
}

frmToolBar2* MDIfrmMainForm::palette() const { return m_palette; }

bool MDIfrmMainForm::paletteVisible() const { return m_palette && m_palette->isVisible(); }

void MDIfrmMainForm::applyToolTips(bool on) {
  m_toolTips = on;
  for (const auto& feature : m_features) feature->applyToolTips(on);
}

void MDIfrmMainForm::start() {
  const ProgramOptions& o = m_program.Options;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setAcceptDrops(true);
  setWindowTitle(QString::fromLatin1(ProductName));
  const QRect placement(int(o.WindowLeft), int(o.WindowTop), int(o.WindowWidth), int(o.WindowHeight));
  resize(std::max(200, placement.width()), std::max(150, placement.height()));
  if (o.WindowState != 2) move(placement.topLeft());
  // The first start (no placement stored yet) opens wide enough for the upper
  // tool bar when the screen allows it; narrower windows reach the rest of the
  // buttons through the bar's overflow button.
  if (!ini::readValue(m_program.SettingsPath, "Display", "WindowWidth", 32)) {
    if (QScreen* s = screen()) {
      const QRect area = s->availableGeometry();
      const int wanted = std::min(area.width(), std::max(width(), m_picToolBar->sizeHint().width()));
      if (wanted > width()) {
        resize(wanted, height());
        if (o.WindowState != 2 && x() + wanted > area.right())
          move(std::max(area.left(), area.right() + 1 - wanted), y());
      }
    }
  }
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
  // The tag tools palette is loaded at start and shown when the settings say so.
  m_palette = new frmToolBar2(*this, *m_commands);
  m_toolWindows.add(m_palette);
  m_palette->setVisible(o.BasicToolsVisible);
  for (const auto& feature : m_features) feature->start(*m_featureHost);
  applyToolTips(o.ToolTips);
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
    o.WindowTop = p.y();
    o.WindowLeft = p.x();
    o.WindowWidth = width();
    o.WindowHeight = height();
  }
  o.LowerToolBarVisible = lowerToolBarVisible();
  if (m_palette) {
    o.BasicToolsTop = m_palette->y();
    o.BasicToolsLeft = m_palette->x();
    o.BasicToolsVisible = m_palette->isVisible();
  }
  for (const auto& feature : m_features) feature->rememberState(*m_featureHost);
  o.ToolTips = m_toolTips;
}

bool MDIfrmMainForm::runShutdown() {
  // 1. Settings first: they are saved even when a later step cancels.
  rememberWindowState();
  SaveAllSettings(m_program);
  // 2. Tool windows.
  m_toolWindows.closeAll();
  for (const auto& feature : m_features) feature->shutdown(*m_featureHost);
  // 3. Windows that may refuse (the link list window).
  bool cancel = false;
  Q_EMIT shutdownRequested(&cancel);
  if (cancel) return false;
  // 4. Each edit window, asking about unsaved changes.
  for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
    if (!sub->close()) return false;
  }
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
      for (QWidget* w : m_toolWindows.loaded()) OwnToMainWindow(w, this);
      if (frmZideEditor* w = activeEditWindow()) w->text1()->SetFocus();
    }
  } else if (event->type() == QEvent::ActivationChange) {
    m_keyboardWatch = isActiveWindow();
    if (isActiveWindow()) {
      setStatusText(QString());
      if (frmZideEditor* w = activeEditWindow()) w->text1()->SetFocus();
    }
  }
  QMainWindow::changeEvent(event);
}

void MDIfrmMainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  layoutToolBarPanels();
}

bool MDIfrmMainForm::handleTabKey(QObject* watched, QEvent* event) {
  // A fresh Tab press inserts a tab into the active edit window and is swallowed;
  // a held (repeated) Tab, Alt+Tab and the key's release pass on.
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
  auto* k = static_cast<QKeyEvent*>(event);
  if (k->key() != Qt::Key_Tab || k->isAutoRepeat() || (k->modifiers() & Qt::AltModifier)) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || w->window() != this) return false;
  frmZideEditor* editor = activeEditWindow();
  if (!editor) return false;
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  EditControl* c = editor->text1();
  c->setSelTextAll(QStringLiteral("\t"));
  c->SetFocus();
  return true;
}

bool MDIfrmMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTip && !m_toolTips) return true;
  if (isActiveWindow() && handleTabKey(watched, event)) return true;
  if (event->type() == QEvent::Enter &&
      (watched == m_picToolBar || watched == m_status || watched == m_picToolBar2 ||
       m_panels.contains(qobject_cast<QFrame*>(watched)) || m_panels2.contains(qobject_cast<QFrame*>(watched))))
    setStatusText(QString());
  return QMainWindow::eventFilter(watched, event);
}

void MDIfrmMainForm::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MDIfrmMainForm::dropEvent(QDropEvent* event) {
  QStringList paths;
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) paths << url.toLocalFile();
  event->acceptProposedAction();
  // Open after the drop has finished, so boxes do not block the desktop's drag.
  QMetaObject::invokeMethod(this, [this, paths] { openDroppedFiles(paths); }, Qt::QueuedConnection);
}

void MDIfrmMainForm::openDroppedFiles(const QStringList& paths) {
  for (auto it = paths.crbegin(); it != paths.crend(); ++it) {
    const QString& path = *it;
    const QString ext = SplitPath(path).extension.trimmed().toLower();
    frmZideEditor* opened = nullptr;
    // Something that cannot be read stops the series with the open operation's error.
    if (ext == QLatin1String(".rtf") && QFileInfo(path).isReadable() && QFileInfo(path).isFile())
      opened = ImportRtfFile(m_program, this, path);
    else if (ext == QLatin1String(".txt") && QFileInfo(path).isReadable() && QFileInfo(path).isFile())
      opened = ImportTextFile(m_program, this, path);
    else
      opened = OpenDocument(m_program, this, path, false);
    if (!opened) return;
    AddRecentFile(m_program, path);
  }
}

QMenuBar* MDIfrmMainForm::currentMenuBar() const {
  return m_menuStack && m_menuStack->currentWidget() == m_editMenuBar ? m_editMenuBar : m_mainMenuBar;
}

void MDIfrmMainForm::openCommandLineFile(const QString& path) { OpenDocument(m_program, this, path, false); }

void MDIfrmMainForm::addEditWindow(frmZideEditor* window) {
  updateWindowTips(window);
  QMdiSubWindow* sub = m_mdi->addSubWindow(window);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWindowTitle(window->caption());
  sub->setWindowIcon(windowIcon());
  connect(window, &frmZideEditor::captionChanged, sub, &QMdiSubWindow::setWindowTitle);
  const QSize area = m_mdi->viewport()->size();
  const int offset = 24 * (int(m_mdi->subWindowList().size() - 1) % 6);
  sub->setGeometry(offset, offset, std::max(320, area.width() - 80), std::max(200, area.height() - 60));
  sub->show();
  m_mdi->setActiveSubWindow(sub);
  onSubWindowActivated(sub);
  window->text1()->SetFocus();
}

frmZideEditor* MDIfrmMainForm::activeEditWindow() const {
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
  return sub ? qobject_cast<frmZideEditor*>(sub->widget()) : nullptr;
}

QList<frmZideEditor*> MDIfrmMainForm::editWindows() const {
  QList<frmZideEditor*> out;
  for (QMdiSubWindow* sub : m_mdi->subWindowList())
    if (auto* w = qobject_cast<frmZideEditor*>(sub->widget())) out << w;
  return out;
}

void MDIfrmMainForm::editWindowClosing(frmZideEditor* window) {
  Q_UNUSED(window);
  // The next window's menu bar (or the main one) follows when the sub-window is gone.
  QMetaObject::invokeMethod(this, [this] { onSubWindowActivated(m_mdi->activeSubWindow()); },
                            Qt::QueuedConnection);
}

void MDIfrmMainForm::showRightButtonMenu(frmZideEditor* window) {
  Q_UNUSED(window);
  m_popups->showRightMouseButton(QCursor::pos());
}

void MDIfrmMainForm::onSubWindowActivated(QMdiSubWindow* sub) {
  if (!m_menuStack) return;
  frmZideEditor* w = sub ? qobject_cast<frmZideEditor*>(sub->widget()) : activeEditWindow();
  m_menuStack->setCurrentWidget(w ? m_editMenuBar : m_mainMenuBar);
  m_commands->activateShortcuts(w ? MenuSet::Edit : MenuSet::Main);
  if (w) updateWindowTips(w);
}

void MDIfrmMainForm::switchColoredTags(frmZideEditor* window, bool on) {
  if (!window || window->mode() != WindowMode::Edit) return;
  const bool modified = window->modified();
  EditControl* c = window->text1();
  {
    PaintingOff painting(c);
    if (on) {
      window->setColoredTags(true, QString::fromLatin1(ColoredOffTip));
      ColorAllText(m_program.TagColorTable, c);
    } else {
      window->setColoredTags(false, QString::fromLatin1(ColoredOnTip));
      UncolorAllText(m_program.TagColorTable, c);
    }
  }
  c->Action(EditAction::Repaint);
  window->setModified(modified);
  c->SetFocus();
}

void MDIfrmMainForm::refreshColors(frmZideEditor* window) {
  if (!window) return;
  const bool modified = window->modified();
  ColorVisibleLines(m_program.TagColorTable, window->text1());
  window->setModified(modified);
}

void MDIfrmMainForm::toggleLowerCase() {
  frmZideEditor* w = activeEditWindow();
  if (w && w->mode() != WindowMode::Edit) return;
  m_program.Options.LowerCaseFlag = !m_program.Options.LowerCaseFlag;
  for (frmZideEditor* each : editWindows()) updateWindowTips(each);
  if (w) ConvertTagCase(m_program.tagStyle(), m_program.TagColorTable, w->text1(), w->coloredTags());
}

}  // namespace vt

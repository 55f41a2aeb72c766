#pragma once
// The main window: the frame that holds the edit windows, its menus, tool bars,
// status panel and tool windows, and the program's orderly shutdown.

#include <QMainWindow>
#include <QKeySequence>
#include <QPointer>
#include <QSet>
#include <QVector>

#include <memory>
#include <vector>

#include "app/tool_bars.h"
#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "app/tool_windows.h"
#include "editor/assistant_host.h"
#include "editor/editor_host.h"

class QFrame;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QStackedWidget;
class QToolButton;
class QTimer;

namespace vt {

class Program;
class PopupMenus;
class TagPalette;
class HelpWindow;
class MainAssistantHost;
class MainFeatureHost;

class MainWindow : public QMainWindow, public EditorHost {
  Q_OBJECT
 public:
  explicit MainWindow(Program& program, QWidget* parent = nullptr);
  ~MainWindow() override;

  Program& program() const { return m_program; }
  QMdiArea* mdiArea() const { return m_mdi; }
  ToolWindowRegister& toolWindows() { return m_toolWindows; }
  CommandTable& commands() { return *m_commands; }
  MenuLayout& layout() { return m_layout; }
  PopupMenus& popups() { return *m_popups; }
  // What the assistants use to reach the active edit window.
  AssistantHost& assistantHost();
  TagPalette* palette() const;

  // The status panel p3dStatus.
  QString statusText() const;

  // The upper and lower tool bars and the tag tools palette.
  void setUpperToolBarVisible(bool visible);
  bool upperToolBarVisible() const;
  void setLowerToolBarVisible(bool visible);
  bool lowerToolBarVisible() const;
  QToolButton* resizeButton() const { return m_resizeButton; }
  QFrame* upperToolBar() const { return m_toolBarGroup; }
  QFrame* lowerToolBar() const { return m_toolBar2Group; }
  // A button of the tool bars by its control name (cmdBold, cmdTB2(0)...).
  CommandButton* toolButton(const QString& name) const;
  void setPaletteVisible(bool visible);
  bool paletteVisible() const;

  // Tool tips on or off for the whole program.
  void applyToolTips(bool on);
  bool toolTipsOn() const { return m_toolTips; }

  // Runs the start steps of the window and shows it.
  void start();
  // Fills the printer font list after the window is up.
  void startPrinterFontFiller();
  // Copies the window's own state (placement, tool bars, palette) into the options.
  void rememberWindowState();
  // True once the orderly shutdown has finished and the window may go.
  bool shutdownDone() const { return m_shutdownDone; }

  // The two menu bars: shown while no edit window is active, and while one is.
  QMenuBar* mainMenuBar() const { return m_mainMenuBar; }
  QMenuBar* editMenuBar() const { return m_editMenuBar; }
  QMenuBar* currentMenuBar() const;

  // Opens a file named on the command line (not entered into the recent files).
  void openCommandLineFile(const QString& path);
  // Files dropped from the desktop, handled from the last to the first.
  void openDroppedFiles(const QStringList& paths);

  // Coloured tags and letter case of the active window.
  void toggleLowerCase();
  void switchColoredTags(EditWindow* window, bool on);
  void refreshColors(EditWindow* window);

  // EditorHost
  QWidget* hostWidget() override { return this; }
  void addEditWindow(EditWindow* window) override;
  EditWindow* activeEditWindow() const override;
  QList<EditWindow*> editWindows() const override;
  void setStatusText(const QString& text) override;
  void editWindowClosing(EditWindow* window) override;
  void showRightButtonMenu(EditWindow* window) override;
  void fillButtonBar(EditWindow* window) override;
  QString hostCaption() const override { return windowTitle(); }

 Q_SIGNALS:
  // Asked during shutdown after the settings are saved and the tool windows
  // closed: a receiver sets cancel when the shutdown must stop.
  void shutdownRequested(bool* cancel);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void declareLayout();
  void buildMenus();
  void buildToolBars();
  void registerCommands();
  void registerToolBarCommands();
  void registerPaletteCommands();
  void registerEditBarCommands();
  void fillMenu(QMenu* menu, const QString& path, MenuSet set);
  void buildWindowList(QMenu* window);
  void buildRecentFileEntries(QMenu* menu, MenuSet set);
  void updateRecentFileEntries();
  void onSubWindowActivated(QMdiSubWindow* sub);
  void updateWindowTips(EditWindow* window);
  void layoutToolBarPanels();
  bool handleTabKey(QObject* watched, QEvent* event);
  // Shutdown steps; false when a step cancelled.
  bool runShutdown();

  Program& m_program;
  QMdiArea* m_mdi = nullptr;
  QFrame* m_toolBarGroup = nullptr;
  QFrame* m_toolBar2Group = nullptr;
  QVector<QFrame*> m_panels;     // p3d(0..8)
  QVector<QFrame*> m_panels2;    // p3dTB2(0..1)
  QLabel* m_status = nullptr;
  QToolButton* m_resizeButton = nullptr;
  CommandTable* m_commands = nullptr;
  MenuLayout m_layout;
  std::unique_ptr<MainFeatureHost> m_featureHost;
  std::vector<std::unique_ptr<Feature>> m_features;
  PopupMenus* m_popups = nullptr;
  std::unique_ptr<MainAssistantHost> m_assistantHost;
  QPointer<TagPalette> m_palette;
  QPointer<HelpWindow> m_help;
  QSet<QKeySequence> m_commandKeys;  // every key a command uses
  QStackedWidget* m_menuStack = nullptr;
  QMenuBar* m_mainMenuBar = nullptr;
  QMenuBar* m_editMenuBar = nullptr;
  struct RecentEntries {
    QAction* separator = nullptr;
    QAction* entries[4] = {};
  };
  QVector<RecentEntries> m_recent;
  ToolWindowRegister m_toolWindows;
  QTimer* m_fontFiller = nullptr;
  bool m_toolTips = true;
  bool m_shutdownDone = false;
  bool m_keyboardWatch = false;
};

}  // namespace vt

#pragma once
// The main window: the frame that holds the edit windows, its menus, tool bars,
// status panel and tool windows, and the program's orderly shutdown.

#include <QMainWindow>
#include <QPointer>

#include "app/tool_windows.h"

class QFrame;
class QLabel;
class QMdiArea;
class QToolButton;
class QTimer;

namespace vt {

class Program;

class MDIfrmMainForm : public QMainWindow {
  Q_OBJECT
 public:
  explicit MDIfrmMainForm(Program& program, QWidget* parent = nullptr);
  ~MDIfrmMainForm() override;

  Program& program() const { return m_program; }
  QMdiArea* mdiArea() const { return m_mdi; }
  ToolWindowRegister& toolWindows() { return m_toolWindows; }

  // The status panel.
  void setStatusText(const QString& text);
  QString statusText() const;

  // The lower tool bar and its toggle button.
  void setLowerToolBarVisible(bool visible);
  bool lowerToolBarVisible() const;
  QToolButton* resizeButton() const { return m_cmdResize; }

  // Tool tips on or off for the whole program.
  void applyToolTips(bool on);

  // Runs the start steps of the window and shows it.
  void start();
  // Starts filling the printer font list after the window is up.
  void startPrinterFontFiller();

  // Copies the window's own state (placement, tool bars) into the options.
  void rememberWindowState();

  // True once the orderly shutdown has finished and the window may go.
  bool shutdownDone() const { return m_shutdownDone; }

 Q_SIGNALS:
  // A file named on the command line, to open as File Open does.
  void openCommandLineFile(const QString& path);
  // Asked during shutdown after the settings are saved and the tool windows
  // closed: a receiver sets cancel when the shutdown must stop.
  void shutdownRequested(bool* cancel);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenus();
  void buildToolBars();
  // Shutdown steps; false when a step cancelled.
  bool runShutdown();

  Program& m_program;
  QMdiArea* m_mdi = nullptr;
  QFrame* m_picToolBar = nullptr;
  QFrame* m_picToolBar2 = nullptr;
  QLabel* m_status = nullptr;
  QToolButton* m_cmdResize = nullptr;
  ToolWindowRegister m_toolWindows;
  QTimer* m_fontFiller = nullptr;
  bool m_toolTips = true;
  bool m_shutdownDone = false;
};

}  // namespace vt

// The real program on a private X display under openbox: what the window
// manager sees of the main window and the tool windows it owns.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

#include "support/test_home.h"
#include "support/wait.h"
#include "support/window_manager_display.h"

namespace vt {
namespace {

using test::WindowManagerDisplay;

// The program's windows as the window manager lists them: its main window and
// the windows that belong to it (tool bars, palettes).
struct ProgramWindows {
  quint32 main = 0;
  QList<quint32> owned;
};

ProgramWindows windowsOf(const WindowManagerDisplay& d, qint64 pid) {
  ProgramWindows out;
  for (quint32 w : d.clients()) {
    if (d.processOf(w) != quint32(pid)) continue;
    if (d.windowType(w) == "_NET_WM_WINDOW_TYPE_NORMAL" && d.transientFor(w) == 0)
      out.main = w;
    else
      out.owned << w;
  }
  return out;
}

// What is wrong with the owned windows: not transient for the main window, or
// stacked under it. Empty when all is well.
QString faults(const WindowManagerDisplay& d, const ProgramWindows& w) {
  QString out;
  const QList<quint32> stack = d.stacking();
  for (quint32 tool : w.owned) {
    const QString name = QStringLiteral("\"%1\" (0x%2)").arg(d.title(tool)).arg(tool, 0, 16);
    if (d.transientFor(tool) != w.main)
      out += QStringLiteral("%1 is transient for 0x%2, not the main window 0x%3\n")
                 .arg(name)
                 .arg(d.transientFor(tool), 0, 16)
                 .arg(w.main, 0, 16);
    if (stack.indexOf(tool) < stack.indexOf(w.main))
      out += QStringLiteral("%1 is stacked under the main window\n").arg(name);
  }
  return out;
}

class RunningProgram {
 public:
  RunningProgram(const WindowManagerDisplay& display, const QString& home, const QStringList& args) {
    QProcessEnvironment env = display.environment();
    env.insert(QStringLiteral("VELTRANE_HOME"), home);
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.start(QStringLiteral(VELTRANE_BINARY), args);
    m_process.waitForStarted(10000);
  }
  ~RunningProgram() {
    m_process.terminate();
    if (!m_process.waitForFinished(10000)) {
      m_process.kill();
      m_process.waitForFinished(10000);
    }
  }
  qint64 pid() const { return m_process.processId(); }
  bool running() const { return m_process.state() == QProcess::Running; }

 private:
  QProcess m_process;
};

// The first quick view makes Qt create the main window's X window anew (the
// web view draws through OpenGL). The floating tool bars and the palette must
// follow it: transient for the new window, and above it when it is raised.
TEST(WindowManager, ToolWindowsStayAboveTheMainWindowAfterTheFirstQuickView) {
  WindowManagerDisplay display;
  if (!display.ok()) {
    if (test::maySkipWithoutDisplay()) GTEST_SKIP() << display.error().toStdString();
    FAIL() << display.error().toStdString();
  }
  test::TestHome home;
  home.writeFile(QStringLiteral("Orbent.ini"),
                 "[Display]\r\nBasicToolsVisible=True\r\nTableAssistantVisible=True\r\nFormToolsVisible=True\r\n");
  const QString page = home.writeFile(QStringLiteral("page.html"), "<HTML><BODY><H1>Quick</H1></BODY></HTML>\r\n");

  RunningProgram program(display, QDir::toNativeSeparators(home.dir()), {page});
  ASSERT_TRUE(program.running());
  ProgramWindows before;
  ASSERT_TRUE(test::waitUntil(
      [&] {
        before = windowsOf(display, program.pid());
        return before.main != 0 && before.owned.size() >= 3;
      },
      60000))
      << "the main window and its three tool windows did not appear";
  EXPECT_EQ(faults(display, before), QString());

  // The quick view through its button's key, in the active main window.
  ASSERT_TRUE(display.xdotool({"windowactivate", "--sync", QString::number(before.main)}));
  ASSERT_TRUE(display.xdotool({"key", "alt+q"}));
  ProgramWindows after;
  ASSERT_TRUE(test::waitUntil(
      [&] {
        after = windowsOf(display, program.pid());
        return after.main != 0 && after.main != before.main;
      },
      60000))
      << "the main window was not made anew; the test no longer shows what it is for";
  ASSERT_EQ(after.owned.size(), before.owned.size());
  test::waitUntil([&] { return faults(display, after).isEmpty(); }, 10000);
  EXPECT_EQ(faults(display, after), QString());

  // The user brings the main window to the front: its tool windows stay above it.
  ASSERT_TRUE(display.xdotool({"windowactivate", "--sync", QString::number(after.main)}));
  test::waitUntil([&] { return faults(display, after).isEmpty(); }, 5000);
  EXPECT_EQ(faults(display, after), QString());
}

}  // namespace
}  // namespace vt

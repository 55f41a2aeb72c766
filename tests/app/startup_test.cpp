/*
 * Checks how the program starts and stops. Options and the command line are tested by running the
 * built binary with no display and an empty home, then checking its exit code, its output and that
 * the home stays empty. SingleInstance and checkSingleInstance are tested in this process, using
 * lock files in a temporary home. MainWindowTest loads the program state before building and
 * starting the window, then reads the settings file back after Ctrl+Q or close. The last test runs
 * the real program on an X display and reads the window titles with xwininfo.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTest>
#include <QToolButton>

#include "app/main_window.h"
#include "app/single_instance.h"
#include "app/startup.h"
#include "settings/ini_store.h"
#include "settings/program_options.h"
#include "support/test_home.h"
#include "support/wait.h"

using namespace vt;

namespace {

// Removes every variable a GUI platform could use, so a run that tried to open a window would fail
// instead of quietly using the tester's screen; the program's home points at the temporary
// directory.
QProcessEnvironment bareEnvironment(const QString& home) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  env.remove("QT_QPA_PLATFORM");
  env.insert("VELTRANE_HOME", home);
  return env;
}

TEST(CommandLine, VersionAndHelpNeedNoDisplayAndTouchNoSettings) {
  test::TestHome home;
  QProcess p;
  p.setProcessEnvironment(bareEnvironment(home.dir()));
  p.start(VELTRANE_BINARY, {"--version"});
  ASSERT_TRUE(p.waitForFinished(20000));
  EXPECT_EQ(p.exitCode(), 0);
  EXPECT_EQ(p.readAllStandardOutput(), "Veltrane Pro 2000 Version 1.2.7\n");

  p.start(VELTRANE_BINARY, {"--help"});
  ASSERT_TRUE(p.waitForFinished(20000));
  EXPECT_EQ(p.exitCode(), 0);
  EXPECT_TRUE(p.readAllStandardOutput().startsWith("Usage: veltrane"));
  // An empty home shows that neither option wrote a settings file or took the lock file.
  EXPECT_TRUE(QDir(home.dir()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST(StartupTest, UnknownOptionExitsWithTwoBeforeAnyWindow) {
  test::TestHome home;
  QProcess p;
  p.setProcessEnvironment(bareEnvironment(home.dir()));
  p.start(VELTRANE_BINARY, {"--bogus", "page.html"});
  ASSERT_TRUE(p.waitForFinished(20000));
  EXPECT_EQ(p.exitCode(), 2);
  EXPECT_TRUE(p.readAllStandardError().contains("unknown option --bogus"));
  EXPECT_TRUE(QDir(home.dir()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST(SingleInstanceTest, SecondCopyWithoutFileIsWarnedAndStops) {
  test::TestHome home;
  SingleInstance first(home.dir());
  ASSERT_TRUE(first.acquired());
  SingleInstance second(home.dir());
  EXPECT_FALSE(second.acquired());

  test::ScriptedPrompter prompter;
  // With no file to open, the second copy gets exactly one warning and is told to stop.
  EXPECT_FALSE(checkSingleInstance(prompter, second, {}));
  ASSERT_EQ(prompter.count(), 1);
  EXPECT_EQ(prompter.last().title, "Veltrane Pro 2000");
  EXPECT_EQ(prompter.last().icon, MsgIcon::Exclamation);
  EXPECT_EQ(prompter.last().buttons, MsgButtons::OK);
  EXPECT_EQ(prompter.last().text,
            "Veltrane Pro is already running. Only one copy may be open at the same time.\r\n\r\n"
            "To open a file in another window, start Veltrane Pro with the file's name.\r\n\r\n"
            "Note: If this message appears to be inaccurate, look for another copy in your desktop's "
            "system monitor (or run \"pgrep -a veltrane\" in a terminal).\r\n"
            "End that process, then launch Veltrane Pro again.");
  // With a file to open the second copy runs as a program of its own.
  EXPECT_TRUE(checkSingleInstance(prompter, second, {"/tmp/page.htm"}));
  // The count staying at 1 shows that no second prompt was shown for the copy that has a file to
  // open.
  EXPECT_EQ(prompter.count(), 1);
}

TEST(CommandLineFiles, EachArgumentIsAFileAndDoubleDashEndsTheOptions) {
  const struct {
    QStringList args;
    QStringList files;
  } cases[] = {
      {{}, {}},
      {{"a.html"}, {"a.html"}},
      {{"my page.html", "b.htm"}, {"my page.html", "b.htm"}},
      {{"--", "-x.html", "--", "c.html"}, {"-x.html", "--", "c.html"}},
      {{"", "d.html"}, {"d.html"}},
  };
  // A lone "--" ends the options, so a later "--" or "-x.html" counts as a file, and empty
  // arguments are dropped. A failing case prints its arguments joined by '|'.
  for (const auto& c : cases) EXPECT_EQ(commandLineFiles(c.args), c.files) << c.args.join('|').toStdString();
}

TEST(SingleInstanceTest, LockOfAKilledCopyDoesNotStopTheNextStart) {
  test::TestHome home;
  // A process that is gone for sure: start one and wait for its end.
  QProcess gone;
  gone.start("true");
  ASSERT_TRUE(gone.waitForFinished());
  // Falls back to pid 999999 when processId() reports 0 for the finished process.
  const qint64 deadPid = gone.processId() ? gone.processId() : 999999;
  home.writeFile("veltrane.lock", QByteArray::number(deadPid) + "\nveltrane-tests\n" +
                                      QSysInfo::machineHostName().toUtf8() + "\n");
  // The lock names a process that no longer runs, so the next start takes it over.
  EXPECT_TRUE(SingleInstance(home.dir()).acquired());

  // An empty lock file, with no pid in it, must not block the start either.
  home.writeFile("veltrane.lock", "");
  EXPECT_TRUE(SingleInstance(home.dir()).acquired());
}

class MainWindowTest : public ::testing::Test {
 protected:
  test::TestProgram t;
  std::unique_ptr<MainWindow> window;
  // The state is loaded before the window is built, and the window is made active so that later
  // key clicks reach it.
  void start() {
    loadProgramState(t.program());
    window = std::make_unique<MainWindow>(t.program());
    window->start();
    QApplication::setActiveWindow(window.get());
  }
  QString stored(const char* section, const char* key) {
    // The "<missing>" marker makes an absent key fail the comparison with a readable value, not an
    // empty one.
    return ini::readValue(t->settingsPath, section, key, 4095).value_or("<missing>");
  }
};

TEST_F(MainWindowTest, StartsFromDefaultsAndCtrlQWritesTheSettings) {
  // A temporary test copy left in the home, which the shutdown must delete (checked below).
  t.home().writeFile("~htmltst.html", "<p>test copy</p>");
  start();
  EXPECT_EQ(window->windowTitle(), "Veltrane Pro");
  EXPECT_EQ(t->windowTable.size(), 1);
  EXPECT_TRUE(t->windowTable.slot(1).free);
  // The dialog folder is WebRoot in the user's home when that folder exists, otherwise the
  // documents folder; both end with a slash.
  EXPECT_EQ(t->dialogDirectory, QFileInfo(QDir::homePath() + "/WebRoot").isDir()
                                    ? QDir::homePath() + "/WebRoot/"
                                    : documentsDirectory() + "/");
  EXPECT_FALSE(window->lowerToolBarVisible());
  EXPECT_EQ(window->resizeButton()->toolTip(), "Display lower tool bar");
  EXPECT_EQ(QDir::currentPath() + "/", t->programDirectory);

  QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(window->shutdownDone());
  EXPECT_EQ(stored("Display", "ToolTips"), "True");
  EXPECT_EQ(stored("Auto File Save", "AutoBackup"), "True");
  EXPECT_EQ(stored("Tester", "DDEUseURL"), "True");
  EXPECT_EQ(stored("Close Mode", "ClosedByUser"), "True");
  EXPECT_EQ(stored("Publish Options", "WebRoot"), QDir::homePath() + "/WebRoot/");
  EXPECT_EQ(stored("Display", "LowerToolBarVisible"), "False");
  EXPECT_FALSE(QFile::exists(t.home().path("~htmltst.html")));
  EXPECT_TRUE(t.prompter().shown().isEmpty());
}

// The stored placement uses 15 units per pixel: 12000x9000 becomes 800x600 and 1500,750 becomes
// 100,50.
TEST_F(MainWindowTest, PlacementAndLowerToolBarComeFromTheSettings) {
  t.home().writeFile("Orbent.ini",
                     "[Display]\r\nWindowLeft=1500\r\nWindowTop=750\r\nWindowWidth=12000\r\n"
                     "WindowHeight=9000\r\nLowerToolBarVisible=True\r\nDisplay=x\r\n");
  start();
  EXPECT_EQ(window->size(), QSize(800, 600));
  EXPECT_EQ(window->pos(), QPoint(100, 50));
  EXPECT_TRUE(window->lowerToolBarVisible());
  EXPECT_EQ(window->resizeButton()->toolTip(), "Hide lower tool bar");
  window->resizeButton()->click();
  EXPECT_FALSE(window->lowerToolBarVisible());
  EXPECT_EQ(window->resizeButton()->toolTip(), "Display lower tool bar");
  window->close();
  EXPECT_EQ(stored("Display", "LowerToolBarVisible"), "False");
  // Closing writes back the width as it was stored (12000), not the pixel size.
  EXPECT_EQ(stored("Display", "WindowWidth"), "12000");
}

TEST_F(MainWindowTest, UnwritableProgramDirectoryStillStartsAndReportsTheSaveOnce) {
  // A directory now sits at the settings file's own path, so saving fails while the start itself
  // works.
  QDir().mkpath(t->settingsPath);  // nothing can be written where the settings go
  start();
  EXPECT_TRUE(window->isVisible());
  window->close();
  EXPECT_TRUE(window->shutdownDone());
  ASSERT_EQ(t.prompter().count(), 1);
  EXPECT_EQ(t.prompter().last().text, "Error: Unable to save the settings in " + t->settingsPath);
}

}  // namespace

namespace {

// The names of every X window on the display, as xwininfo lists them.
QString xWindowNames() {
  QProcess x;
  x.start("xwininfo", {"-root", "-tree"});
  if (!x.waitForFinished(10000)) return {};
  return QString::fromUtf8(x.readAllStandardOutput());
}

}  // namespace

// On X11 Qt appends an application display name to the title of every window
// (" — Veltrane Pro"), which cut dialog titles short. The real program on a real
// X server shows a tool window's title as it is.
TEST(WindowTitles, TopLevelWindowsKeepTheirOwnTitleOnX11) {
  // On CI a missing display or a missing xwininfo fails the test, where a local run would skip it.
  const bool ci = qEnvironmentVariable("CI") == QLatin1String("true");
  if (qEnvironmentVariableIsEmpty("DISPLAY") || xWindowNames().isEmpty()) {
    if (ci) FAIL() << "no X display or no xwininfo";
    GTEST_SKIP() << "no X display";
  }
  test::TestHome home;
  home.writeFile("Orbent.ini", "[Display]\r\nBasicToolsVisible=True\r\n");
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.insert("VELTRANE_HOME", home.dir());
  QProcess program;
  program.setProcessEnvironment(env);
  program.start(VELTRANE_BINARY, {});
  ASSERT_TRUE(program.waitForStarted(20000));
  QString names;
  const bool shown = test::waitUntil(
      [&] {
        names = xWindowNames();
        // Titles appear in double quotes in xwininfo's tree, so a leading quote means the title
        // starts with that text.
        return names.contains("\"Basic Tags") && names.contains("\"Veltrane Pro");
      },
      30000);
  program.kill();
  program.waitForFinished(10000);
  ASSERT_TRUE(shown) << names.toStdString();
  EXPECT_TRUE(names.contains("\"Basic Tags\"")) << names.toStdString();
  // No title may end in the display name that Qt would append.
  EXPECT_FALSE(names.contains(" Veltrane Pro\"")) << names.toStdString();
}

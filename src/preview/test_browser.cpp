#include "preview/test_browser.h"

#include <QFileInfo>
#include <QProcess>

#include "settings/ini_store.h"
#include "settings/program.h"

namespace vt {

QString TestButtonTip(const TestBrowser& browser) {
  return QStringLiteral("Preview using ") + browser.name + QStringLiteral("; Right button: Select alternate browser");
}

QString TestButtonStatus(const TestBrowser& browser) {
  return QStringLiteral("Display the file using ") + browser.name;
}

QString BrowserProgramName(const QString& path) { return QFileInfo(path.trimmed()).completeBaseName().toUpper(); }

namespace {
void Store(Program& program) {
  program.Options.TestProgram = TestProgramText(program.SelectedBrowser);
  WriteSetting(program.SettingsPath, QStringLiteral("Tester"), QStringLiteral("TestProgram"),
               program.Options.TestProgram);
}
}  // namespace

void SelectTestBrowserPath(Program& program, const QString& name, const QString& path) {
  TestBrowser& t = program.SelectedBrowser;
  t.name = name;
  t.path = path;
  t.internal = false;
  t.programName = BrowserProgramName(path);
  Store(program);
}

void SelectTestBrowser(Program& program, int index) {
  if (index >= 0 && index < program.Browsers.size()) {
    const BrowserEntry& b = program.Browsers[index];
    SelectTestBrowserPath(program, b.name, b.path);
    return;
  }
  TestBrowser& t = program.SelectedBrowser;
  t.name = QStringLiteral("Internal Viewer");
  t.internal = true;
  // The earlier path stays: the test goes on using it while the internal
  // viewer is shown through the quick view.
  Store(program);
}

bool StartBrowser(const QString& program, const QString& file) {
  if (program.trimmed().isEmpty()) return false;
  return QProcess::startDetached(program.trimmed(), {file});
}

}  // namespace vt

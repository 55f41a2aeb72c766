/*
 * Builds the test button's texts and keeps the selected test browser. Every selection is written
 * at once to the Tester section of the settings file. startBrowser launches a browser detached
 * from this program.
 */
#include "preview/test_browser.h"

#include <QFileInfo>
#include <QProcess>

#include "settings/ini_store.h"
#include "settings/program.h"

namespace vt {

QString testButtonTip(const TestBrowser& browser) {
  return QStringLiteral("Preview using ") + browser.name + QStringLiteral("; Right button: Select alternate browser");
}

QString testButtonStatus(const TestBrowser& browser) {
  return QStringLiteral("Display the file using ") + browser.name;
}

QString browserProgramName(const QString& path) { return QFileInfo(path.trimmed()).completeBaseName().toUpper(); }

namespace {
void store(Program& program) {
  // The option and the settings file get the same text, so they agree after each selection.
  program.options.testProgram = testProgramText(program.selectedBrowser);
  writeSetting(program.settingsPath, QStringLiteral("Tester"), QStringLiteral("TestProgram"),
               program.options.testProgram);
}
}  // namespace

void selectTestBrowserPath(Program& program, const QString& name, const QString& path) {
  TestBrowser& t = program.selectedBrowser;
  t.name = name;
  t.path = path;
  t.internal = false;
  t.programName = browserProgramName(path);
  store(program);
}

void selectTestBrowser(Program& program, int index) {
  // Any index outside the list, a negative one included, selects the internal viewer.
  if (index >= 0 && index < program.browsers.size()) {
    const BrowserEntry& b = program.browsers[index];
    selectTestBrowserPath(program, b.name, b.path);
    return;
  }
  TestBrowser& t = program.selectedBrowser;
  t.name = QStringLiteral("Internal Viewer");
  t.internal = true;
  // The earlier path stays: the test goes on using it while the internal
  // viewer is shown through the quick view.
  store(program);
}

bool startBrowser(const QString& program, const QString& file) {
  // A blank program path returns false and starts nothing.
  if (program.trimmed().isEmpty()) return false;
  return QProcess::startDetached(program.trimmed(), {file});
}

}  // namespace vt

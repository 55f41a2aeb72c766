#pragma once
// The selected test browser and how a browser is started.

#include <QString>

namespace vt {

class Program;
struct TestBrowser;

// "Preview using NAME; Right button: Select alternate browser"
QString testButtonTip(const TestBrowser& browser);
// "Display the file using NAME"
QString testButtonStatus(const TestBrowser& browser);

// Entry index (0-based) of the browsers list becomes the selected test browser;
// an index beyond the list selects the internal viewer. The choice is written
// to the settings at once (testProgram).
void selectTestBrowser(Program& program, int index);
// The browser of a list row becomes the selected test browser (written at once).
void selectTestBrowserPath(Program& program, const QString& name, const QString& path);

// The upper-cased file name of a program path, without directory and extension.
QString browserProgramName(const QString& path);

// Starts the browser as a program with the file as its one argument: no shell
// sees the path, so blanks, quotes and other characters in either are safe.
// False when it could not be started.
bool startBrowser(const QString& program, const QString& file);

}  // namespace vt

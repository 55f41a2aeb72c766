#pragma once

#include <QString>
#include <QStringList>

namespace vt {

class Program;
class Prompter;
class SingleInstance;

// The program: command-line options, start-up, the event loop, the exit code.
int runProgram(int argc, char** argv);

// The files named on the command line (Qt's own options already taken out),
// each opened in a window of its own; "--" ends the options.
QStringList commandLineFiles(const QStringList& arguments);

// A second copy with nothing to open shows the warning and must end: false.
bool checkSingleInstance(Prompter& prompter, const SingleInstance& instance,
                         const QStringList& files);

// The start steps before the main window: settings, dialog directory, window
// table, tag colours.
void loadProgramState(Program& program);

}  // namespace vt

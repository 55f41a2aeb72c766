#pragma once

#include <QString>

namespace vt {

class Program;
class Prompter;
class SingleInstance;

// The program: command-line options, start-up, the event loop, the exit code.
int runProgram(int argc, char** argv);

// A second copy with nothing to open shows the warning and must end: false.
bool checkSingleInstance(Prompter& prompter, const SingleInstance& instance,
                         const QString& commandLine);

// The start steps before the main window: settings, dialog directory, window
// table, tag colours.
void loadProgramState(Program& program);

}  // namespace vt

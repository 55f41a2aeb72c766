#pragma once

namespace vt {

// The program: command-line options, start-up, the event loop, the exit code.
int RunProgram(int argc, char** argv);

}  // namespace vt

#pragma once
// A way the program runs without its main window, chosen by the command line
// (veltrane --filter ...), and the steps a start with the main window takes
// before the application object exists. A subsystem defines
// `CommandLineMode make<Name>CommandLineMode()` in its *_feature.cpp and adds
// one line to the list in src/app/command_line_modes.cpp; the start-up code
// loops over the list and names no subsystem.

#include <QString>

#include <functional>
#include <optional>

namespace vt {

struct CommandLineMode {
  // Runs the mode when the arguments ask for it and gives its exit code;
  // nullopt when they do not.
  std::function<std::optional<int>(int argc, char** argv)> run = {};
  // The mode's lines of the --help text.
  std::function<QString()> usage = {};
  // Prepares the process for a start with the main window, before the
  // application object is made.
  std::function<void()> beforeApplication = {};
};

}  // namespace vt

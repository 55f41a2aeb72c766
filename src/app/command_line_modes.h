#pragma once
// The command-line modes the program is built with (command_line_modes.cpp).

#include <vector>

#include "app/command_line_mode.h"

namespace vt {

std::vector<CommandLineMode> commandLineModes();

}  // namespace vt

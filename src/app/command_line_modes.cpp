// The subsystems with a command-line mode or a step before the application
// object, one line each. A subsystem defines
// `CommandLineMode make<Name>CommandLineMode()` in its folder; the line below is
// the only change it makes in src/app. Modes are tried, and their --help lines
// printed, in this order.
#include "app/command_line_modes.h"

#define VT_COMMAND_LINE_MODES(X) \
  X(Filters)                     \
  X(Spell)                       \
  X(Publish)                     \
  X(Preview)

namespace vt {

#define VT_DECLARE_MODE(Name) CommandLineMode make##Name##CommandLineMode();
VT_COMMAND_LINE_MODES(VT_DECLARE_MODE)
#undef VT_DECLARE_MODE

std::vector<CommandLineMode> commandLineModes() {
  std::vector<CommandLineMode> modes;
#define VT_MAKE_MODE(Name) modes.push_back(make##Name##CommandLineMode());
  VT_COMMAND_LINE_MODES(VT_MAKE_MODE)
#undef VT_MAKE_MODE
  return modes;
}

}  // namespace vt

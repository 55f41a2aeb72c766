#pragma once
// The command-line spelling list, for scripts: no window, no settings file.
//
//   veltrane --spell-list FILE   the misspelt words of FILE outside its markup,
//                                one a line, in the order they occur
//
// The dictionary is the one for the user's language, else en_US. Exit codes: 0
// done, 1 the file could not be read or no dictionary is installed, 2 a wrong
// command line.

#include <QIODevice>
#include <QStringList>

#include <optional>

namespace vt {

// Runs the command; nullopt when the arguments are not for it.
std::optional<int> runSpellCommandLine(const QStringList& args, QIODevice& out, QIODevice& err);
std::optional<int> runSpellCommandLine(int argc, char** argv);

// The line that describes the command in the --help text.
QString spellCommandLineUsage();

}  // namespace vt

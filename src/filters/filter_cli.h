#pragma once
// The command-line filter mode, for scripts: no window, no settings file.
//
//   veltrane --filter NAME [FILE]   FILE (or standard input) through the filter
//                                   NAME, the result on standard output in the
//                                   encoding the input was read with
//   veltrane --extract-links FILE   the links of FILE, one a line; the total on
//                                   standard error
//
// Exit codes: 0 done, 1 the input could not be read or the filter failed, 2 a
// wrong command line or an unknown filter name.

#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

namespace vt {

// Runs one of the two commands; nullopt when the arguments are neither.
std::optional<int> runFilterCommandLine(int argc, char** argv);
// The same with the arguments (without the program name) and the three streams given.
std::optional<int> runFilterCommandLine(const QStringList& args, QIODevice& in, QIODevice& out,
                                        QIODevice& err);

// The lines that describe the two commands in the --help text.
QString filterCommandLineUsage();

}  // namespace vt

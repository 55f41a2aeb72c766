#pragma once
// The command-line publishing mode, for scripts: no window.
//
//   veltrane --publish SITE FILE... [--with-references] [--require-tls]
//
// Uploads each FILE to the site named SITE in sites.def, below the site's web
// root, by the rules of Quick Publish (lower-case names, the directory below
// the local web root kept, references to the local web root stripped from
// text files). --with-references also uploads every local file each page
// references. Progress and messages go to standard error. A site that does
// not save its password asks for it on the terminal (or reads one line from
// standard input when that is not a terminal); the password is never printed.
//
// Exit codes: 0 every file arrived, 1 a file or the connection failed, 2 a
// wrong command line, an unknown or incomplete site or a missing FILE.

#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

namespace vt {

// Runs the command; nullopt when the arguments are not --publish.
std::optional<int> runPublishCommandLine(int argc, char** argv);
// The same with the arguments (without the program name), the program
// directory and the streams given; password lines are read from in.
std::optional<int> runPublishCommandLine(const QStringList& args, const QString& programDirectory,
                                         QIODevice& in, QIODevice& err, bool terminal = false);

// The lines that describe the command in the --help text.
QString publishCommandLineUsage();

}  // namespace vt

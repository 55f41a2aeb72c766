#pragma once
// Reading a server's long directory listing into entries, and the check that
// keeps a listed name from reaching outside a local directory.

#include <QByteArray>
#include <QString>
#include <QVector>

namespace vt {

struct RemoteEntry {
  QString name;
  bool directory = false;
  bool operator==(const RemoteEntry&) const = default;
};

// The entries of a listing: lines end in CR LF or LF; "total" lines are
// skipped; a line starting with "d" or holding "<DIR>" is a directory; the
// name is the text after the last blank; "." and ".." are left out, and with
// hideDotFiles every name starting with ".". Directories first, then files,
// each in listing order.
QVector<RemoteEntry> ParseListing(const QByteArray& listing, bool hideDotFiles);

// True when a listed name can be used as a file name in a local directory: not
// empty, not "." or "..", no "/" or "\" and no control characters.
bool IsSafeLocalName(const QString& name);

}  // namespace vt

#pragma once
// The entries of the Site Assistant's two panes: the remote directory read from
// the server's long listing, the local directory read from the disk.
//
// A listed name is only used when it names one entry of the listed directory:
// names holding "/", NUL, CR or LF, and "." or "..", are refused, so nothing a
// server lists can make the program act outside the directory it chose.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace vt {

enum class SiteEntryKind { Directory = 1, File = 2, Drive = 3 };

struct SiteEntry {
  QString name;
  SiteEntryKind kind = SiteEntryKind::File;
  // A local symbolic link (to a directory when kind is Directory): shown and
  // entered, never followed by a tree operation.
  bool link = false;
  bool operator==(const SiteEntry&) const = default;
};

struct RemoteListing {
  QVector<SiteEntry> entries;  // directories first, then files, each in listing order
  QStringList refused;         // names refused as unsafe (for the log)
};

// Parses a long listing (CR LF or LF line ends; a last line without an end
// counts too). "total N" lines, "." and "..", and the program's own temporary
// upload names are skipped; with hideDotFiles every name that begins with "."
// is left out.
RemoteListing parseSiteListing(const QByteArray& listing, bool hideDotFiles);

// True when a remote name can stand for one entry of a directory on both sides.
bool isSafeEntryName(const QString& name);

// The local directory: directories (hidden ones too, links marked), then all
// other entries, each group sorted by character code; then, with drives, the
// mounted volumes ("/" first). ok receives false when the directory cannot be read.
QVector<SiteEntry> listLocalDirectory(const QString& path, bool withDrives, bool* ok = nullptr);

// The question asked before the entries are deleted from one side, naming
// each (up to ten, then how many more) and their count; directories are said
// to go with everything in them. Empty when there is nothing to delete (drives
// are never deleted).
QString deleteQuestion(const QVector<SiteEntry>& entries, bool remote);

// The mounted volumes as the drive choice shows them, "/" first.
QStringList mountedVolumes();

}  // namespace vt

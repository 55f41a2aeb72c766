/*
 * Builds the entry lists for the two panes and the delete question. parseSiteListing turns a
 * server's long listing into directories followed by files; it records names that isSafeEntryName
 * rejects and drops the program's temporary upload names and, on request, dot files.
 * listLocalDirectory reads a disk directory into the same shape and may append the volumes from
 * mountedVolumes as Drive entries. deleteQuestion words the confirmation for a set of entries.
 * Every function is free and keeps no state, so they may be called in any order.
 */
#include "publish/site_assistant/site_listing.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

#include "publish/ftp_client.h"
#include "publish/remote_listing.h"
#include "settings/temporary_files.h"

namespace vt {

// Refuses any name that could address something other than one entry of the listed directory:
// empty, "." or "..", or any name holding a slash, NUL, CR or LF. For example "a/b" and "..\r" are
// refused, while "..x" and ".htaccess" pass.
bool isSafeEntryName(const QString& name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  for (QChar c : name) {
    if (c == QLatin1Char('/') || c == QChar(0) || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
      return false;
  }
  return true;
}

// Directories are appended to result.entries as they come, and files are held apart and appended
// at the end, so each group keeps its listing order. A refused name is only recorded and never
// becomes an entry, even when it is also a temporary upload name.
RemoteListing parseSiteListing(const QByteArray& listing, bool hideDotFiles) {
  RemoteListing result;
  QVector<SiteEntry> files;
  for (ListingEntry& e : parseListing(listing)) {
    if (!isSafeEntryName(e.name)) {
      result.refused << e.name;
      continue;
    }
    // The program's own unfinished uploads are not the user's files.
    if (FtpClient::isTemporaryUploadName(e.name)) continue;
    if (hideDotFiles && e.name.startsWith(QLatin1Char('.'))) continue;
    SiteEntry entry{std::move(e.name), e.directory ? SiteEntryKind::Directory : SiteEntryKind::File, false};
    if (e.directory)
      result.entries << entry;
    else
      files << entry;
  }
  result.entries += files;
  return result;
}

// Starts from "/" and adds each valid, ready volume root once. It skips the pseudo filesystems
// under /proc, /sys, /dev and /run, and any root that is not a directory.
QStringList mountedVolumes() {
  QStringList roots{QStringLiteral("/")};
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady()) continue;
    const QString root = volume.rootPath();
    if (root.startsWith(QLatin1String("/proc")) || root.startsWith(QLatin1String("/sys")) ||
        root.startsWith(QLatin1String("/dev")) || root.startsWith(QLatin1String("/run")))
      continue;
    if (!QFileInfo(root).isDir() || roots.contains(root)) continue;
    roots << root;
  }
  // Only the roots after the first are sorted, so "/" stays in front whatever order the rest come
  // in.
  std::sort(roots.begin() + 1, roots.end());
  return roots;
}

// Hidden and system entries are listed too. A missing or unreadable path gives no entries of its
// own, but with withDrives the volumes still follow, so the pane offers at least "/".
QVector<SiteEntry> listLocalDirectory(const QString& path, bool withDrives, bool* ok) {
  QVector<SiteEntry> dirs;
  QVector<SiteEntry> files;
  QDir dir(path);
  const bool readable = dir.exists() && dir.isReadable();
  // ok may be null; when given, it tells only whether the directory could be read.
  if (ok) *ok = readable;
  if (readable) {
    const QFileInfoList infos =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& info : infos) {
      // The program's own temporary files are neither shown nor uploaded.
      if (!info.isDir() && isProgramTemporaryName(info.fileName())) continue;
      if (info.isDir())
        dirs << SiteEntry{info.fileName(), SiteEntryKind::Directory, info.isSymLink()};
      else
        files << SiteEntry{info.fileName(), SiteEntryKind::File, info.isSymLink()};
    }
  }
  // QString's operator< compares UTF-16 code units, so "Zeta" sorts before "alpha".
  auto byCode = [](const SiteEntry& a, const SiteEntry& b) { return a.name < b.name; };
  std::sort(dirs.begin(), dirs.end(), byCode);
  std::sort(files.begin(), files.end(), byCode);
  dirs += files;
  if (withDrives)
    for (const QString& root : mountedVolumes()) dirs << SiteEntry{root, SiteEntryKind::Drive, false};
  return dirs;
}

// Drives are dropped first, and an empty result means there is nothing to ask. A single entry is
// named on its own; more are counted and the first ten are listed by name. For example, 13 entries
// list ten names and end with "... and 3 more".
QString deleteQuestion(const QVector<SiteEntry>& entries, bool remote) {
  QVector<SiteEntry> chosen;
  for (const SiteEntry& e : entries)
    if (e.kind != SiteEntryKind::Drive) chosen << e;
  if (chosen.isEmpty()) return QString();
  const QString side = remote ? QStringLiteral(" from the remote site") : QStringLiteral(" from this computer");
  // A link is deleted itself, never what it points to.
  auto isTree = [](const SiteEntry& e) { return e.kind == SiteEntryKind::Directory && !e.link; };
  if (chosen.size() == 1) {
    const SiteEntry& e = chosen.first();
    if (isTree(e))
      return QStringLiteral("Are you sure you want to delete the directory \"") + e.name +
             QStringLiteral("\", with everything in it,") + side + QLatin1Char('?');
    return QStringLiteral("Are you sure you want to delete \"") + e.name + QLatin1Char('"') + side +
           QLatin1Char('?');
  }
  constexpr int Named = 10;
  QString text = QStringLiteral("Are you sure you want to delete these %1 items").arg(chosen.size()) + side +
                 QStringLiteral("?\r\n");
  for (qsizetype i = 0; i < chosen.size() && i < Named; ++i) {
    text += QStringLiteral("\r\n") + chosen.at(i).name;
    if (isTree(chosen.at(i))) text += QStringLiteral(" (a directory, with everything in it)");
  }
  if (chosen.size() > Named) text += QStringLiteral("\r\n... and %1 more").arg(chosen.size() - Named);
  return text;
}

}  // namespace vt

/*
 * Carries out the Site Assistant's work on both sides. It keeps the local directory and the two
 * pane listings, and reports each step through the SiteView it was given: log lines, busy state,
 * transfer progress, and localListed or remoteListed when a pane must be redrawn. Remote work goes
 * through the FtpClient, whose current directory is the remote pane's directory, while the local
 * side is a path held in m_localDir. Bulk operations walk the chosen entries, recurse into trees
 * through the ...At helpers up to MaxTreeDepth, and end by relisting the side they changed. A
 * transfer run must begin with startOperation, and cancel sets a flag that the walks test between
 * entries through stopRequested.
 */
#include "publish/site_assistant/site_session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "publish/publish_paths.h"
#include "settings/helpers.h"
#include "settings/program.h"

namespace vt {

namespace {

// An empty cleaned path becomes "/", so callers always get a usable path.
QString cleanLocal(const QString& path) {
  QString p = QDir::cleanPath(path);
  return p.isEmpty() ? QStringLiteral("/") : p;
}

// A local directory the tree operations may enter: a real directory, not a link.
bool isRealDirectory(const QString& path) {
  const QFileInfo info(path);
  return info.isDir() && !info.isSymLink();
}

}  // namespace

SiteSession::SiteSession(Program& program, FtpClient& client, SiteView& view)
    : m_program(program), m_client(client), m_view(view) {
  // The local pane starts in the home directory. The remote side keeps no directory here and
  // follows the client's current directory.
  m_localDir = QDir::homePath();
}

// A relative name resolves against m_localDir and an absolute one stands as it is; the result is
// then cleaned. For example, "../x" from "/home/u" gives "/home/x".
QString SiteSession::localPath(const QString& name) const {
  return cleanLocal(QDir(m_localDir).absoluteFilePath(name));
}

// Joins with one slash unless the directory already ends in one: "/www" and "a" give "/www/a", and
// "/" and "a" give "/a". It is also used below to join local paths.
QString SiteSession::remotePath(const QString& directory, const QString& name) const {
  return directory.endsWith(QLatin1Char('/')) ? directory + name : directory + QLatin1Char('/') + name;
}

// --- Local pane --------------------------------------------------------------------

bool SiteSession::changeLocalDirectory(const QString& path) {
  // Drive letters do not exist here; a path is entered as it is.
  const QString target = localPath(path.trimmed());
  // The target must exist as a directory and be executable, that is, enterable. A blank entry
  // fails here rather than resolving to the current directory.
  const bool ok = !path.trimmed().isEmpty() && QFileInfo(target).isDir() &&
                  QFileInfo(target).isExecutable();
  if (ok) m_localDir = target;
  m_view.log(QStringLiteral("ChDir ") + path + (ok ? QStringLiteral(" succeeded") : QStringLiteral(" failed")));
  return ok;
}

void SiteSession::listLocal() {
  // Drives are appended to the local pane so the user can move to another volume. The view redraws
  // from the new list once localListed is called.
  m_localEntries = listLocalDirectory(m_localDir, true);
  m_view.log(QStringLiteral("Listing directory for ") + m_localDir);
  m_view.localListed();
}

bool SiteSession::makeLocalDirectory(const QString& name) {
  // QDir().mkdir creates only the last level of the path, so it fails when the parent is missing
  // or the name already exists.
  const bool ok = !name.trimmed().isEmpty() && QDir().mkdir(localPath(name.trimmed()));
  m_view.log(ok ? QStringLiteral("MkDir successful") : QStringLiteral("MkDir failed"));
  return ok;
}

bool SiteSession::renameLocal(const QString& oldName, const QString& newName) {
  // The new name must not exist yet, so a rename never replaces an entry. The && chain runs that
  // check before QFile::rename.
  const bool ok = !oldName.isEmpty() && !newName.isEmpty() &&
                  !QFileInfo::exists(localPath(newName)) &&
                  QFile::rename(localPath(oldName), localPath(newName));
  m_view.log(QStringLiteral("Rename ") + oldName + QStringLiteral(" to ") + newName +
             (ok ? QStringLiteral(" succeeded") : QStringLiteral(" failed")));
  return ok;
}

// Removes everything inside path but not path itself, depth-first. Every real subdirectory is
// first emptied by recursion; then each entry is removed, files and links with QFile::remove and
// the now-empty directories with rmdir. The first failure stops the walk and leaves the rest in
// place. A path past MaxTreeDepth, a link, or a non-directory is refused.
bool SiteSession::emptyLocalAt(const QString& path, const QString& name, int depth) {
  const QString failed = QStringLiteral("Remove dir failed on ") + name +
                         QStringLiteral("; check if read-only or hidden");
  if (depth > MaxTreeDepth || !isRealDirectory(path)) {
    m_view.log(failed);
    return false;
  }
  const QFileInfoList infos = QDir(path).entryInfoList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  // Subdirectories first, then everything is removed; a link is removed as a
  // link and never entered.
  for (const QFileInfo& info : infos) {
    if (info.isDir() && !info.isSymLink() && !emptyLocalAt(info.filePath(), info.fileName(), depth + 1))
      return false;
  }
  for (const QFileInfo& info : infos) {
    const bool directory = info.isDir() && !info.isSymLink();
    const bool ok = directory ? QDir().rmdir(info.filePath()) : QFile::remove(info.filePath());
    if (!ok) {
      m_view.log(QStringLiteral("Remove dir failed on ") + info.fileName() +
                 QStringLiteral("; check if read-only or hidden"));
      return false;
    }
  }
  return true;
}

// The name must be one entry of the current local directory and a real directory. Its own level
// counts as depth 1.
bool SiteSession::emptyLocalTree(const QString& name) {
  const QString path = localPath(name);
  if (!isSafeEntryName(name) || !isRealDirectory(path)) {
    m_view.log(QStringLiteral("Cannot change local directory to ") + name);
    return false;
  }
  m_view.log(QStringLiteral("Listing directory for ") + path);
  return emptyLocalAt(path, name, 1);
}

// Files and links are removed directly, and a directory is emptied and then removed. A failed
// delete or rmdir ends the loop with false, while a directory that cannot be emptied is only
// skipped and leaves ok as it was. The pane is relisted in every case.
bool SiteSession::deleteLocalEntries(const QVector<SiteEntry>& entries) {
  bool ok = true;
  for (const SiteEntry& e : entries) {
    if (e.kind == SiteEntryKind::Drive) continue;
    const QString path = localPath(e.name);
    if (e.kind == SiteEntryKind::File || e.link) {
      // A link to a directory goes as a link: what it points to stays.
      if (QFile::remove(path)) {
        m_view.log(QStringLiteral("Delete ") + e.name + QStringLiteral(" succeeded"));
      } else {
        m_view.log(QStringLiteral("Delete ") + e.name + QStringLiteral(" failed; check if read-only or hidden"));
        ok = false;
        break;
      }
      continue;
    }
    if (!emptyLocalTree(e.name)) continue;  // a directory that cannot be emptied stays
    if (QDir().rmdir(path)) {
      m_view.log(QStringLiteral("Remove dir ") + e.name + QStringLiteral(" succeeded"));
    } else {
      m_view.log(QStringLiteral("Remove dir ") + e.name + QStringLiteral(" failed"));
      ok = false;
      break;
    }
  }
  listLocal();
  return ok;
}

// --- Remote pane -------------------------------------------------------------------

bool SiteSession::changeRemoteDirectory(const QString& name) {
  // An empty name fails at once, with no server call and no log line.
  if (name.isEmpty()) return false;
  // setBusy brackets each client call so the view can show it is waiting.
  m_view.setBusy(true);
  const bool ok = m_client.changeDirectory(name) == FtpOk;
  m_view.setBusy(false);
  m_view.log(QStringLiteral("ChDir ") + name + (ok ? QStringLiteral(" succeeded") : QStringLiteral(" failed")));
  return ok;
}

// Lists path without changing the client's current directory and parses the text. The listing is
// closed on failure as well as on success.
bool SiteSession::listRemoteAt(const QString& path, bool hideDotFiles, QVector<SiteEntry>* entries,
                               bool logRefused) {
  if (m_client.openListing(path, true) != FtpOk) {
    m_client.closeListing();
    return false;
  }
  QByteArray text;
  int count = 0;
  for (;;) {
    // Pieces of up to 512 bytes are read until count is zero or less; the text gathered up to then
    // is parsed.
    const QByteArray piece = m_client.readListing(512, &count);
    if (count <= 0) break;
    text += piece;
  }
  m_client.closeListing();
  RemoteListing listing = parseSiteListing(text, hideDotFiles);
  if (logRefused)
    for (const QString& name : listing.refused)
      m_view.log(QStringLiteral("Skipped unsafe remote name ") + name);
  *entries = std::move(listing.entries);
  return true;
}

// The remote pane always shows the client's current directory. On failure the old entries stay and
// the view is not told to redraw.
bool SiteSession::listRemote() {
  const QString path = m_client.currentDirectory();
  m_view.setBusy(true);
  m_view.log(QStringLiteral("Listing directory for ") + path);
  QVector<SiteEntry> entries;
  const bool ok = listRemoteAt(path, options.hideDotFiles, &entries);
  m_view.setBusy(false);
  if (!ok) {
    m_view.log(QStringLiteral("Error listing directory"));
    return false;
  }
  m_remoteEntries = std::move(entries);
  m_view.remoteListed();
  return true;
}

// Empties the remote pane and has the view redraw it.
void SiteSession::clearRemote() {
  m_remoteEntries.clear();
  m_view.remoteListed();
}

bool SiteSession::makeRemoteDirectory(const QString& rawName) {
  QString name = rawName.trimmed();
  if (name.isEmpty()) return false;
  // With the lower-case option the name is lower-cased, as upload names are, so directories made
  // here match the names uploads send.
  if (options.lowerCase) name = name.toLower();
  m_view.log(QStringLiteral("Creating directory ") + name);
  m_view.setBusy(true);
  const bool ok = m_client.makeDirectory(name) == FtpOk;
  m_view.setBusy(false);
  m_view.log(QStringLiteral("Make dir ") + name + (ok ? QStringLiteral(" succeeded") : QStringLiteral(" failed")));
  return ok;
}

bool SiteSession::deleteRemoteFile(const QString& name) {
  if (name.isEmpty()) return false;
  m_view.log(QStringLiteral("Deleting ") + name);
  m_view.setBusy(true);
  const bool ok = m_client.deleteFile(name) == FtpOk;
  m_view.setBusy(false);
  m_view.log(QStringLiteral("Delete ") + name + (ok ? QStringLiteral(" succeeded") : QStringLiteral(" failed")));
  return ok;
}

bool SiteSession::removeRemoteDirectory(const QString& name) {
  if (name.isEmpty()) return false;
  m_view.log(QStringLiteral("Deleting ") + name);
  m_view.setBusy(true);
  const bool ok = m_client.removeDirectory(name) == FtpOk;
  m_view.setBusy(false);
  m_view.log(QStringLiteral("Remove dir ") + name + (ok ? QStringLiteral(" succeeded") : QStringLiteral(" failed")));
  return ok;
}

bool SiteSession::renameRemote(const QString& oldName, const QString& rawNew) {
  // Only the new name is trimmed; the old one is used as it was listed.
  const QString newName = rawNew.trimmed();
  if (oldName.isEmpty() || newName.isEmpty()) return false;
  m_view.log(QStringLiteral("Renaming ") + oldName + QStringLiteral(" to ") + newName);
  m_view.setBusy(true);
  const bool ok = m_client.rename(oldName, newName) == FtpOk;
  m_view.setBusy(false);
  m_view.log(QStringLiteral("Rename ") + oldName + QStringLiteral(" to ") + newName +
             (ok ? QStringLiteral(" succeeded") : QStringLiteral(" failed")));
  return ok;
}

// Mirrors emptyLocalAt on the server. It lists path with dot files, empties the subdirectories
// first by recursion, then deletes every entry by full path, so the client's current directory
// never changes. The first failure ends the walk and leaves the rest on the server.
bool SiteSession::emptyRemoteAt(const QString& path, const QString& name, int depth) {
  if (depth > MaxTreeDepth) {
    m_view.log(QStringLiteral("Remove dir failed on ") + name + QStringLiteral("; check if read-only"));
    return false;
  }
  QVector<SiteEntry> entries;
  m_view.log(QStringLiteral("Listing directory for ") + path);
  // Every name, dot files included: the directory must end up empty.
  if (!listRemoteAt(path, false, &entries)) {
    m_view.log(QStringLiteral("Cannot change current directory to ") + name);
    return false;
  }
  for (const SiteEntry& e : entries) {
    if (e.kind == SiteEntryKind::Directory && !emptyRemoteAt(remotePath(path, e.name), e.name, depth + 1))
      return false;
  }
  for (const SiteEntry& e : entries) {
    const QString target = remotePath(path, e.name);
    m_view.log(QStringLiteral("Deleting ") + e.name);
    const bool ok = e.kind == SiteEntryKind::Directory ? m_client.removeDirectory(target) == FtpOk
                                                        : m_client.deleteFile(target) == FtpOk;
    if (!ok) {
      m_view.log(QStringLiteral("Remove dir failed on ") + e.name + QStringLiteral("; check if read-only"));
      return false;
    }
  }
  return true;
}

// Only a name that passes isSafeEntryName is emptied, and its path is built from the client's
// current directory.
bool SiteSession::emptyRemoteTree(const QString& name) {
  if (!isSafeEntryName(name)) {
    m_view.log(QStringLiteral("Cannot change current directory to ") + name);
    return false;
  }
  m_view.setBusy(true);
  const bool ok = emptyRemoteAt(remotePath(m_client.currentDirectory(), name), name, 1);
  m_view.setBusy(false);
  return ok;
}

// As on the local side, a failed file delete or rmdir stops the loop with false, a tree that
// cannot be emptied is skipped, and the pane is relisted at the end. Any entry that is not a File
// is taken for a directory.
bool SiteSession::deleteRemoteEntries(const QVector<SiteEntry>& entries) {
  bool ok = true;
  for (const SiteEntry& e : entries) {
    if (e.kind == SiteEntryKind::File) {
      if (!deleteRemoteFile(e.name)) {
        ok = false;
        break;
      }
      continue;
    }
    if (!emptyRemoteTree(e.name)) continue;
    if (!removeRemoteDirectory(e.name)) {
      ok = false;
      break;
    }
  }
  listRemote();
  return ok;
}

// --- Transfers ------------------------------------------------------------------------

void SiteSession::cancel() {
  // Sets the flag the walks test through stopRequested and asks the client to stop the transfer
  // under way. The flag stays set until the next startOperation.
  m_cancelRequested = true;
  m_view.setBytesText(QStringLiteral("Cancel requested, one moment please..."));
  m_client.cancel();
}

// Must run at the start of every upload or download run; otherwise a cancel from an earlier run
// would stop the new one at its first entry.
void SiteSession::startOperation() {
  m_cancelRequested = false;
  m_cancelLogged = false;
}

// True once cancel has been asked for. Only the first call logs, naming the entry after which the
// run stopped, so nested walks that all see the flag write a single line.
bool SiteSession::stopRequested(const QString& name) {
  if (!m_cancelRequested) return false;
  if (!m_cancelLogged) {
    m_view.log(QStringLiteral("Cancelled: stopped after ") + name);
    m_cancelLogged = true;
  }
  return true;
}

// A blank reason is dropped; any other is logged indented under the line before it.
void SiteSession::failureReason(const QString& reason) {
  if (!reason.trimmed().isEmpty()) m_view.log(QStringLiteral("    ") + reason.trimmed());
}

void SiteSession::progress(qint64 done, qint64 total, int percent) {
  const QString head = QStringLiteral("Transferring ") + m_currentName + QStringLiteral(": ");
  // With an unknown total only the byte count is shown and the percent is left alone, which the
  // transfers set to -1 at their start.
  if (total <= 0) {
    m_view.setBytesText(head + QString::number(done) + QStringLiteral(" bytes copied"));
  } else {
    m_view.setPercent(percent);
    m_view.setBytesText(head + QString::number(done) + QStringLiteral(" of ") + QString::number(total) +
                        QStringLiteral(" bytes copied"));
  }
}

// The transfer type follows the chosen mode and the file. Only a text-type file with a text
// extension is rewritten: with stripWebRoot, or with lowerCase when the extension is a scanned
// one. A rewritten copy is sent with putData; otherwise the file itself is sent with put.
bool SiteSession::uploadFile(const QString& localFile, const QString& remoteDir, const QString& remoteName) {
  const QString name = QFileInfo(localFile).fileName();
  m_currentName = name;
  const FtpTransferType type = transferTypeFor(options.mode, localFile, true);
  m_client.setTransferType(type);

  // A text file may go as a rewritten copy; the local file itself is never changed.
  const bool textFile = type == FtpTransferType::Text && isTextExtension(localFile, true);
  const bool strip = textFile && options.stripWebRoot;
  const bool lowerReferences = textFile && options.lowerCase && isScannedExtension(localFile);
  QString readError;
  std::optional<QByteArray> copy;
  // If the copy cannot be made, copy stays empty and no transfer runs. code then stays
  // FtpLocalFile, so readError becomes the reported reason.
  if (strip || lowerReferences) copy = rewrittenUploadCopy(localFile, webRoot, strip, lowerReferences, &readError);

  const QString target = remotePath(remoteDir, remoteName);
  m_view.setBusy(true);
  m_view.showTransfer(true);
  m_view.setPercent(-1);
  m_view.setBytesText(QStringLiteral("Transferring ") + name);
  // onIdle has the view serve its events during the blocking client call. onProgress is cleared
  // afterwards, while onIdle stays set.
  m_client.onIdle = [this] { m_view.serveEvents(); };
  m_client.onProgress = [this](qint64 done, qint64 total, int percent) { progress(done, total, percent); };
  // The client sends to a temporary name and replaces the target only with a
  // whole file, so a failure never touches what the server had.
  int code = FtpLocalFile;
  if (!strip && !lowerReferences)
    code = m_client.put(localFile, target);
  else if (copy)
    code = m_client.putData(*copy, target);
  m_client.onProgress = nullptr;
  // The reason is taken before the view is reset. The local read error wins only when nothing was
  // sent.
  const QString reason = code == FtpLocalFile && !readError.isEmpty() ? readError : m_client.lastError();
  m_view.showTransfer(false);
  m_view.setBusy(false);

  // A requested cancel counts even when the client finished, so the run stops here. A temporary
  // file the client could not remove is named from the last of its leftovers.
  if (m_cancelRequested || code == FtpCancelled) {
    m_view.log(QStringLiteral("Transfer of ") + name + QStringLiteral(" cancelled"));
    if (!m_client.leftovers().isEmpty())
      failureReason(QStringLiteral("The partial file ") + m_client.leftovers().last() +
                    QStringLiteral(" could not be removed from the server."));
    return false;
  }
  if (code != FtpOk) {
    m_view.log(QStringLiteral("Error while transferring ") + name);
    failureReason(reason);
    return false;
  }
  m_view.log(QStringLiteral("Transfer of ") + name + QStringLiteral(" complete"));
  return true;
}

// The transfer type is chosen from the remote name. The get runs only when name passes
// isSafeEntryName and the local target is neither a link nor a directory; otherwise code stays
// FtpLocalFile and the call fails through the error branch.
bool SiteSession::downloadFile(const QString& remoteFile, const QString& localFile, const QString& name) {
  m_currentName = name;
  m_client.setTransferType(transferTypeFor(options.mode, name, true));
  m_view.setBusy(true);
  m_view.showTransfer(true);
  m_view.setPercent(-1);
  m_view.setBytesText(QStringLiteral("Transferring ") + name);
  m_client.onIdle = [this] { m_view.serveEvents(); };
  m_client.onProgress = [this](qint64 done, qint64 total, int percent) { progress(done, total, percent); };
  int code = FtpLocalFile;
  // The file lands in the chosen directory and nowhere else, and never through a link.
  const QFileInfo target(localFile);
  if (isSafeEntryName(name) && !target.isSymLink() && !target.isDir()) code = m_client.get(remoteFile, localFile);
  m_client.onProgress = nullptr;
  const QString reason = m_client.lastError();
  m_view.showTransfer(false);
  m_view.setBusy(false);
  if (m_cancelRequested || code == FtpCancelled) {
    m_view.log(QStringLiteral("Transfer of ") + name + QStringLiteral(" cancelled"));
    return false;
  }
  if (code != FtpOk) {
    m_view.log(QStringLiteral("Error during transfer of ") + name);
    failureReason(reason);
    return false;
  }
  m_view.log(QStringLiteral("Transfer of ") + name + QStringLiteral(" complete"));
  return true;
}

bool SiteSession::uploadEntry(const QString& name) {
  // The file goes into the client's current directory, lower-cased with that option, while the
  // local name is used as listed.
  const QString remoteName = options.lowerCase ? name.toLower() : name;
  return uploadFile(localPath(name), m_client.currentDirectory(), remoteName);
}

bool SiteSession::downloadEntry(const QString& name) {
  // The remote name is checked here because the local file will be named after it.
  if (!isSafeEntryName(name)) {
    m_view.log(QStringLiteral("Skipped unsafe remote name ") + name);
    return false;
  }
  return downloadFile(remotePath(m_client.currentDirectory(), name), localPath(name), name);
}

// Uploads localDir as name under remoteParent. It lists localDir first, then makes the remote
// directory, accepting one that already exists as a directory, then sends the files and recurses
// into subdirectories. Linked directories and .BAK files are skipped with a log line, and the
// cancel flag is checked before each entry and after each file.
bool SiteSession::uploadTreeAt(const QString& localDir, const QString& remoteParent, const QString& name,
                               int depth) {
  if (depth > MaxTreeDepth) {
    m_view.log(QStringLiteral("Cannot change local directory to ") + name);
    return false;
  }
  bool ok = false;
  // ok stays false for a link or a non-directory, because listLocalDirectory is then not called.
  const QVector<SiteEntry> entries = isRealDirectory(localDir) ? listLocalDirectory(localDir, false, &ok)
                                                               : QVector<SiteEntry>();
  if (!ok) {
    m_view.log(QStringLiteral("Cannot change local directory to ") + name);
    return false;
  }
  m_view.log(QStringLiteral("Listing directory for ") + localDir);
  const QString remoteName = options.lowerCase ? name.toLower() : name;
  const QString remoteDir = remotePath(remoteParent, remoteName);
  m_view.log(QStringLiteral("Creating directory ") + remoteName);
  // makeDirectory gets the full path, so the client's current directory never changes during the
  // walk.
  const bool made = m_client.makeDirectory(remoteDir) == FtpOk;
  m_view.log(QStringLiteral("Make dir ") + remoteName + (made ? QStringLiteral(" succeeded") : QStringLiteral(" failed")));
  if (!made) {
    // It may exist already; anything else is the end of this tree.
    RemoteFileInfo info;
    if (m_client.fileInfo(remoteDir, &info) != FtpOk || !info.exists || !info.directory) {
      m_view.log(QStringLiteral("Cannot change remote directory to ") + remoteName);
      failureReason(m_client.lastError());
      return false;
    }
  }
  for (const SiteEntry& e : entries) {
    if (stopRequested(name)) return false;
    // remotePath only joins with a slash, so it also builds the local child path here.
    const QString child = remotePath(localDir, e.name);
    if (e.kind == SiteEntryKind::Directory) {
      if (e.link) {
        m_view.log(QStringLiteral("Skipped linked directory ") + e.name);
        continue;
      }
      if (!uploadTreeAt(child, remoteDir, e.name, depth + 1)) return false;
    } else if (e.kind == SiteEntryKind::File) {
      // The backups the editor keeps beside the pages it opens stay at home.
      if (e.name.endsWith(QLatin1String(".BAK"), Qt::CaseInsensitive)) {
        m_view.log(QStringLiteral("Skipped backup file ") + e.name);
        continue;
      }
      const QString rn = options.lowerCase ? e.name.toLower() : e.name;
      if (!uploadFile(child, remoteDir, rn)) {
        // Logs the stop if the failure came from a cancel; the result is false either way.
        stopRequested(e.name);
        return false;
      }
      if (stopRequested(e.name)) return false;
    }
  }
  return true;
}

// A linked top directory is skipped but counts as done, so the run goes on with the next entry.
// Deeper linked directories are skipped the same way in uploadTreeAt.
bool SiteSession::uploadTree(const QString& name) {
  const QString path = localPath(name);
  if (!isSafeEntryName(name)) {
    m_view.log(QStringLiteral("Cannot change local directory to ") + name);
    return false;
  }
  if (QFileInfo(path).isSymLink()) {
    m_view.log(QStringLiteral("Skipped linked directory ") + name);
    return true;
  }
  return uploadTreeAt(path, m_client.currentDirectory(), name, 1);
}

// The remote directory is listed before anything is made locally, so a directory that cannot be
// read leaves no empty local copy. The local directory is made if missing and must then be a real
// directory, not a link, before any file is written into it. Every entry that is not a Directory
// is fetched as a file.
bool SiteSession::downloadTreeAt(const QString& remoteDir, const QString& localParent, const QString& name,
                                 int depth) {
  if (depth > MaxTreeDepth) {
    m_view.log(QStringLiteral("Cannot change remote directory to ") + name);
    return false;
  }
  QVector<SiteEntry> entries;
  m_view.log(QStringLiteral("Listing directory for ") + remoteDir);
  if (!listRemoteAt(remoteDir, false, &entries)) {
    m_view.log(QStringLiteral("Cannot change remote directory to ") + name);
    return false;
  }
  const QString localDir = remotePath(localParent, name);
  QDir().mkdir(localDir);  // it may exist already
  if (!isRealDirectory(localDir)) {
    m_view.log(QStringLiteral("Cannot change local directory to ") + name);
    return false;
  }
  for (const SiteEntry& e : entries) {
    if (stopRequested(name)) return false;
    const QString remoteChild = remotePath(remoteDir, e.name);
    if (e.kind == SiteEntryKind::Directory) {
      if (!downloadTreeAt(remoteChild, localDir, e.name, depth + 1)) return false;
    } else {
      if (!downloadFile(remoteChild, remotePath(localDir, e.name), e.name)) {
        stopRequested(e.name);
        return false;
      }
      if (stopRequested(e.name)) return false;
    }
  }
  return true;
}

bool SiteSession::downloadTree(const QString& name) {
  if (!isSafeEntryName(name)) {
    m_view.log(QStringLiteral("Skipped unsafe remote name ") + name);
    return false;
  }
  // The tree lands under the local pane's directory.
  return downloadTreeAt(remotePath(m_client.currentDirectory(), name), m_localDir, name, 1);
}

// Drives are skipped. A failed entry or a cancel ends the run, and the remote pane is relisted
// either way so it shows whatever was sent.
bool SiteSession::uploadEntries(const QVector<SiteEntry>& entries) {
  startOperation();
  bool ok = true;
  for (const SiteEntry& e : entries) {
    if (stopRequested(e.name)) {
      ok = false;
      break;
    }
    if (e.kind == SiteEntryKind::Drive) continue;
    const bool done = e.kind == SiteEntryKind::File ? uploadEntry(e.name) : uploadTree(e.name);
    if (!done) {
      stopRequested(e.name);
      ok = false;
      break;
    }
  }
  listRemote();
  return ok;
}

// Works like uploadEntries, except that every entry that is not a File is fetched as a tree and
// the local pane is relisted at the end.
bool SiteSession::downloadEntries(const QVector<SiteEntry>& entries) {
  startOperation();
  bool ok = true;
  for (const SiteEntry& e : entries) {
    if (stopRequested(e.name)) {
      ok = false;
      break;
    }
    const bool done = e.kind == SiteEntryKind::File ? downloadEntry(e.name) : downloadTree(e.name);
    if (!done) {
      stopRequested(e.name);
      ok = false;
      break;
    }
  }
  listLocal();
  return ok;
}

}  // namespace vt

#pragma once
// The work of the Site Assistant without its window: the two panes' current
// directories and entries, the remote and local operations with their log
// lines, single transfers and whole-tree copies and deletions.
//
// Each pane keeps its directory in a variable (the local one here, the remote
// one in the FTP client); every operation works on explicit paths built from
// it, so the process working directory never changes and a tree operation
// never climbs back with "..". Tree operations go at most 64 levels deep and
// never follow a symbolically linked directory. Remote names are used exactly
// as the listing gave them; only typed names are trimmed (by the window). A
// download reaches its local file only when complete, and an upload replaces
// a remote file only once the whole file has arrived (the client's rules), so
// a dropped connection or a full disk never leaves half a file where a whole
// one was, nor takes away a file that was there.

#include <QSet>
#include <QString>
#include <QVector>

#include "publish/ftp_client.h"
#include "publish/publisher.h"
#include "publish/site_assistant/site_listing.h"
#include "publish/sites.h"

namespace vt {

class Program;

// The options of the Site Assistant, kept for the run (the window starts
// lowerCase from the stored ForceLowerCase setting).
struct SiteAssistantOptions {
  bool stripWebRoot = true;
  bool hideDotFiles = true;
  bool lowerCase = false;
  PublishMode mode = PublishMode::Auto;
};

// The run-wide record (Program::state<SiteAssistantState>()).
struct SiteAssistantState {
  SiteAssistantOptions options;
};

// What the window shows while the session works: the log, the progress
// display of a transfer (PublishView) in place of the log, and the panes.
class SiteView : public PublishView {
 public:
  // Appends one line to the log.
  virtual void log(const QString& line) = 0;
  // Shows the progress controls in place of the log (true) or the log again.
  virtual void showTransfer(bool on) { Q_UNUSED(on); }
  virtual void localListed() {}
  virtual void remoteListed() {}
};

inline constexpr int MaxTreeDepth = 64;

class SiteSession {
 public:
  SiteSession(Program& program, FtpClient& client, SiteView& view);

  SiteAssistantOptions options;
  QString webRoot;  // the local web root, ending in "/"

  FtpClient& client() { return m_client; }

  // --- Local pane -------------------------------------------------------------
  QString localDirectory() const { return m_localDir; }
  // Enters a directory (absolute, or relative to the current one); logs
  // "ChDir PATH succeeded" / "failed". Does not list.
  bool changeLocalDirectory(const QString& path);
  // Reads the local directory into the pane (drives last) and logs
  // "Listing directory for PATH".
  void listLocal();
  const QVector<SiteEntry>& localEntries() const { return m_localEntries; }
  bool makeLocalDirectory(const QString& name);
  bool renameLocal(const QString& oldName, const QString& newName);
  // The Delete button of the local pane: files deleted, directories emptied
  // and removed (links removed as links), in order; stops at the first failure.
  bool deleteLocalEntries(const QVector<SiteEntry>& entries);
  bool emptyLocalTree(const QString& name);

  // --- Remote pane ------------------------------------------------------------
  QString remoteDirectory() const { return m_client.currentDirectory(); }
  bool changeRemoteDirectory(const QString& name);
  // Lists the remote directory into the pane; false (log "Error listing
  // directory") when it cannot be read.
  bool listRemote();
  const QVector<SiteEntry>& remoteEntries() const { return m_remoteEntries; }
  bool makeRemoteDirectory(const QString& name);
  bool deleteRemoteFile(const QString& name);
  bool removeRemoteDirectory(const QString& name);
  bool renameRemote(const QString& oldName, const QString& newName);
  bool deleteRemoteEntries(const QVector<SiteEntry>& entries);
  bool emptyRemoteTree(const QString& name);
  void clearRemote();

  // --- Transfers ----------------------------------------------------------------
  bool uploadEntry(const QString& name);
  bool downloadEntry(const QString& name);
  bool uploadTree(const QString& name);
  bool downloadTree(const QString& name);
  // "---->": files uploaded, directories copied, in order, until the first
  // failure or a cancel; then the remote pane is listed.
  bool uploadEntries(const QVector<SiteEntry>& entries);
  // "<----": the mirror image; the local pane is listed at the end.
  bool downloadEntries(const QVector<SiteEntry>& entries);

  // The Cancel button: the transfer in progress stops, and no further file of
  // the operation starts.
  void cancel();
  // Forgets an earlier Cancel: called as a user's transfer begins.
  void startOperation();
  bool cancelRequested() const { return m_cancelRequested; }

 private:
  QString localPath(const QString& name) const;
  QString remotePath(const QString& directory, const QString& name) const;
  bool listRemoteAt(const QString& path, bool hideDotFiles, QVector<SiteEntry>* entries,
                    bool logRefused = true);
  bool uploadFile(const QString& localFile, const QString& remoteDir, const QString& remoteName);
  bool downloadFile(const QString& remoteFile, const QString& localFile, const QString& name);
  bool uploadTreeAt(const QString& localDir, const QString& remoteParent, const QString& name,
                    int depth);
  bool downloadTreeAt(const QString& remoteDir, const QString& localParent, const QString& name,
                      int depth);
  bool emptyRemoteAt(const QString& path, const QString& name, int depth);
  bool emptyLocalAt(const QString& path, const QString& name, int depth);
  bool stopRequested(const QString& name);
  void failureReason(const QString& reason);
  void progress(qint64 done, qint64 total, int percent);

  Program& m_program;
  FtpClient& m_client;
  SiteView& m_view;
  QString m_localDir;
  QVector<SiteEntry> m_localEntries;
  QVector<SiteEntry> m_remoteEntries;
  bool m_cancelRequested = false;
  bool m_cancelLogged = false;
  QString m_currentName;
};

}  // namespace vt

#pragma once
// Uploading pages and the files they reference to a site, shared by Quick
// Publish and the command line: connecting with a site's values (and the key
// trusted for it), one transfer with its messages (uploadFile), and the
// publishing of a page followed by its selected referenced files.
//
// What a window shows goes through PublishView; message boxes through the
// program's Prompter. Every failure message is followed by its reason.

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "publish/ftp_client.h"
#include "publish/sites.h"

namespace vt {

class Program;

// The display of a transfer: the label under the source, the percentage and
// the progress bar of Quick Publish.
class PublishView {
 public:
  virtual ~PublishView() = default;
  virtual void setBytesText(const QString& text) = 0;
  // percent < 0: back to "0%" with the bar hidden.
  virtual void setPercent(int percent) = 0;
  virtual void setBusy(bool busy) { Q_UNUSED(busy); }
  // Shows a message for a few seconds (the skipped-file notice).
  virtual void holdMessage(int milliseconds) { Q_UNUSED(milliseconds); }
  // Lets the window serve its events during a transfer.
  virtual void serveEvents() {}
};

// The values a connection is made with, each trimmed.
struct SiteConnection {
  QString siteName;
  QString address;
  QString userName;
  QString password;
  QString sitePrefix;  // the site web root with "/" appended, or empty
};
SiteConnection connectionFor(const SiteDefinition& site);

// A message box text followed by the reason on a line of its own.
QString withReason(const QString& message, const QString& reason);

// The copy of a text file that is sent: with strip, references to the local
// web root replaced by "/"; with lowerReferences, the paths of its references
// to local files lower-cased. Every other byte, a byte-order mark included,
// is the file's own. Nothing (and the reason) when the file cannot be read.
std::optional<QByteArray> rewrittenUploadCopy(const QString& path, const QString& webRoot, bool strip,
                                              bool lowerReferences, QString* error);

class Publisher {
 public:
  Publisher(Program& program, FtpClient& client, PublishView& view);

  FtpClient& client() { return m_client; }
  void setConnection(const SiteConnection& connection);
  const SiteConnection& connection() const { return m_connection; }
  // The transfer type rule (the Site Assistant's longer list with siteAssistant).
  PublishMode mode = PublishMode::Auto;
  bool siteAssistant = false;
  bool stripWebRoot = true;
  // Remote names, and the references to them in uploaded pages, lower-cased.
  bool lowerCase = false;
  // The file's directory below the local web root kept on the site.
  bool fullPath = true;
  QString webRoot;  // the local web root, ending in "/"
  // A key pin to trust instead of the one stored for the site (given on the
  // command line).
  QString trustedKeyOverride;

  // Gives the client the address (numeric or host name), login and the key
  // trusted for the site, and connects; false on failure (no message: the
  // callers word their own). The client's last error and refused
  // certificate tell why.
  bool connect();
  int lastConnectResult() const { return m_connectResult; }
  void disconnect();

  // A new run: each remote file is sent at most once per run.
  void startRun();

  // One upload with its messages: the remote directories first, then the
  // file or its rewritten copy. "Transfer cancelled", "Error connecting to
  // remote site" or "Error during transfer", with the reason, on failure.
  bool uploadFile(const QString& localPath, const QString& remotePath);

  // The page, then, only when it arrived, each referenced file in order
  // (remote paths by the remote rule). Nothing is sent when two of the files
  // would get one remote name; a referenced file outside the local web root
  // is refused; one that does not exist is skipped with "Unable to open file
  // NAME, skipping..."; both count as failures. A cancel stops the loop.
  // referenceDone reports each referenced file that arrived. True when every
  // file arrived.
  bool publishFiles(const QString& page, const QString& pageRemotePath, const QStringList& references,
                    const std::function<void(int index)>& referenceDone = {},
                    const std::function<void(int index, const QString& remote)>& referenceStarting = {});

  // The Cancel button: records the request and stops the transfer.
  void cancel();
  bool cancelRequested() const { return m_cancelRequested; }

  // Files refused in this run (outside the local web root), with the reason.
  const QStringList& refusals() const { return m_refusals; }
  // Files that arrived in this run.
  int filesSent() const { return m_filesSent; }

 private:
  bool makeDirectories(const QString& remotePath, QString* failure);
  void warn(const QString& text);

  Program& m_program;
  FtpClient& m_client;
  PublishView& m_view;
  SiteConnection m_connection;
  QSet<QString> m_sentThisRun;
  QStringList m_refusals;
  int m_filesSent = 0;
  int m_connectResult = FtpOk;
  bool m_cancelRequested = false;
  QString m_currentName;
};

}  // namespace vt

#pragma once
// Uploading pages and the files they reference to a site, shared by Quick
// Publish, the Site Assistant and the command line: connecting with a site's
// values, one transfer with its messages (UploadFile), and the publishing of
// a page followed by its selected referenced files.
//
// What a window shows goes through PublishView; message boxes through the
// program's Prompter.

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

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
  QString address;
  QString userName;
  QString password;
  QString sitePrefix;  // the site web root with "/" appended, or empty
};
SiteConnection ConnectionFor(const SiteDefinition& site);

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
  QString webRoot;  // the local web root, ending in "/"

  // Gives the client the address (numeric or host name) and login and
  // connects; false on failure (no message: the callers word their own).
  bool connect();
  void disconnect();

  // One upload with its messages: the remote directories first (each at most
  // once per connection), then the file or its stripped copy. "Transfer
  // cancelled", "Error connecting to remote site" or "Error during transfer"
  // on failure.
  bool UploadFile(const QString& localPath, const QString& remotePath);

  // The page, then, only when it arrived, each referenced file in order
  // (remote paths by the remote rule). A referenced file that does not exist
  // is skipped with "Unable to open file NAME, skipping..." and counts as a
  // failure; a cancel stops the loop. referenceDone reports each referenced
  // file that arrived. True when every file arrived.
  bool PublishFiles(const QString& page, const QString& pageRemotePath, const QStringList& references,
                    bool lowerCase, bool fullPath,
                    const std::function<void(int index)>& referenceDone = {},
                    const std::function<void(int index, const QString& remote)>& referenceStarting = {});

  // The Cancel button: records the request and stops the transfer.
  void cancel();
  bool cancelRequested() const { return m_cancelRequested; }

  // The directories made on this connection.
  const QSet<QString>& madeDirectories() const { return m_madeDirectories; }

 private:
  Program& m_program;
  FtpClient& m_client;
  PublishView& m_view;
  SiteConnection m_connection;
  QSet<QString> m_madeDirectories;
  bool m_cancelRequested = false;
  QString m_currentName;
};

}  // namespace vt

/*
 * Sends a page and the files it references to a remote site through an FtpClient. Progress is
 * shown on a PublishView, and problems go through the program's prompter. A caller sets the
 * connection and calls connect, which starts a new run. publishFiles or uploadFile follow, then
 * disconnect. Within one run each remote path is sent once and sent files are counted. The public
 * settings (mode, lowerCase, fullPath, stripWebRoot, siteAssistant, webRoot) decide remote names,
 * transfer type and whether a text copy is rewritten. Cancelling sets a flag checked before each
 * file and also tells the client.
 */
#include "publish/publisher.h"

#include <QFileInfo>

#include <optional>

#include "publish/publish_paths.h"
#include "publish/site_trust.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/program_info.h"
#include "settings/safe_write.h"
#include "settings/text_codec.h"

namespace vt {

std::optional<QByteArray> rewrittenUploadCopy(const QString& path, const QString& webRoot, bool strip,
                                              bool lowerReferences, QString* error) {
  QByteArray bytes;
  if (!readFileBytes(path, &bytes, error)) return std::nullopt;
  static const QByteArray bom("\xEF\xBB\xBF");
  // The byte order mark is removed before decoding and put back after encoding, so the uploaded
  // copy keeps it.
  const bool hasBom = bytes.startsWith(bom);
  if (hasBom) bytes.remove(0, bom.size());
  TextEncoding encoding = TextEncoding::Utf8;
  // The encoding is passed by pointer and then reused by encodeText, so the copy is written in
  // whatever encoding decodeText leaves there.
  QString text = decodeText(bytes, &encoding);
  if (strip) text = stripWebRootText(text, webRoot);
  // Stripping comes first, so references are lower-cased after the web root has been replaced by
  // "/". The absolute page path lets relative references resolve from the page's directory.
  if (lowerReferences) text = lowerCaseReferences(text, QFileInfo(path).absoluteFilePath(), webRoot);
  QByteArray out = encodeText(text, encoding);
  if (hasBom) out.prepend(bom);
  return out;
}

SiteConnection connectionFor(const SiteDefinition& site) {
  // Every field is trimmed, and the remote web root becomes the site prefix through
  // siteWebRootPrefix.
  return {site.name.trimmed(), site.address.trimmed(), site.userName.trimmed(), site.password.trimmed(),
          siteWebRootPrefix(site.webRoot)};
}

QString withReason(const QString& message, const QString& reason) {
  // A blank reason leaves the message alone; otherwise the reason follows on a new line.
  return reason.trimmed().isEmpty() ? message : message + QStringLiteral("\r\n") + reason.trimmed();
}

Publisher::Publisher(Program& program, FtpClient& client, PublishView& view)
    : m_program(program), m_client(client), m_view(view) {
  // webRoot is copied at construction, so later changes to the options do not reach this
  // publisher.
  webRoot = program.options.webRoot;
}

void Publisher::setConnection(const SiteConnection& connection) { m_connection = connection; }

void Publisher::warn(const QString& text) {
  m_program.prompter().message(text, QString::fromLatin1(ProductName), MsgIcon::Exclamation, MsgButtons::OK);
}

bool Publisher::connect() {
  m_client.prepare();
  // Only the part before the first ":" decides whether the host is numeric. The whole address,
  // including any port, is handed to the client.
  const QString host = m_connection.address.section(QLatin1Char(':'), 0, 0);
  if (isNumericAddress(host))
    m_client.setHostAddress(m_connection.address);
  else
    m_client.setHostName(m_connection.address);
  m_client.setUserName(m_connection.userName);
  m_client.setPassword(m_connection.password);
  // A non-empty trustedKeyOverride takes the place of the key stored for the site.
  m_client.setTrustedKey(!trustedKeyOverride.isEmpty()
                             ? trustedKeyOverride
                             : trustedKeyFor(m_program, m_connection.siteName, m_connection.address));
  m_client.onIdle = [this] { m_view.serveEvents(); };
  // Each connect clears the record of sent files, the refusals and the count, so a new connection
  // begins a new run.
  startRun();
  m_connectResult = m_client.connect();
  return m_connectResult == FtpOk && m_client.connected();
}

void Publisher::disconnect() { m_client.disconnect(); }

void Publisher::startRun() {
  m_sentThisRun.clear();
  m_refusals.clear();
  m_filesSent = 0;
}

void Publisher::cancel() {
  m_cancelRequested = true;
  m_client.cancel();
}

bool Publisher::makeDirectories(const QString& remotePath, QString* failure) {
  for (const QString& dir : directoriesToMake(remotePath, m_connection.sitePrefix)) {
    RemoteFileInfo info;
    // A cancelled lookup stops at once. Any other lookup result falls through to making the
    // directory.
    const int looked = m_client.fileInfo(dir, &info);
    if (looked == FtpCancelled) return false;
    if (info.exists && info.directory) continue;
    // A refusal is not remembered: the next file asks again. Its reason is
    // the one to give when the file then cannot be stored.
    if (m_client.makeDirectory(dir) != FtpOk && failure->isEmpty())
      *failure = QStringLiteral("Cannot make directory ") + dir + QStringLiteral(": ") + m_client.lastError();
  }
  // The result is false only after a cancelled lookup. uploadFile ignores it and uses the failure
  // text instead.
  return true;
}

bool Publisher::uploadFile(const QString& localPath, const QString& remotePath) {
  m_currentName = QFileInfo(localPath).fileName();
  const FtpTransferType type = transferTypeFor(mode, localPath, siteAssistant);
  m_client.setTransferType(type);
  m_client.onIdle = [this] { m_view.serveEvents(); };
  const QString remoteKey = m_client.absolutePath(remotePath);
  // An empty absolute path is never recorded, so such a file is never skipped.
  if (!remoteKey.isEmpty() && m_sentThisRun.contains(remoteKey)) return true;  // sent once per run

  m_view.setBusy(true);
  // The flag is cleared for each file; publishFiles checks it before each reference, between
  // uploads.
  m_cancelRequested = false;
  m_view.setPercent(-1);
  m_view.setBytesText(QStringLiteral("Transferring ") + m_currentName);

  QString directoryFailure;
  // A directory that cannot be made does not stop the upload. Its reason is used only when storing
  // the file fails.
  makeDirectories(remotePath, &directoryFailure);

  std::optional<QByteArray> copy;
  QString readError;
  // A file is rewritten only when it goes as text and has a text extension, so a .gif forced into
  // Text mode is sent unchanged.
  const bool textFile = type == FtpTransferType::Text && isTextExtension(localPath, siteAssistant);
  const bool strip = textFile && stripWebRoot;
  const bool lowerReferences = textFile && lowerCase && isScannedExtension(localPath);
  const bool rewrite = strip || lowerReferences;
  if (rewrite) copy = rewrittenUploadCopy(localPath, webRoot, strip, lowerReferences, &readError);

  m_client.onProgress = [this](qint64 done, qint64 total, int percent) {
    const QString head = QStringLiteral("Transferring ") + m_currentName + QStringLiteral(": ");
    if (total <= 0) {
      m_view.setBytesText(head + QString::number(done) + QStringLiteral(" bytes copied"));
    } else {
      m_view.setPercent(percent);
      m_view.setBytesText(head + QString::number(done) + QStringLiteral(" of ") +
                          QString::number(total) + QStringLiteral(" bytes copied"));
    }
  };
  // FtpLocalFile is the result when a rewrite was wanted but the copy could not be read. The
  // reason then comes from the read, not from the client.
  int code = FtpLocalFile;
  if (m_cancelRequested)
    code = FtpCancelled;
  else if (!rewrite)
    code = m_client.put(localPath, remotePath);
  else if (copy)
    code = m_client.putData(*copy, remotePath);
  // Clearing the callback stops later client activity from reporting under this file's name.
  m_client.onProgress = nullptr;

  QString reason = code == FtpLocalFile && rewrite && !copy ? readError : m_client.lastError();
  // A directory failure replaces the reason for any failure except a cancel, since it probably
  // explains why the file could not be stored.
  if (!directoryFailure.isEmpty() && code != FtpOk && code != FtpCancelled) reason = directoryFailure;
  bool ok = false;
  // Cancellation is checked first, so a cancelled transfer is never reported as a transfer error.
  if (m_cancelRequested || code == FtpCancelled) {
    warn(withReason(QStringLiteral("Transfer cancelled"),
                    m_client.leftovers().isEmpty()
                        ? QString()
                        : QStringLiteral("The partial file ") + m_client.leftovers().last() +
                              QStringLiteral(" could not be removed from the server.")));
  } else if (code == FtpNotConnected) {
    warn(withReason(QStringLiteral("Error connecting to remote site"), reason));
  } else if (code != FtpOk) {
    warn(withReason(QStringLiteral("Error during transfer"), m_currentName + QStringLiteral(": ") + reason));
  } else {
    ok = true;
    if (!remoteKey.isEmpty()) m_sentThisRun.insert(remoteKey);
    // The count includes only files actually sent; files skipped as already sent this run are not
    // counted.
    ++m_filesSent;
  }
  m_view.setBusy(false);
  return ok;
}

bool Publisher::publishFiles(const QString& page, const QString& pageRemotePath, const QStringList& references,
                             const std::function<void(int index)>& referenceDone,
                             const std::function<void(int index, const QString& remote)>& referenceStarting) {
  // Two files under one remote name would overwrite each other: nothing goes.
  const QString collision =
      findRemoteCollision(QStringList{page} + references, webRoot, m_connection.sitePrefix, lowerCase, fullPath);
  if (!collision.isEmpty()) {
    warn(collision);
    return false;
  }
  // When the page fails, no references are sent.
  if (!uploadFile(page, pageRemotePath)) return false;
  bool allArrived = true;
  for (int i = 0; i < references.size(); ++i) {
    if (m_cancelRequested) {
      allArrived = false;
      break;
    }
    const QString& local = references.at(i);
    const QString remote = remotePathFor(local, webRoot, m_connection.sitePrefix, lowerCase, fullPath);
    if (referenceStarting) referenceStarting(i, remote);
    // A missing or non-regular file is skipped with a message, and the rest still go.
    if (!QFileInfo(local).isFile()) {
      m_view.setBytesText(QStringLiteral("Unable to open file ") + QFileInfo(local).fileName() +
                          QStringLiteral(", skipping..."));
      m_view.holdMessage(3000);
      allArrived = false;
      continue;
    }
    // Checked again as it is sent: a link may have changed since the list was made.
    const QString refusal = referenceRefusal(local, webRoot);
    if (!refusal.isEmpty()) {
      // Refusals collect in m_refusals for the whole run, until the next connect.
      m_refusals << local + QStringLiteral(" (") + refusal + QLatin1Char(')');
      m_view.setBytesText(QStringLiteral("Not published: ") + local + QStringLiteral(" (") + refusal +
                          QLatin1Char(')'));
      allArrived = false;
      continue;
    }
    if (uploadFile(local, remote)) {
      if (referenceDone) referenceDone(i);
    } else {
      allArrived = false;
    }
  }
  // The result is true only if the page and every reference arrived or had already been sent this
  // run.
  return allArrived;
}

}  // namespace vt

#include "publish/publisher.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

#include "publish/publish_paths.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/program_info.h"
#include "settings/text_codec.h"

namespace vt {

namespace {

void warn(Program& program, const QString& text) {
  program.prompter().message(text, QString::fromLatin1(ProductName), MsgIcon::Exclamation,
                             MsgButtons::OK);
}

// The file's text with the web root references replaced, in its own encoding.
// It is sent from memory: no temporary file to leave behind, and the local
// file is never touched.
std::optional<QByteArray> strippedCopy(const QString& path, const QString& webRoot) {
  QString text;
  TextEncoding encoding = TextEncoding::Utf8;
  if (!readTextFile(path, &text, &encoding)) return std::nullopt;
  return encodeText(StripWebRootText(text, webRoot), encoding);
}

}  // namespace

SiteConnection ConnectionFor(const SiteDefinition& site) {
  return {site.address.trimmed(), site.userName.trimmed(), site.password.trimmed(),
          SiteWebRootPrefix(site.webRoot)};
}

Publisher::Publisher(Program& program, FtpClient& client, PublishView& view)
    : m_program(program), m_client(client), m_view(view) {
  webRoot = program.Options.WebRoot;
}

void Publisher::setConnection(const SiteConnection& connection) { m_connection = connection; }

bool Publisher::connect() {
  m_client.prepare();
  if (IsNumericAddress(m_connection.address))
    m_client.setHostAddress(m_connection.address);
  else
    m_client.setHostName(m_connection.address);
  m_client.setUserName(m_connection.userName);
  m_client.setPassword(m_connection.password);
  m_client.onIdle = [this] { m_view.serveEvents(); };
  m_madeDirectories.clear();
  return m_client.connect() == FtpOk && m_client.connected();
}

void Publisher::disconnect() {
  m_client.disconnect();
  m_madeDirectories.clear();
}

void Publisher::cancel() {
  m_cancelRequested = true;
  m_client.cancel();
}

bool Publisher::UploadFile(const QString& localPath, const QString& remotePath) {
  m_currentName = QFileInfo(localPath).fileName();
  const FtpTransferType type = TransferTypeFor(mode, localPath, siteAssistant);
  m_client.setTransferType(type);
  m_client.onIdle = [this] { m_view.serveEvents(); };

  for (const QString& dir : DirectoriesToMake(remotePath, m_connection.sitePrefix)) {
    if (m_madeDirectories.contains(dir)) continue;
    // An existing directory answers with an error; that does no harm.
    m_client.makeDirectory(dir);
    m_madeDirectories.insert(dir);
  }

  m_view.setBusy(true);
  m_cancelRequested = false;
  m_view.setPercent(-1);
  m_view.setBytesText(QStringLiteral("Transferring ") + m_currentName);

  std::optional<QByteArray> copy;
  const bool strip = type == FtpTransferType::Text && stripWebRoot && IsTextExtension(localPath, siteAssistant);
  if (strip) copy = strippedCopy(localPath, webRoot);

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
  int code = FtpLocalFile;
  if (!strip)
    code = m_client.put(localPath, remotePath);
  else if (copy)
    code = m_client.putData(*copy, remotePath);
  m_client.onProgress = nullptr;

  bool ok = false;
  if (m_cancelRequested || code == FtpCancelled) {
    warn(m_program, QStringLiteral("Transfer cancelled"));
  } else if (code == FtpNotConnected) {
    warn(m_program, QStringLiteral("Error connecting to remote site"));
  } else if (code != FtpOk) {
    warn(m_program, QStringLiteral("Error during transfer"));
  } else {
    ok = true;
  }
  m_view.setBusy(false);
  return ok;
}

bool Publisher::PublishFiles(const QString& page, const QString& pageRemotePath,
                             const QStringList& references, bool lowerCase, bool fullPath,
                             const std::function<void(int index)>& referenceDone,
                             const std::function<void(int index, const QString& remote)>& referenceStarting) {
  if (!UploadFile(page, pageRemotePath)) return false;
  bool allArrived = true;
  for (int i = 0; i < references.size(); ++i) {
    if (m_cancelRequested) {
      allArrived = false;
      break;
    }
    const QString& local = references.at(i);
    const QString remote = RemotePathFor(local, webRoot, m_connection.sitePrefix, lowerCase, fullPath);
    if (referenceStarting) referenceStarting(i, remote);
    if (!QFileInfo(local).isFile()) {
      m_view.setBytesText(QStringLiteral("Unable to open file ") + QFileInfo(local).fileName() +
                          QStringLiteral(", skipping..."));
      m_view.holdMessage(3000);
      allArrived = false;
      continue;
    }
    if (UploadFile(local, remote)) {
      if (referenceDone) referenceDone(i);
    } else {
      allArrived = false;
    }
  }
  return allArrived;
}

}  // namespace vt

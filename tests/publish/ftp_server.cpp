/*
 * Runs a Python FTP server script as a child process that serves a fresh temporary directory. It
 * learns the port from the first line the script prints, reads served files straight from disk,
 * and stops the process in the destructor or in kill().
 */
#include "publish/ftp_server.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

namespace vt::test {

FtpServer::FtpServer(const FtpServerOptions& options) {
  QStringList args{QStringLiteral(VT_FTP_SERVER_SCRIPT), QStringLiteral("--root"), m_root.path(),
                   QStringLiteral("--user"), options.user, QStringLiteral("--password"),
                   options.password};
  if (options.throttle > 0) args << QStringLiteral("--throttle") << QString::number(options.throttle);
  if (options.lfListings) args << QStringLiteral("--lf-listings");
  if (options.noDelay) args << QStringLiteral("--nodelay");
  m_process.setProcessChannelMode(QProcess::SeparateChannels);
  m_process.start(QStringLiteral("/usr/bin/python3"), args);
  if (!m_process.waitForStarted(30000)) {
    m_error = m_process.errorString();
    return;
  }
  QByteArray out;
  QDeadlineTimer deadline(60000);
  // Reads stdout until a whole line arrives or 60 s pass, stopping early once the process has
  // exited so a dead script does not cost the full minute.
  while (!deadline.hasExpired() && !out.contains('\n')) {
    if (!m_process.waitForReadyRead(1000) && m_process.state() != QProcess::Running) break;
    out += m_process.readAllStandardOutput();
  }
  if (out.startsWith("PORT ")) m_port = out.mid(5).trimmed().toInt();
  // A missing "PORT " line or a non-positive port leaves started() false and keeps stdout plus
  // stderr as the reason.
  if (m_port <= 0) m_error = QString::fromUtf8(out + m_process.readAllStandardError());
}

FtpServer::~FtpServer() {
  if (m_process.state() != QProcess::NotRunning) {
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
      m_process.kill();
      m_process.waitForFinished(5000);
    }
  }
}

QByteArray FtpServer::read(const QString& relative) const {
  QFile file(root() + relative);
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  return file.readAll();
}

bool FtpServer::exists(const QString& relative) const { return QFileInfo::exists(root() + relative); }

void FtpServer::kill() {
  m_process.kill();
  m_process.waitForFinished(5000);
}

}  // namespace vt::test

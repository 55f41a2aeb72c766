/*
 * Starts the Python FTP test server as a child process and learns its port from the first line it
 * prints. The constructor passes the temporary root, the credentials and the options as
 * command-line flags. It waits up to 30 seconds for the process to start and up to 60 seconds for
 * a line beginning "PORT ". started() is true only once a positive port was read; otherwise
 * error() holds the process error or its output. kill() and the destructor stop the process.
 */
#include "site_server.h"

#include <QDeadlineTimer>

namespace vt::test {

SiteServer::SiteServer(const SiteServerOptions& options) {
  QStringList args{QStringLiteral(VT_SITE_SERVER_SCRIPT), QStringLiteral("--root"), m_root.path(),
                   QStringLiteral("--user"), user(), QStringLiteral("--password"), password()};
  if (options.throttle > 0) args << QStringLiteral("--throttle") << QString::number(options.throttle);
  if (options.evil) args << QStringLiteral("--evil");
  if (options.diskFull) args << QStringLiteral("--disk-full");
  m_process.start(QStringLiteral("/usr/bin/python3"), args);
  if (!m_process.waitForStarted(30000)) {
    m_error = m_process.errorString();
    return;
  }
  QByteArray out;
  QDeadlineTimer deadline(60000);
  // Reads until a newline arrives, the deadline passes or the process stops; each wait is capped
  // at one second so the deadline is checked again.
  while (!deadline.hasExpired() && !out.contains('\n')) {
    if (!m_process.waitForReadyRead(1000) && m_process.state() != QProcess::Running) break;
    out += m_process.readAllStandardOutput();
  }
  // For the output "PORT 2121\n", mid(5) trimmed gives 2121.
  if (out.startsWith("PORT ")) m_port = out.mid(5).trimmed().toInt();
  // With no port, stdout and stderr together become the error text.
  if (m_port <= 0) m_error = QString::fromUtf8(out + m_process.readAllStandardError());
}

SiteServer::~SiteServer() { kill(); }

void SiteServer::kill() {
  // Returns early when the process has already stopped, so calling kill() before the destructor
  // does no harm.
  if (m_process.state() == QProcess::NotRunning) return;
  m_process.kill();
  m_process.waitForFinished(5000);
}

}  // namespace vt::test

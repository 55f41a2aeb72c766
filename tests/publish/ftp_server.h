#pragma once
// A real FTP server (pyftpdlib) on 127.0.0.1 and a free port, with its own
// temporary root, started and stopped by the test that owns it.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vt::test {

struct FtpServerOptions {
  QString user = QStringLiteral("user");
  QString password = QStringLiteral("secret");
  int throttle = 0;  // bytes per second, 0 = no limit
  bool lfListings = false;
  bool noDelay = false;
};

class FtpServer {
 public:
  explicit FtpServer(const FtpServerOptions& options = {});
  ~FtpServer();
  bool started() const { return m_port > 0; }
  int port() const { return m_port; }
  QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
  // The served directory, ending in "/".
  QString root() const { return m_root.path() + QLatin1Char('/'); }
  QByteArray read(const QString& relative) const;
  bool exists(const QString& relative) const;
  // Ends the server at once (SIGKILL).
  void kill();
  // Why start failed.
  QString error() const { return m_error; }

 private:
  QTemporaryDir m_root;
  QProcess m_process;
  int m_port = 0;
  QString m_error;
};

}  // namespace vt::test

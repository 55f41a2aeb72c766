#pragma once
// The Site Assistant's test FTP server (pyftpdlib) on 127.0.0.1 and a free
// port, serving its own temporary directory; started and stopped by the test.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vt::test {

struct SiteServerOptions {
  int throttle = 0;        // bytes per second, 0 = no limit
  bool evil = false;       // listings also name "../../evil", "/etc/x"...
  bool diskFull = false;   // every write fails with ENOSPC
};

class SiteServer {
 public:
  explicit SiteServer(const SiteServerOptions& options = {});
  ~SiteServer();
  bool started() const { return m_port > 0; }
  QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
  QString user() const { return QStringLiteral("user"); }
  QString password() const { return QStringLiteral("pw-Zq81x"); }
  // The served directory, ending in "/".
  QString root() const { return m_root.path() + QLatin1Char('/'); }
  void kill();
  QString error() const { return m_error; }

 private:
  QTemporaryDir m_root;
  QProcess m_process;
  int m_port = 0;
  QString m_error;
};

}  // namespace vt::test

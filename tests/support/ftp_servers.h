#pragma once
// FTP servers for the publishing tests, started on 127.0.0.1 by the test that
// owns them and stopped with it, each serving a temporary directory of its own.
//
//  - Vsftpd: the production server Debian ships, with its default settings
//    where they matter (local_umask 077, plain LIST hiding dot files, no
//    ASCII conversion), logging in a local system user made for the tests.
//    It needs root; with `tls` it requires TLS and shows a self-signed
//    certificate made for the test.
//  - Scripted (pyftpdlib): for misbehaviour a real server does not show on
//    demand: dropped or short uploads, a refused SIZE, unsafe listings, a
//    full disk, a throttled link.
//
// Under CI (CI=true) a server that cannot start fails the test; elsewhere the
// test is skipped with the reason (VT_START_SERVER).

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace vt::test {

enum class FtpServerKind { Vsftpd, Scripted };

struct FtpServerOptions {
  // vsftpd only: TLS required for the login and the data, self-signed certificate.
  bool tls = false;
  // Scripted server only.
  int throttle = 0;          // bytes per second, 0 = no limit
  bool lfListings = false;   // listings with bare LF line ends
  bool noDelay = false;      // TCP_NODELAY on the server's sockets
  bool evil = false;         // listings also name "../../evil", "/etc/x"...
  bool diskFull = false;     // every write fails with ENOSPC
  qint64 dropAfter = -1;     // an upload's connections are dropped after this many bytes
  qint64 storeShort = -1;    // an upload keeps only this many bytes and still answers 226
  bool refuseSize = false;   // SIZE is refused
};

class FtpTestServer {
 public:
  FtpTestServer(FtpServerKind kind, const FtpServerOptions& options = {});
  ~FtpTestServer();
  FtpTestServer(const FtpTestServer&) = delete;
  FtpTestServer& operator=(const FtpTestServer&) = delete;

  FtpServerKind kind() const { return m_kind; }
  bool started() const { return m_port > 0; }
  // Why the server did not start.
  QString error() const { return m_error; }
  int port() const { return m_port; }
  QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
  QString user() const { return m_user; }
  QString password() const { return m_password; }
  // The served directory, ending in "/". The client logs in there.
  QString root() const { return m_root.path() + QLatin1Char('/'); }
  // The TLS certificate's public key pin, "sha256//...".
  QString certificatePin() const { return m_pin; }

  // Files in the served directory, as the server stored them.
  QByteArray read(const QString& relative) const;
  bool exists(const QString& relative) const;
  // Permission bits, -1 when missing.
  int mode(const QString& relative) const;
  // Writes a file as if the server's user had uploaded it earlier.
  void put(const QString& relative, const QByteArray& bytes, int mode = 0644) const;
  void makeDirectory(const QString& relative) const;
  // Every file below the root (relative paths), dot files included.
  QStringList files() const;

  // Ends the server at once (SIGKILL).
  void kill();

 private:
  void startVsftpd(const FtpServerOptions& options);
  void startScripted(const FtpServerOptions& options);
  void giveToServerUser(const QString& path) const;

  FtpServerKind m_kind;
  QTemporaryDir m_root;
  QTemporaryDir m_work;  // vsftpd's configuration, certificate and log
  QProcess m_process;
  int m_port = 0;
  QString m_user;
  QString m_password;
  QString m_pin;
  QString m_error;
  int m_uid = -1;
  int m_gid = -1;
};

// Starts a server into `var` (a std::unique_ptr<FtpTestServer>), or skips the
// test (fails it under CI) when it cannot start.
bool maySkipMissingServer();
#define VT_START_SERVER(var, ...)                                                              \
  do {                                                                                         \
    var = std::make_unique<::vt::test::FtpTestServer>(__VA_ARGS__);                            \
    if (!var->started()) {                                                                     \
      if (::vt::test::maySkipMissingServer()) GTEST_SKIP() << var->error().toStdString();      \
      FAIL() << "FTP server did not start: " << var->error().toStdString();                    \
    }                                                                                          \
  } while (0)

}  // namespace vt::test

/*
 * Starts and stops the FTP servers that publishing tests log into, and gives tests direct access
 * to the served files. The constructor checks both temporary directories, then starts either
 * vsftpd or a Python scripted server. vsftpd needs root, a system test user with a fixed password,
 * a generated configuration and, optionally, a self-signed certificate. The scripted server takes
 * its options as command-line flags. A server counts as started only once m_port is positive;
 * every failure path leaves its reason in m_error instead. The file helpers work directly on the
 * served directory and, for vsftpd, hand what they create to the test user.
 */
#include "support/ftp_servers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/wait.h"

namespace vt::test {

namespace {

constexpr const char* SystemUser = "vtftptest";
constexpr const char* SystemPassword = "vt-Ftp7q2Lw";

// Runs a program to its end; its output, or nothing when it failed.
bool run(const QString& program, const QStringList& args, QString* output = nullptr,
         const QByteArray& input = QByteArray()) {
  QProcess p;
  // Merged channels put error text into the output that is returned.
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  if (!p.waitForStarted(10000)) {
    if (output) *output = program + QStringLiteral(": ") + p.errorString();
    return false;
  }
  // Closing the write channel after the input gives programs that read stdin, such as chpasswd,
  // their end of input.
  if (!input.isEmpty()) p.write(input);
  p.closeWriteChannel();
  p.waitForFinished(60000);
  if (output) *output = QString::fromUtf8(p.readAll()).trimmed();
  // Success requires both a normal exit and exit code 0.
  return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Listening on port 0 lets the system choose a free port; the probe closes on return, and 0 means
// no port could be had.
int freePort() {
  QTcpServer probe;
  if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
  return probe.serverPort();
}

// The test user exists and has the known password (set once per process; the
// same value every time, so processes running side by side agree).
bool ensureSystemUser(QString* error) {
  // Static, so the result, failure included, is computed once per process; later servers reuse it
  // without trying again.
  static int state = 0;  // 0 unknown, 1 ready, -1 failed
  static QString failure;
  if (state == 0) {
    QString out;
    // useradd runs only when the account is missing. If useradd fails but the account then exists,
    // for example because another process made it, that still counts as success.
    if (!getpwnam(SystemUser) &&
        !run(QStringLiteral("useradd"), {QStringLiteral("--system"), QStringLiteral("--no-create-home"),
                                         QStringLiteral("--home-dir"), QStringLiteral("/"), QStringLiteral("--shell"),
                                         QStringLiteral("/bin/sh"), QString::fromLatin1(SystemUser)},
             &out) &&
        !getpwnam(SystemUser)) {
      failure = QStringLiteral("cannot make the test user: ") + out;
      state = -1;
    }
    bool set = false;
    // Up to 20 tries, 200 ms apart, so about 4 seconds; the loop is skipped when the user could
    // not be made.
    for (int attempt = 0; state == 0 && attempt < 20 && !set; ++attempt) {
      set = run(QStringLiteral("chpasswd"), {}, &out,
                QByteArray(SystemUser) + ':' + QByteArray(SystemPassword) + '\n');
      if (!set) QThread::msleep(200);  // another test process holds the password file
    }
    if (state == 0 && !set) {
      failure = QStringLiteral("cannot set the test user's password: ") + out;
      state = -1;
    }
    if (state == 0) state = 1;
  }
  // The error is written only on failure, and the pointer is dereferenced without a check, so
  // callers must pass one.
  if (state < 0) *error = failure;
  return state > 0;
}

// True when a server on the port greets a new connection.
bool greets(int port) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, quint16(port));
  // 220 is the FTP service-ready reply; the server gets 1 s to accept and 3 s to greet.
  return socket.waitForConnected(1000) && socket.waitForReadyRead(3000) && socket.readAll().startsWith("220");
}

}  // namespace

// Skipping is allowed unless CI is exactly "true".
bool maySkipMissingServer() { return qEnvironmentVariable("CI") != QLatin1String("true"); }

FtpTestServer::FtpTestServer(FtpServerKind kind, const FtpServerOptions& options) : m_kind(kind) {
  // Returning here leaves m_port at 0, so started() is false and error() gives the reason.
  if (!m_root.isValid() || !m_work.isValid()) {
    m_error = QStringLiteral("no temporary directory");
    return;
  }
  if (kind == FtpServerKind::Vsftpd)
    startVsftpd(options);
  else
    startScripted(options);
}

FtpTestServer::~FtpTestServer() { kill(); }

void FtpTestServer::startScripted(const FtpServerOptions& options) {
  m_user = QStringLiteral("user");
  m_password = QStringLiteral("pw-Zq81x");
  QStringList args{QStringLiteral(VT_FTP_TEST_SERVER_SCRIPT), QStringLiteral("--root"), m_root.path(),
                   QStringLiteral("--user"), m_user, QStringLiteral("--password"), m_password};
  if (options.throttle > 0) args << QStringLiteral("--throttle") << QString::number(options.throttle);
  if (options.lfListings) args << QStringLiteral("--lf-listings");
  if (options.noDelay) args << QStringLiteral("--nodelay");
  if (options.evil) args << QStringLiteral("--evil");
  if (options.diskFull) args << QStringLiteral("--disk-full");
  // -1 turns these options off; 0 is a real value and is passed through.
  if (options.dropAfter >= 0) args << QStringLiteral("--drop-after") << QString::number(options.dropAfter);
  if (options.storeShort >= 0) args << QStringLiteral("--store-short") << QString::number(options.storeShort);
  if (options.refuseSize) args << QStringLiteral("--refuse-size");
  m_process.setProcessChannelMode(QProcess::SeparateChannels);
  m_process.start(QStringLiteral("/usr/bin/python3"), args);
  if (!m_process.waitForStarted(30000)) {
    m_error = m_process.errorString();
    return;
  }
  // The server's first line names the port it listens on.
  QByteArray out;
  // Reads stdout until a full line arrives or the process stops, for up to 60 s.
  waitUntil(
      [&] {
        out += m_process.readAllStandardOutput();
        return out.contains('\n') || m_process.state() != QProcess::Running;
      },
      60000);
  // For "PORT 2121\n", mid(5) gives "2121\n", which trims to 2121. Any other first line, or an
  // early exit, leaves m_port at 0 with stdout and stderr as the error.
  if (out.startsWith("PORT ")) m_port = out.mid(5).trimmed().toInt();
  if (m_port <= 0) m_error = QString::fromUtf8(out + m_process.readAllStandardError());
}

void FtpTestServer::startVsftpd(const FtpServerOptions& options) {
  if (geteuid() != 0) {
    m_error = QStringLiteral("vsftpd needs root to log local users in; these tests run as uid %1").arg(geteuid());
    return;
  }
  if (!QFileInfo::exists(QStringLiteral("/usr/sbin/vsftpd"))) {
    m_error = QStringLiteral("vsftpd is not installed (scripts/install-deps.sh installs it)");
    return;
  }
  if (!ensureSystemUser(&m_error)) return;
  // ensureSystemUser succeeded, so the account exists here.
  const passwd* account = getpwnam(SystemUser);
  m_uid = int(account->pw_uid);
  m_gid = int(account->pw_gid);
  m_user = QString::fromLatin1(SystemUser);
  m_password = QString::fromLatin1(SystemPassword);
  // The directory named by secure_chroot_dir below is made here, since vsftpd expects it to exist.
  QDir().mkpath(QStringLiteral("/var/run/vsftpd/empty"));
  // The served root belongs to the test user and is mode 0755, so the logged-in user can write to
  // it and list it.
  giveToServerUser(m_root.path());
  ::chmod(QFile::encodeName(m_root.path()).constData(), 0755);

  const int port = freePort();
  const QString work = m_work.path() + QLatin1Char('/');
  // After .arg(port) fills %1, the pair fills %2 with the root and %3 with the work directory,
  // which ends in "/", so the log lands at work/vsftpd.log.
  QString config = QStringLiteral(
                       "listen=YES\nlisten_address=127.0.0.1\nlisten_port=%1\nbackground=NO\n"
                       "anonymous_enable=NO\nlocal_enable=YES\nwrite_enable=YES\n"
                       "pam_service_name=vsftpd\nsecure_chroot_dir=/var/run/vsftpd/empty\n"
                       "local_root=%2\nuserlist_enable=NO\n"
                       // A container has no room for vsftpd's own sandboxes.
                       "seccomp_sandbox=NO\nisolate=NO\nisolate_network=NO\n"
                       "pasv_enable=YES\npasv_address=127.0.0.1\n"
                       "xferlog_enable=YES\nvsftpd_log_file=%3vsftpd.log\n")
                       .arg(port)
                       .arg(m_root.path(), work);
  if (options.tls) {
    QString out;
    // Writes an unencrypted key (-nodes) and a self-signed certificate into the work directory,
    // where the TLS settings below point.
    if (!run(QStringLiteral("openssl"),
             {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
              QStringLiteral("-nodes"), QStringLiteral("-keyout"), work + QStringLiteral("key.pem"),
              QStringLiteral("-out"), work + QStringLiteral("cert.pem"), QStringLiteral("-days"), QStringLiteral("2"),
              QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1/O=Veltrane test server")},
             &out)) {
      m_error = QStringLiteral("openssl: ") + out;
      return;
    }
    // Hashes the certificate's DER public key with SHA-256 and base64-encodes it; with the
    // "sha256//" prefix this becomes the pin returned by certificatePin().
    if (!run(QStringLiteral("sh"),
             {QStringLiteral("-c"),
              QStringLiteral("openssl x509 -in '%1cert.pem' -pubkey -noout | openssl pkey -pubin -outform der | "
                             "openssl dgst -sha256 -binary | base64")
                  .arg(work)},
             &out)) {
      m_error = QStringLiteral("openssl: ") + out;
      return;
    }
    m_pin = QStringLiteral("sha256//") + out.trimmed();
    // Every %1 here is replaced by the work directory.
    config += QStringLiteral(
                  "ssl_enable=YES\nrsa_cert_file=%1cert.pem\nrsa_private_key_file=%1key.pem\n"
                  "force_local_logins_ssl=YES\nforce_local_data_ssl=YES\nallow_anon_ssl=NO\n"
                  "require_ssl_reuse=NO\nssl_ciphers=HIGH\n")
                  .arg(work);
  }
  QFile file(work + QStringLiteral("vsftpd.conf"));
  if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) < 0) {
    m_error = QStringLiteral("cannot write the vsftpd configuration");
    return;
  }
  file.close();
  m_process.setProcessChannelMode(QProcess::MergedChannels);
  m_process.start(QStringLiteral("/usr/sbin/vsftpd"), {file.fileName()});
  if (!m_process.waitForStarted(10000)) {
    m_error = QStringLiteral("vsftpd: ") + m_process.errorString();
    return;
  }
  // Up when it greets; a server that ends (a bad configuration) is not waited for.
  bool greeted = false;
  // `greeted` is assigned inside the lambda, so after the wait it tells whether the server
  // answered or whether it exited first; the limit is 20 s.
  waitUntil([&] { return (greeted = greets(port)) || m_process.state() != QProcess::Running; }, 20000);
  if (!greeted) {
    m_error = QStringLiteral("vsftpd did not answer: ") + QString::fromUtf8(m_process.readAll());
    // A server that never greeted is killed so it does not linger; m_port stays 0.
    kill();
    return;
  }
  m_port = port;
}

void FtpTestServer::kill() {
  // Does nothing once stopped, so the destructor can follow an earlier kill.
  if (m_process.state() == QProcess::NotRunning) return;
  m_process.kill();
  m_process.waitForFinished(5000);
}

void FtpTestServer::giveToServerUser(const QString& path) const {
  // Only a vsftpd server has m_uid set; a failed chown is ignored.
  if (m_uid >= 0 && ::chown(QFile::encodeName(path).constData(), uid_t(m_uid), gid_t(m_gid)) != 0) return;
}

QByteArray FtpTestServer::read(const QString& relative) const {
  QFile file(root() + relative);
  // A missing file reads as "<missing>", so a test can tell it apart from an empty file.
  if (!file.open(QIODevice::ReadOnly)) return QByteArrayLiteral("<missing>");
  return file.readAll();
}

bool FtpTestServer::exists(const QString& relative) const { return QFileInfo::exists(root() + relative); }

int FtpTestServer::mode(const QString& relative) const {
  struct stat st {};
  if (::stat(QFile::encodeName(root() + relative).constData(), &st) != 0) return -1;
  // Keeps the permission, setuid, setgid and sticky bits and drops the file type, so 0100644
  // becomes 0644.
  return int(st.st_mode & 07777);
}

void FtpTestServer::makeDirectory(const QString& relative) const {
  QString done = root();
  // Creates each level in turn: "a/b" makes root/a/, then root/a/b/. An existing level is still
  // handed to the test user.
  for (const QString& part : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    done += part + QLatin1Char('/');
    QDir().mkdir(done);
    giveToServerUser(done);
  }
}

void FtpTestServer::put(const QString& relative, const QByteArray& bytes, int mode) const {
  const qsizetype slash = relative.lastIndexOf(QLatin1Char('/'));
  // Only a slash after the first character names a directory to create.
  if (slash > 0) makeDirectory(relative.left(slash));
  QFile file(root() + relative);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  file.close();
  ::chmod(QFile::encodeName(file.fileName()).constData(), mode_t(mode));
  giveToServerUser(file.fileName());
}

QStringList FtpTestServer::files() const {
  QStringList found;
  // Hidden and System include dot files; sorting gives a stable order for comparisons.
  QDirIterator it(root(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) found << QDir(root()).relativeFilePath(it.next());
  found.sort();
  return found;
}

}  // namespace vt::test

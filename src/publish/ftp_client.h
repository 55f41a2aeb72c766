#pragma once
// The FTP client of the publishing windows, over libcurl: one easy handle per
// window, so the control connection is kept between calls.
//
// Every call blocks until its command has finished, but keeps serving the
// caller: onIdle runs every few tens of milliseconds and onProgress while a
// file moves, so a window can paint its progress and take a Cancel click.
// cancel() stops the call in progress within one idle interval.
//
// Remote paths: an absolute path ("/www/a") is used as it is; any other path is
// taken below currentDirectory(). The client keeps the current directory
// itself and sends every command with a full path, so no command depends on
// the server's own working directory. Names holding CR, LF or NUL are refused
// before anything is sent. The password never goes into a URL, a log or an
// error text.

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

namespace vt {

enum class FtpTransferType { Text = 0, Binary = 1 };

// Result codes. 0 is success; FtpNotConnected is the not-connected failure the
// callers tell apart; every other value is some other failure.
inline constexpr int FtpOk = 0;
inline constexpr int FtpFailed = 1;
inline constexpr int FtpNotConnected = 22008;
inline constexpr int FtpCancelled = 22009;
inline constexpr int FtpBadName = 22010;     // CR, LF or NUL in a name; an empty name
inline constexpr int FtpBusy = 22011;        // a call made while another one runs
inline constexpr int FtpBadAddress = 22012;  // an address that is no host name or number
inline constexpr int FtpLocalFile = 22013;   // the local file cannot be read or written

struct FtpTimeouts {
  int connectSeconds = 20;   // TCP connect and login
  int responseSeconds = 30;  // one server reply
  int stallSeconds = 60;     // a transfer that moves less than one byte a second that long
};

class FtpClient {
 public:
  FtpClient();
  ~FtpClient();
  FtpClient(const FtpClient&) = delete;
  FtpClient& operator=(const FtpClient&) = delete;

  // Forgets the connection values (the connection itself stays until disconnect).
  void prepare();
  // The host: a dotted IPv4 address or a host name, either optionally
  // followed by ":port". Both setters end in the same place; the callers
  // choose one by IsNumericAddress.
  void setHostAddress(const QString& address);
  void setHostName(const QString& name);
  QString host() const;
  void setUserName(const QString& user);
  void setPassword(const QString& password);
  // The window's setting value; kept and readable, with no effect on the protocol.
  void setSetting(int value) { m_setting = value; }
  int setting() const { return m_setting; }
  void setTimeouts(const FtpTimeouts& timeouts);
  // TLS is used whenever the server offers it; with this on, a server
  // without TLS is refused.
  void setRequireTls(bool on);
  // Extended passive mode (EPSV, the default) or plain PASV.
  void setUseEpsv(bool on);

  // Logs in; 0 when logged in.
  int connect();
  bool connected() const { return m_connected; }
  // Closes the connection; 0 on success.
  int disconnect();
  // Stops the call in progress; it then returns FtpCancelled. Safe from any thread.
  void cancel();
  bool cancelRequested() const { return m_cancel.load(); }

  // The remote working directory ("/" based).
  QString currentDirectory() const { return m_cwd; }
  int changeDirectory(const QString& path);
  int makeDirectory(const QString& path);
  int removeDirectory(const QString& path);
  int deleteFile(const QString& path);
  int rename(const QString& oldPath, const QString& newPath);

  void setTransferType(FtpTransferType type) { m_type = type; }
  FtpTransferType transferType() const { return m_type; }
  // Sends the local file to the remote path.
  int put(const QString& localPath, const QString& remotePath);
  // Sends bytes held in memory (a rewritten copy of a file) to the remote path.
  int putData(const QByteArray& data, const QString& remotePath);
  // Fetches the remote file into the local path, written whole when complete;
  // a failed or cancelled transfer leaves an existing local file as it was.
  int get(const QString& remotePath, const QString& localPath);

  // The long listing of a directory, read in pieces; lines end in CR LF
  // whatever the server sent.
  int openListing(const QString& path, bool longFormat = true);
  // The next piece of at most maxCount characters; count receives its length
  // (0 at the end).
  QByteArray readListing(int maxCount, int* count);
  void closeListing();

  // The last failure, for the window's own messages; never holds the password.
  QString lastError() const { return m_lastError; }

  // Called while a file moves: bytes so far, file length (0 when the server
  // does not tell it) and percent done.
  std::function<void(qint64 done, qint64 total, int percent)> onProgress;
  // Called every few tens of milliseconds during any call.
  std::function<void()> onIdle;

  // The absolute remote path of a path given to the client; empty when the
  // name is refused.
  QString absolutePath(const QString& path) const;
  // The URL of an absolute remote path, each segment percent-encoded.
  QString urlFor(const QString& absolutePath, bool directory) const;
  // True when the name holds no CR, LF or NUL.
  static bool IsSendableName(const QString& name);
  // "/" + the path with "." and ".." resolved; ".." above the top stays there.
  static QString CleanRemotePath(const QString& path);

 private:
  struct Request;
  int perform(Request& request);
  int runCommands(const QStringList& commands);
  void resetHandle();
  void progress(qint64 done, qint64 total);
  void idle();
  void deliverProgress();
  static int xferInfo(void* self, qint64 dltotal, qint64 dlnow, qint64 ultotal, qint64 ulnow);

  struct Curl;
  std::unique_ptr<Curl> m_curl;
  QString m_host;
  QString m_user;
  QString m_password;
  int m_setting = 0;
  FtpTimeouts m_timeouts;
  bool m_requireTls = false;
  bool m_useEpsv = true;
  bool m_connected = false;
  bool m_busy = false;
  bool m_disconnectPending = false;
  std::atomic<bool> m_cancel{false};
  QString m_cwd = QStringLiteral("/");
  FtpTransferType m_type = FtpTransferType::Binary;
  QByteArray m_listing;
  qsizetype m_listingPos = 0;
  QString m_lastError;
  int m_lastPercent = -1;
  qint64 m_lastProgressMs = 0;
  QElapsedTimer m_progressClock;
  QElapsedTimer m_idleClock;
  bool m_uploading = false;
  qint64 m_uploadSize = 0;
  std::atomic<qint64> m_done{-1};  // set on the worker thread
  std::atomic<qint64> m_total{0};
};

}  // namespace vt

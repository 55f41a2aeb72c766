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
//
// Uploads never leave half a file under the final name: a file goes to a
// temporary name beside its target, the server is asked for the size it
// stored, and only a whole file is renamed over the target, which then gets
// the permissions the old file had. Text transfers (the FTP ASCII type) send
// every line end as CR LF exactly once, and a text download is written with
// CR LF line ends. A download reaches its local file only when complete.
//
// TLS is used whenever the server offers it. A certificate that does not
// verify is refused during the handshake, before the user name is sent, and
// what the server showed is kept (refusedCertificate) so that the user can
// choose to trust that key for the site: with a trusted key the server must
// show exactly that public key, and TLS is required.

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QIODevice;

namespace vt {

enum class FtpTransferType { Text = 0, Binary = 1 };

// Result codes. 0 is success; FtpNotConnected is the not-connected failure the
// callers tell apart; every other value is some other failure.
inline constexpr int FtpOk = 0;
inline constexpr int FtpFailed = 1;
inline constexpr int FtpNotConnected = 22008;
inline constexpr int FtpCancelled = 22009;
inline constexpr int FtpBadName = 22010;      // CR, LF or NUL in a name; an empty name
inline constexpr int FtpBusy = 22011;         // a call made while another one runs
inline constexpr int FtpBadAddress = 22012;   // an address that is no host name or number
inline constexpr int FtpLocalFile = 22013;    // the local file cannot be read or written
inline constexpr int FtpSizeMismatch = 22014; // the server stored another size than was sent
inline constexpr int FtpCertificate = 22015;  // the server's certificate or key was refused

struct FtpTimeouts {
  int connectSeconds = 20;   // TCP connect and login
  int responseSeconds = 30;  // one server reply
  int stallSeconds = 60;     // a transfer that moves less than one byte a second that long
};

// What a server holds under one name, as its long listing shows it.
struct RemoteFileInfo {
  bool exists = false;
  bool directory = false;
  qint64 size = -1;  // -1 when not listed
  int mode = -1;     // permission bits, -1 when not listed
};

// The certificate a server showed in a refused TLS handshake.
struct ServerCertificate {
  QString subject;
  QString issuer;
  QString validFrom;
  QString validUntil;
  // The public key's pin as libcurl takes it: "sha256//" + base64 of the
  // SHA-256 hash of the key (its DER SubjectPublicKeyInfo).
  QString publicKeyPin;
  // Why it was refused ("self-signed certificate", "the key is not the trusted one").
  QString problem;
  bool isValid() const { return !publicKeyPin.isEmpty(); }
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
  // choose one by isNumericAddress.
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
  // A public key pin ("sha256//...") the server must show; empty for the
  // usual certificate check.
  void setTrustedKey(const QString& pin);
  // Extended passive mode (EPSV, the default) or plain PASV.
  void setUseEpsv(bool on);

  // Logs in; 0 when logged in. FtpCertificate when the server's certificate
  // or key was refused (refusedCertificate() tells what it showed).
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
  // Sends the local file to the remote path, replacing an existing file only
  // once the whole file has arrived.
  int put(const QString& localPath, const QString& remotePath);
  // The same for bytes held in memory (a rewritten copy of a file).
  int putData(const QByteArray& data, const QString& remotePath);
  // Fetches the remote file into the local path, streamed to a temporary file
  // that replaces the local file when complete; a failed or cancelled
  // transfer leaves an existing local file as it was.
  int get(const QString& remotePath, const QString& localPath);

  // What the server holds under a path, from a listing of its directory
  // (hidden files included), read once per directory and connection.
  int fileInfo(const QString& path, RemoteFileInfo* info);

  // The long listing of a directory, dot files included, read in pieces;
  // lines end in CR LF whatever the server sent.
  int openListing(const QString& path, bool longFormat = true);
  // The next piece of at most maxCount characters; count receives its length
  // (0 at the end).
  QByteArray readListing(int maxCount, int* count);
  void closeListing();

  // The last failure with its reason (the server's reply or the library's
  // message), for the window's own messages; never holds the password.
  QString lastError() const { return m_lastError; }
  const ServerCertificate& refusedCertificate() const { return m_certificate; }
  // Temporary upload files that could not be removed after a failure.
  QStringList leftovers() const { return m_leftovers; }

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
  static bool isSendableName(const QString& name);
  // "/" + the path with "." and ".." resolved; ".." above the top stays there.
  static QString cleanRemotePath(const QString& path);
  // The name a file travels under before it replaces name, and the test for it.
  static QString temporaryUploadName(const QString& name);
  static bool isTemporaryUploadName(const QString& name);

 private:
  struct Request;
  struct Curl;
  class UploadSource;
  int perform(Request& request);
  int runCommands(const QStringList& commands);
  int putFrom(QIODevice& source, const QString& remotePath);
  int listDirectory(const QString& directory, QByteArray* listing);
  void rememberListing(const QString& directory, const QByteArray& listing);
  void forgetListing(const QString& path);
  // Keeps a known listing up to date after a change of ours (nothing: gone).
  void noteEntry(const QString& path, const std::optional<RemoteFileInfo>& info);
  qint64 storedSize(const QString& directory, const QString& name);
  bool removeTemporary(const QString& path);
  void resetHandle();
  // The TYPE command a file transfer needs first, if any.
  QStringList typeCommands(bool text);
  // After a file transfer: ascii tells the type the server was left in.
  void noteTransferType(bool succeeded, bool ascii);
  void noteListing(bool succeeded);
  QString reasonFor(int curlCode, const QString& curlError) const;
  void progress(qint64 done, qint64 total);
  void idle();
  void deliverProgress();
  static int xferInfo(void* self, qint64 dltotal, qint64 dlnow, qint64 ultotal, qint64 ulnow);

  std::unique_ptr<Curl> m_curl;
  QString m_host;
  QString m_user;
  QString m_password;
  QString m_trustedKey;
  int m_setting = 0;
  FtpTimeouts m_timeouts;
  bool m_requireTls = false;
  bool m_useEpsv = true;
  bool m_connected = false;
  bool m_busy = false;
  bool m_disconnectPending = false;
  // The transfer type of the connection as libcurl believes it and as the
  // server has it: text transfers set ASCII behind libcurl's back, so that
  // libcurl never converts line ends itself, and consecutive text files need
  // no TYPE command each.
  enum class WireType { Unknown, Ascii, Image };
  WireType m_curlType = WireType::Unknown;
  WireType m_serverType = WireType::Unknown;
  QElapsedTimer m_lastTransfer;
  bool m_reconnected = false;  // the last call opened a new connection
  std::atomic<bool> m_cancel{false};
  QString m_cwd = QStringLiteral("/");
  FtpTransferType m_type = FtpTransferType::Binary;
  QByteArray m_listing;
  qsizetype m_listingPos = 0;
  // Directory listings of this connection: directory -> name -> entry.
  QHash<QString, QHash<QString, RemoteFileInfo>> m_directories;
  QString m_lastError;
  QStringList m_replies;  // the server's reply lines of the last call
  ServerCertificate m_certificate;
  QStringList m_leftovers;
  int m_lastPercent = -1;
  qint64 m_lastProgressMs = 0;
  QElapsedTimer m_progressClock;
  QElapsedTimer m_idleClock;
  bool m_uploading = false;
  bool m_reportProgress = false;
  qint64 m_uploadSize = 0;
  std::atomic<qint64> m_done{-1};  // set on the worker thread
  std::atomic<qint64> m_total{0};
};

// Line ends as CR LF, each exactly once: a LF not preceded by CR gets one; an
// existing CR LF and every other byte stay. previousWasCr carries the state
// from one piece of a stream to the next.
QByteArray withCrLfLineEnds(QByteArrayView piece, bool* previousWasCr);

}  // namespace vt

#include "publish/ftp_client.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <curl/curl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "settings/safe_write.h"

namespace vt {

namespace {

struct CurlGlobal {
  CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

void ensureCurl() { static CurlGlobal global; }

// Failures after which the control connection cannot be trusted any more.
bool isConnectionLost(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_LOGIN_DENIED:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_WEIRD_SERVER_REPLY:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
      return true;
    default:
      return false;
  }
}

QByteArray withCrLf(const QByteArray& text) {
  QByteArray out;
  out.reserve(text.size() + text.size() / 40);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char c = text.at(i);
    if (c == '\n' && (i == 0 || text.at(i - 1) != '\r')) out.append('\r');
    out.append(c);
  }
  return out;
}

// A host name, a dotted number or a bracketed IPv6 address, with an optional
// port: nothing that could change what the URL says.
bool IsValidHost(const QString& host) {
  static const QRegularExpression re(
      QStringLiteral("^(?:[A-Za-z0-9](?:[A-Za-z0-9._-]*[A-Za-z0-9])?|\\[[0-9A-Fa-f:.]+\\])(?::[0-9]{1,5})?$"));
  return re.match(host).hasMatch();
}

}  // namespace

// The easy handle and the sockets it has open. A call runs on a worker
// thread while the caller's thread keeps serving its window; Cancel shuts the
// sockets down, which ends even the waits that libcurl makes without calling
// back (the final reply after an upload).
struct FtpClient::Curl {
  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  char error[CURL_ERROR_SIZE] = {};
  std::mutex socketsLock;
  std::set<curl_socket_t> sockets;
  Curl() {
    ensureCurl();
    multi = curl_multi_init();
    easy = curl_easy_init();
  }
  ~Curl() {
    if (easy) curl_easy_cleanup(easy);
    if (multi) curl_multi_cleanup(multi);
  }
  // Runs the request on the multi handle. libcurl (7.88) starts the passive
  // data connection after a quick 229/227 reply only when its own 1 s timer
  // runs out, so a plain curl_easy_perform stalls for a second on every few
  // uploads to a fast server; polling every few milliseconds bounds that.
  CURLcode run(const std::atomic<bool>& cancel) {
    CURLcode result = CURLE_OK;
    curl_multi_add_handle(multi, easy);
    for (;;) {
      int running = 0;
      if (curl_multi_perform(multi, &running) != CURLM_OK) {
        result = CURLE_FAILED_INIT;
        break;
      }
      if (running == 0) {
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued))
          if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy) result = msg->data.result;
        break;
      }
      if (cancel.load()) {
        result = CURLE_ABORTED_BY_CALLBACK;
        break;
      }
      curl_multi_poll(multi, nullptr, 0, 5, nullptr);
    }
    curl_multi_remove_handle(multi, easy);
    return result;
  }
  void shutdownSockets() {
    std::lock_guard<std::mutex> lock(socketsLock);
    for (curl_socket_t s : sockets) ::shutdown(s, SHUT_RDWR);
  }
  static curl_socket_t open(void* self, curlsocktype, curl_sockaddr* address) {
    auto* curl = static_cast<Curl*>(self);
    const curl_socket_t s = ::socket(address->family, address->socktype, address->protocol);
    if (s == CURL_SOCKET_BAD) return s;
    std::lock_guard<std::mutex> lock(curl->socketsLock);
    curl->sockets.insert(s);
    return s;
  }
  static int close(void* self, curl_socket_t s) {
    auto* curl = static_cast<Curl*>(self);
    std::lock_guard<std::mutex> lock(curl->socketsLock);
    curl->sockets.erase(s);
    return ::close(s);
  }
};

// One request: what to send and where the bytes go.
struct FtpClient::Request {
  QString url;
  bool noBody = false;
  QStringList quote;
  QIODevice* upload = nullptr;
  QByteArray* download = nullptr;
  bool text = false;
  bool namesOnly = false;
};

FtpClient::FtpClient() : m_curl(std::make_unique<Curl>()) {}

FtpClient::~FtpClient() {
  m_curl.reset();  // closes the connection
}

void FtpClient::prepare() {
  m_host.clear();
  m_user.clear();
  m_password.clear();
}

void FtpClient::setHostAddress(const QString& address) { m_host = address.trimmed(); }
void FtpClient::setHostName(const QString& name) { m_host = name.trimmed(); }
QString FtpClient::host() const { return m_host; }
void FtpClient::setUserName(const QString& user) { m_user = user; }
void FtpClient::setPassword(const QString& password) { m_password = password; }
void FtpClient::setTimeouts(const FtpTimeouts& timeouts) { m_timeouts = timeouts; }
void FtpClient::setRequireTls(bool on) { m_requireTls = on; }
void FtpClient::setUseEpsv(bool on) { m_useEpsv = on; }

QString FtpClient::CleanRemotePath(const QString& path) {
  QStringList kept;
  for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    if (part == QLatin1String(".")) continue;
    if (part == QLatin1String("..")) {
      if (!kept.isEmpty()) kept.removeLast();  // ".." above the top stays at the top
      continue;
    }
    kept << part;
  }
  return QLatin1Char('/') + kept.join(QLatin1Char('/'));
}

bool FtpClient::IsSendableName(const QString& name) {
  return !name.contains(QLatin1Char('\r')) && !name.contains(QLatin1Char('\n')) &&
         !name.contains(QChar(0));
}

QString FtpClient::absolutePath(const QString& path) const {
  if (!IsSendableName(path)) return QString();
  QString p = path;
  if (!p.startsWith(QLatin1Char('/'))) p = m_cwd + QLatin1Char('/') + p;
  return CleanRemotePath(p);
}

QString FtpClient::urlFor(const QString& absolutePath, bool directory) const {
  QString url = QStringLiteral("ftp://") + m_host + QStringLiteral("/%2F");
  const QStringList parts = absolutePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  QStringList encoded;
  for (const QString& part : parts) encoded << QString::fromLatin1(QUrl::toPercentEncoding(part));
  url += encoded.join(QLatin1Char('/'));
  if (directory && !parts.isEmpty()) url += QLatin1Char('/');
  return url;
}

void FtpClient::resetHandle() {
  CURL* h = m_curl->easy;
  curl_easy_reset(h);  // keeps the live connection
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_VERBOSE, 0L);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, m_curl->error);
  m_curl->error[0] = 0;
  const QByteArray user = m_user.toUtf8();
  const QByteArray password = m_password.toUtf8();
  curl_easy_setopt(h, CURLOPT_USERNAME, user.constData());  // libcurl copies
  curl_easy_setopt(h, CURLOPT_PASSWORD, password.constData());
  // Full paths, no CWD: one command per operation.
  curl_easy_setopt(h, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
  curl_easy_setopt(h, CURLOPT_FTP_USE_EPSV, m_useEpsv ? 1L : 0L);
  curl_easy_setopt(h, CURLOPT_FTP_SKIP_PASV_IP, 1L);
  curl_easy_setopt(h, CURLOPT_TCP_NODELAY, 1L);
  curl_easy_setopt(h, CURLOPT_TCP_KEEPALIVE, 1L);
  // libcurl waits for the server's final reply without returning to us, once
  // the last byte is in the socket buffer. A modest send buffer keeps that
  // wait short, so the progress shown is what the server has and Cancel works.
  curl_easy_setopt(h, CURLOPT_SOCKOPTFUNCTION,
                   +[](void*, curl_socket_t socket, curlsocktype) -> int {
                     const int size = 256 * 1024;  // the kernel doubles it
                     setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
                     return CURL_SOCKOPT_OK;
                   });
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, long(m_timeouts.connectSeconds));
  curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(m_timeouts.responseSeconds));
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, long(m_timeouts.stallSeconds));
  curl_easy_setopt(h, CURLOPT_USE_SSL, long(m_requireTls ? CURLUSESSL_ALL : CURLUSESSL_TRY));
  curl_easy_setopt(h, CURLOPT_OPENSOCKETFUNCTION, &Curl::open);
  curl_easy_setopt(h, CURLOPT_OPENSOCKETDATA, m_curl.get());
  curl_easy_setopt(h, CURLOPT_CLOSESOCKETFUNCTION, &Curl::close);
  curl_easy_setopt(h, CURLOPT_CLOSESOCKETDATA, m_curl.get());
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &FtpClient::xferInfo);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, this);
}

int FtpClient::xferInfo(void* self, qint64 dltotal, qint64 dlnow, qint64 ultotal, qint64 ulnow) {
  // On the worker thread: only note the figures; the caller's thread shows them.
  auto* client = static_cast<FtpClient*>(self);
  Q_UNUSED(ultotal);
  if (client->m_uploading) {
    client->m_done = ulnow;
    client->m_total = client->m_uploadSize;
  } else {
    client->m_done = dlnow;
    client->m_total = dltotal;
  }
  return client->m_cancel.load() ? 1 : 0;
}

void FtpClient::idle() {
  if (!onIdle) return;
  if (!m_idleClock.isValid() || m_idleClock.elapsed() >= 30) {
    m_idleClock.start();
    onIdle();
  }
}

void FtpClient::deliverProgress() {
  const qint64 done = m_done.load();
  if (done < 0) return;
  progress(done, m_total.load());
}

void FtpClient::progress(qint64 done, qint64 total) {
  if (!onProgress) return;
  if (done == 0 && m_lastPercent >= 0) return;
  const int percent = total > 0 ? int(done * 100 / total) : 0;
  if (!m_progressClock.isValid()) m_progressClock.start();
  const qint64 now = m_progressClock.elapsed();
  // Every change of percent, at most every 50 ms otherwise: a label per
  // callback would cost more than the transfer.
  if (percent == m_lastPercent && now - m_lastProgressMs < 50) return;
  m_lastPercent = percent;
  m_lastProgressMs = now;
  onProgress(done, total, percent);
}

int FtpClient::perform(Request& r) {
  if (m_busy) return FtpBusy;
  if (!IsValidHost(m_host)) {
    m_lastError = QStringLiteral("Not a host name or address");
    return FtpBadAddress;
  }
  m_busy = true;
  m_cancel = false;
  m_lastError.clear();
  m_lastPercent = -1;
  resetHandle();
  CURL* h = m_curl->easy;
  const QByteArray url = r.url.toUtf8();
  curl_easy_setopt(h, CURLOPT_URL, url.constData());
  curl_slist* quote = nullptr;
  for (const QString& command : r.quote) quote = curl_slist_append(quote, command.toUtf8().constData());
  if (quote) curl_easy_setopt(h, CURLOPT_QUOTE, quote);
  if (r.noBody) curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
  if (r.namesOnly) curl_easy_setopt(h, CURLOPT_DIRLISTONLY, 1L);
  curl_easy_setopt(h, CURLOPT_TRANSFERTEXT, r.text ? 1L : 0L);
  m_uploading = r.upload != nullptr;
  m_uploadSize = r.upload ? r.upload->size() : 0;
  m_done = -1;
  m_total = 0;
  if (r.upload) {
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(r.upload->size()));
    curl_easy_setopt(h, CURLOPT_READDATA, r.upload);
    curl_easy_setopt(h, CURLOPT_READFUNCTION,
                     +[](char* buffer, size_t size, size_t count, void* file) -> size_t {
                       const qint64 n = static_cast<QIODevice*>(file)->read(buffer, qint64(size * count));
                       return n < 0 ? CURL_READFUNC_ABORT : size_t(n);
                     });
  }
  if (r.download) {
    curl_easy_setopt(h, CURLOPT_WRITEDATA, r.download);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION,
                     +[](char* data, size_t size, size_t count, void* buffer) -> size_t {
                       static_cast<QByteArray*>(buffer)->append(data, qsizetype(size * count));
                       return size * count;
                     });
  } else {
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION,
                     +[](char*, size_t size, size_t count, void*) -> size_t { return size * count; });
  }

  CURLcode result = CURLE_OK;
  bool finished = false;
  std::mutex lock;
  std::condition_variable wake;
  std::thread worker([&] {
    const CURLcode code = m_curl->run(m_cancel);
    std::lock_guard<std::mutex> guard(lock);
    result = code;
    finished = true;
    wake.notify_all();
  });
  bool shut = false;
  for (;;) {
    {
      std::unique_lock<std::mutex> guard(lock);
      if (wake.wait_for(guard, std::chrono::milliseconds(20), [&] { return finished; })) break;
    }
    deliverProgress();
    idle();
    if (m_cancel.load() && !shut) {
      // The connection cannot be trusted after this; the next call logs in anew.
      m_curl->shutdownSockets();
      shut = true;
    }
  }
  worker.join();
  deliverProgress();
  const bool cancelled = m_cancel.load() && result != CURLE_OK;
  curl_easy_setopt(h, CURLOPT_QUOTE, nullptr);
  curl_slist_free_all(quote);
  m_uploading = false;
  m_busy = false;
  const QString curlError = QString::fromUtf8(m_curl->error);
  if (m_disconnectPending) {
    m_disconnectPending = false;
    m_curl = std::make_unique<Curl>();
  }

  if (cancelled || result == CURLE_ABORTED_BY_CALLBACK) {
    m_lastError = QStringLiteral("Cancelled");
    return FtpCancelled;
  }
  if (result != CURLE_OK) {
    m_lastError = !curlError.isEmpty() ? curlError : QString::fromUtf8(curl_easy_strerror(result));
    if (isConnectionLost(result)) m_connected = false;
    return FtpFailed;
  }
  return FtpOk;
}

int FtpClient::runCommands(const QStringList& commands) {
  if (!m_connected) return FtpNotConnected;
  Request r;
  r.url = urlFor(QStringLiteral("/"), true);
  r.noBody = true;
  r.quote = commands;
  return perform(r);
}

int FtpClient::connect() {
  if (m_connected) disconnect();
  m_cwd = QStringLiteral("/");
  if (!IsSendableName(m_user) || !IsSendableName(m_password)) return FtpBadName;
  Request r;
  r.url = urlFor(QStringLiteral("/"), true);
  r.noBody = true;
  const int code = perform(r);
  if (code != FtpOk) {
    // A refused login must not leave a half-open connection for the next try.
    m_curl = std::make_unique<Curl>();
    return code;
  }
  char* entry = nullptr;
  curl_easy_getinfo(m_curl->easy, CURLINFO_FTP_ENTRY_PATH, &entry);
  if (entry && *entry == '/') m_cwd = CleanRemotePath(QString::fromUtf8(entry));
  m_connected = true;
  return FtpOk;
}

int FtpClient::disconnect() {
  m_connected = false;
  if (m_busy) {
    // Called from a window while a call runs: that call ends first.
    cancel();
    m_disconnectPending = true;
    return FtpOk;
  }
  // A fresh handle: the old one says QUIT and closes its connection.
  m_curl = std::make_unique<Curl>();
  m_connected = false;
  return FtpOk;
}

void FtpClient::cancel() { m_cancel = true; }

int FtpClient::changeDirectory(const QString& path) {
  if (!m_connected) return FtpNotConnected;
  const QString target = absolutePath(path.trimmed());
  if (path.trimmed().isEmpty() || target.isEmpty()) return FtpBadName;
  const int code = runCommands({QStringLiteral("CWD ") + target});
  if (code == FtpOk) m_cwd = target;
  return code;
}

int FtpClient::makeDirectory(const QString& path) {
  if (!m_connected) return FtpNotConnected;
  const QString target = absolutePath(path);
  if (path.isEmpty() || target.isEmpty()) return FtpBadName;
  return runCommands({QStringLiteral("MKD ") + target});
}

int FtpClient::removeDirectory(const QString& path) {
  if (!m_connected) return FtpNotConnected;
  const QString target = absolutePath(path);
  if (path.isEmpty() || target.isEmpty()) return FtpBadName;
  return runCommands({QStringLiteral("RMD ") + target});
}

int FtpClient::deleteFile(const QString& path) {
  if (!m_connected) return FtpNotConnected;
  const QString target = absolutePath(path);
  if (path.isEmpty() || target.isEmpty()) return FtpBadName;
  return runCommands({QStringLiteral("DELE ") + target});
}

int FtpClient::rename(const QString& oldPath, const QString& newPath) {
  if (!m_connected) return FtpNotConnected;
  const QString from = absolutePath(oldPath);
  const QString to = absolutePath(newPath);
  if (oldPath.isEmpty() || newPath.isEmpty() || from.isEmpty() || to.isEmpty()) return FtpBadName;
  return runCommands({QStringLiteral("RNFR ") + from, QStringLiteral("RNTO ") + to});
}

int FtpClient::put(const QString& localPath, const QString& remotePath) {
  if (!m_connected) return FtpNotConnected;
  const QString target = absolutePath(remotePath);
  if (remotePath.isEmpty() || target.isEmpty() || target == QLatin1String("/")) return FtpBadName;
  QFile file(localPath);
  if (!file.open(QIODevice::ReadOnly)) {
    m_lastError = file.errorString();
    return FtpLocalFile;
  }
  Request r;
  r.url = urlFor(target, false);
  r.upload = &file;
  r.text = m_type == FtpTransferType::Text;
  return perform(r);
}

int FtpClient::putData(const QByteArray& data, const QString& remotePath) {
  if (!m_connected) return FtpNotConnected;
  const QString target = absolutePath(remotePath);
  if (remotePath.isEmpty() || target.isEmpty() || target == QLatin1String("/")) return FtpBadName;
  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  Request r;
  r.url = urlFor(target, false);
  r.upload = &buffer;
  r.text = m_type == FtpTransferType::Text;
  return perform(r);
}

int FtpClient::get(const QString& remotePath, const QString& localPath) {
  if (!m_connected) return FtpNotConnected;
  const QString source = absolutePath(remotePath);
  if (remotePath.isEmpty() || source.isEmpty() || source == QLatin1String("/")) return FtpBadName;
  QByteArray data;
  Request r;
  r.url = urlFor(source, false);
  r.download = &data;
  r.text = m_type == FtpTransferType::Text;
  const int code = perform(r);
  if (code != FtpOk) return code;
  QString error;
  if (!WriteFileAtomically(localPath, data, &error)) {
    m_lastError = error;
    return FtpLocalFile;
  }
  return FtpOk;
}

int FtpClient::openListing(const QString& path, bool longFormat) {
  m_listing.clear();
  m_listingPos = 0;
  if (!m_connected) return FtpNotConnected;
  const QString target = absolutePath(path.isEmpty() ? m_cwd : path);
  if (target.isEmpty()) return FtpBadName;
  QByteArray data;
  Request r;
  r.url = urlFor(target, true);
  r.download = &data;
  r.text = true;
  r.namesOnly = !longFormat;
  const int code = perform(r);
  if (code == FtpOk) m_listing = withCrLf(data);
  return code;
}

QByteArray FtpClient::readListing(int maxCount, int* count) {
  const qsizetype n = qMax<qsizetype>(0, qMin<qsizetype>(maxCount, m_listing.size() - m_listingPos));
  QByteArray piece = m_listing.mid(m_listingPos, n);
  m_listingPos += n;
  if (count) *count = int(n);
  return piece;
}

void FtpClient::closeListing() {
  m_listing.clear();
  m_listingPos = 0;
}

}  // namespace vt

#include "publish/ftp_client.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <curl/curl.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "publish/remote_listing.h"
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
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
      return true;
    default:
      return false;
  }
}

// Failures the server explained in a reply: its words say more than libcurl's.
bool isServerRefusal(CURLcode code) {
  switch (code) {
    case CURLE_QUOTE_ERROR:
    case CURLE_UPLOAD_FAILED:
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_FTP_COULDNT_RETR_FILE:
    case CURLE_LOGIN_DENIED:
    case CURLE_REMOTE_DISK_FULL:
    case CURLE_FTP_COULDNT_SET_TYPE:
    case CURLE_FTP_PORT_FAILED:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_USE_SSL_FAILED:
    case CURLE_PARTIAL_FILE:
      return true;
    default:
      return false;
  }
}

// A host name, a dotted number or a bracketed IPv6 address, with an optional
// port: nothing that could change what the URL says.
bool isValidHost(const QString& host) {
  static const QRegularExpression re(
      QStringLiteral("^(?:[A-Za-z0-9](?:[A-Za-z0-9._-]*[A-Za-z0-9])?|\\[[0-9A-Fa-f:.]+\\])(?::[0-9]{1,5})?$"));
  return re.match(host).hasMatch();
}

QString parentOf(const QString& absolutePath) {
  const qsizetype slash = absolutePath.lastIndexOf(QLatin1Char('/'));
  return slash <= 0 ? QStringLiteral("/") : absolutePath.left(slash);
}

QString nameOf(const QString& absolutePath) { return absolutePath.mid(absolutePath.lastIndexOf(QLatin1Char('/')) + 1); }

QString joinPath(const QString& directory, const QString& name) {
  return directory.endsWith(QLatin1Char('/')) ? directory + name : directory + QLatin1Char('/') + name;
}

// The number of a "213 1234" reply to SIZE, the last one of the call.
qint64 sizeReply(const QStringList& replies) {
  static const QRegularExpression re(QStringLiteral("^213 ([0-9]+)\\s*$"));
  for (qsizetype i = replies.size() - 1; i >= 0; --i) {
    const QRegularExpressionMatch m = re.match(replies.at(i));
    if (m.hasMatch()) return m.captured(1).toLongLong();
  }
  return -1;
}

// The size a STAT reply lists for the name: the listing line among the reply
// lines ("213-Status follows:", the line, "213 End of status").
qint64 statusSize(const QStringList& replies, const QString& name) {
  for (const QString& reply : replies) {
    QString line = reply;
    if (line.size() >= 4 && line.at(0).isDigit() && line.at(1).isDigit() && line.at(2).isDigit() &&
        (line.at(3) == u'-' || line.at(3) == u' ')) {
      line = line.mid(4);  // some servers number every line
    }
    const std::optional<ListingEntry> entry = parseListingLine(line.trimmed());
    if (entry && !entry->directory && entry->size >= 0 &&
        (entry->name == name || entry->name.endsWith(QLatin1Char('/') + name)))
      return entry->size;
  }
  return -1;
}

// --- The certificate of a refused handshake -----------------------------------

int certificateSlot() {
  static const int slot = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
  return slot;
}

QString nameText(X509_NAME* name) {
  BIO* bio = BIO_new(BIO_s_mem());
  X509_NAME_print_ex(bio, name, 0, XN_FLAG_RFC2253);
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio, &data);
  const QString text = QString::fromUtf8(data, size);
  BIO_free(bio);
  return text;
}

QString timeText(const ASN1_TIME* time) {
  BIO* bio = BIO_new(BIO_s_mem());
  ASN1_TIME_print(bio, time);
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio, &data);
  const QString text = QString::fromUtf8(data, size);
  BIO_free(bio);
  return text;
}

QString publicKeyPin(X509* certificate) {
  X509_PUBKEY* key = X509_get_X509_PUBKEY(certificate);
  const int size = i2d_X509_PUBKEY(key, nullptr);
  if (size <= 0) return QString();
  QByteArray der(size, Qt::Uninitialized);
  auto* out = reinterpret_cast<unsigned char*>(der.data());
  i2d_X509_PUBKEY(key, &out);
  unsigned char hash[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(der.constData()), size_t(der.size()), hash);
  return QStringLiteral("sha256//") +
         QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(hash), sizeof hash).toBase64());
}

// Called by OpenSSL for every certificate of the chain; records the server's
// own certificate and the first problem, and leaves the verdict as it was.
int noteCertificate(int preverified, X509_STORE_CTX* store) {
  auto* ssl = static_cast<SSL*>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
  if (!ssl) return preverified;
  auto* seen = static_cast<ServerCertificate*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), certificateSlot()));
  if (!seen) return preverified;
  if (seen->publicKeyPin.isEmpty()) {
    if (X509* leaf = X509_STORE_CTX_get0_cert(store)) {
      seen->subject = nameText(X509_get_subject_name(leaf));
      seen->issuer = nameText(X509_get_issuer_name(leaf));
      seen->validFrom = timeText(X509_get0_notBefore(leaf));
      seen->validUntil = timeText(X509_get0_notAfter(leaf));
      seen->publicKeyPin = publicKeyPin(leaf);
    }
  }
  if (!preverified && seen->problem.isEmpty())
    seen->problem = QString::fromUtf8(X509_verify_cert_error_string(X509_STORE_CTX_get_error(store)));
  return preverified;
}

CURLcode prepareTls(CURL*, void* context, void* seen) {
  auto* ctx = static_cast<SSL_CTX*>(context);
  SSL_CTX_set_ex_data(ctx, certificateSlot(), seen);
  SSL_CTX_set_verify(ctx, SSL_CTX_get_verify_mode(ctx), &noteCertificate);
  return CURLE_OK;
}

}  // namespace

QByteArray withCrLfLineEnds(QByteArrayView piece, bool* previousWasCr) {
  QByteArray out;
  out.reserve(piece.size() + piece.size() / 32 + 1);
  bool cr = *previousWasCr;
  const char* data = piece.data();
  const qsizetype n = piece.size();
  qsizetype from = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const char c = data[i];
    if (c == '\n' && !cr) {
      out.append(data + from, i - from);
      out.append('\r');
      from = i;
    }
    cr = c == '\r';
  }
  out.append(data + from, n - from);
  *previousWasCr = cr;
  return out;
}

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
  // Runs the request on the multi handle. libcurl (7.88) takes some steps of
  // a transfer (starting the passive data connection after the 229 reply) only
  // when it is called again, with no socket to wait on and no timer to say
  // when: a plain curl_easy_perform stalls up to a second there, and even a
  // millisecond's wait a step costs more than the commands themselves on a
  // fast server. So when libcurl waits on no socket it is called again at
  // once; otherwise the wait lasts until a socket is ready or its own timer
  // runs out, at most 5 ms so that Cancel is heard.
  CURLcode run(const std::atomic<bool>& cancel) {
    CURLcode result = CURLE_OK;
    curl_multi_add_handle(multi, easy);
    int spins = 0;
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
      fd_set readable, writable, failed;
      FD_ZERO(&readable);
      FD_ZERO(&writable);
      FD_ZERO(&failed);
      int highest = -1;
      curl_multi_fdset(multi, &readable, &writable, &failed, &highest);
      long timer = -1;
      curl_multi_timeout(multi, &timer);
      int wait = 5;
      if (highest < 0) {
        // Nothing to wait on: go on at once, a while; then gently.
        wait = spins++ < 100 ? 0 : 1;
      } else {
        spins = 0;
        if (timer >= 0 && timer < wait) wait = int(timer);
      }
      curl_multi_poll(multi, nullptr, 0, wait, nullptr);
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

// What an upload reads: the source's bytes, with CR LF line ends for a text
// transfer. measure() tells the size on the wire before anything is sent.
class FtpClient::UploadSource {
 public:
  UploadSource(QIODevice& source, bool text) : m_source(source), m_text(text) {}

  // The bytes that will go out and the line ends among them; false when the
  // source cannot be read.
  bool measure(qint64* bytes, qint64* lineEnds) {
    *bytes = 0;
    *lineEnds = 0;
    if (!m_text) {
      *bytes = m_source.size();
      return true;
    }
    bool cr = false;
    char buffer[64 * 1024];
    for (;;) {
      const qint64 n = m_source.read(buffer, sizeof buffer);
      if (n < 0) return false;
      if (n == 0) break;
      for (qint64 i = 0; i < n; ++i) {
        const char c = buffer[i];
        if (c == '\n') {
          ++*lineEnds;
          *bytes += cr ? 1 : 2;
        } else {
          ++*bytes;
        }
        cr = c == '\r';
      }
    }
    return m_source.seek(0);
  }

  // Fills at most size bytes; -1 when the source fails.
  qint64 read(char* into, qint64 size) {
    if (!m_text) return m_source.read(into, size);
    qint64 given = 0;
    while (given < size) {
      if (m_pendingAt < m_pending.size()) {
        const qint64 n = qMin<qint64>(size - given, m_pending.size() - m_pendingAt);
        memcpy(into + given, m_pending.constData() + m_pendingAt, size_t(n));
        m_pendingAt += n;
        given += n;
        continue;
      }
      char buffer[16 * 1024];
      const qint64 n = m_source.read(buffer, sizeof buffer);
      if (n < 0) return given > 0 ? given : -1;
      if (n == 0) break;
      m_pending = withCrLfLineEnds(QByteArrayView(buffer, n), &m_previousWasCr);
      m_pendingAt = 0;
    }
    return given;
  }

 private:
  QIODevice& m_source;
  bool m_text;
  bool m_previousWasCr = false;
  QByteArray m_pending;
  qsizetype m_pendingAt = 0;
};

// One request: what to send and where the bytes go.
struct FtpClient::Request {
  QString url;
  bool noBody = false;
  QStringList quote;      // before the transfer (or alone)
  QStringList prequote;   // after the transfer type is set, just before the transfer
  QStringList postquote;  // after a transfer that succeeded
  QString customRequest;  // instead of LIST
  UploadSource* upload = nullptr;
  qint64 uploadSize = 0;
  std::function<bool(QByteArrayView)> download;
  bool listing = false;  // a text listing (libcurl's own ASCII type)
  bool namesOnly = false;
  bool ignoreLength = false;
  bool fileTransfer = false;  // progress is shown for files only, not for listings
  int connectSeconds = 0;     // 0: the usual timeout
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
void FtpClient::setTrustedKey(const QString& pin) { m_trustedKey = pin.trimmed(); }
void FtpClient::setUseEpsv(bool on) { m_useEpsv = on; }

QString FtpClient::cleanRemotePath(const QString& path) {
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

bool FtpClient::isSendableName(const QString& name) {
  return !name.contains(QLatin1Char('\r')) && !name.contains(QLatin1Char('\n')) &&
         !name.contains(QChar(0));
}

QString FtpClient::temporaryUploadName(const QString& name) {
  return QLatin1Char('.') + name + QStringLiteral(".vtpart");
}

bool FtpClient::isTemporaryUploadName(const QString& name) {
  return name.startsWith(QLatin1Char('.')) && name.endsWith(QLatin1String(".vtpart")) && name.size() > 8;
}

QString FtpClient::absolutePath(const QString& path) const {
  if (!isSendableName(path)) return QString();
  QString p = path;
  if (!p.startsWith(QLatin1Char('/'))) p = m_cwd + QLatin1Char('/') + p;
  return cleanRemotePath(p);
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
  // A trusted key stands in for the certificate check, and then TLS is a must:
  // the site must never fall back to sending the password in the clear.
  const bool pinned = !m_trustedKey.isEmpty();
  curl_easy_setopt(h, CURLOPT_USE_SSL, long(m_requireTls || pinned ? CURLUSESSL_ALL : CURLUSESSL_TRY));
  if (pinned) {
    const QByteArray pin = m_trustedKey.toLatin1();
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(h, CURLOPT_PINNEDPUBLICKEY, pin.constData());
  }
  curl_easy_setopt(h, CURLOPT_SSL_CTX_FUNCTION, &prepareTls);
  curl_easy_setopt(h, CURLOPT_SSL_CTX_DATA, &m_certificate);
  curl_easy_setopt(h, CURLOPT_OPENSOCKETFUNCTION, &Curl::open);
  curl_easy_setopt(h, CURLOPT_OPENSOCKETDATA, m_curl.get());
  curl_easy_setopt(h, CURLOPT_CLOSESOCKETFUNCTION, &Curl::close);
  curl_easy_setopt(h, CURLOPT_CLOSESOCKETDATA, m_curl.get());
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &FtpClient::xferInfo);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, this);
  // Every reply line of the server, for the reasons of failures and the SIZE answer.
  curl_easy_setopt(h, CURLOPT_HEADERDATA, &m_replies);
  curl_easy_setopt(h, CURLOPT_HEADERFUNCTION,
                   +[](char* data, size_t size, size_t count, void* replies) -> size_t {
                     QString line = QString::fromUtf8(data, qsizetype(size * count));
                     while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r'))) line.chop(1);
                     static_cast<QStringList*>(replies)->append(line);
                     return size * count;
                   });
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
  if (done < 0 || !m_reportProgress) return;
  progress(done, m_total.load());
}

void FtpClient::progress(qint64 done, qint64 total) {
  if (!onProgress) return;
  if (done == 0 && m_lastPercent >= 0) return;
  const int percent = total > 0 ? int(qMin<qint64>(100, done * 100 / total)) : 0;
  if (!m_progressClock.isValid()) m_progressClock.start();
  const qint64 now = m_progressClock.elapsed();
  // Every change of percent, at most every 50 ms otherwise: a label per
  // callback would cost more than the transfer.
  if (percent == m_lastPercent && now - m_lastProgressMs < 50) return;
  m_lastPercent = percent;
  m_lastProgressMs = now;
  onProgress(done, total, percent);
}

QString FtpClient::reasonFor(int code, const QString& curlError) const {
  QString reason;
  if (isServerRefusal(CURLcode(code))) {
    // The last refusal the server sent during the call.
    for (qsizetype i = m_replies.size() - 1; i >= 0 && reason.isEmpty(); --i) {
      const QString& line = m_replies.at(i);
      if (line.size() >= 3 && (line.at(0) == u'4' || line.at(0) == u'5') && line.at(1).isDigit() &&
          line.at(2).isDigit())
        reason = line.trimmed();
    }
  }
  if (code == CURLE_USE_SSL_FAILED)
    reason = QStringLiteral("The server does not offer TLS, which is required") +
             (reason.isEmpty() ? QString() : QStringLiteral(" (it answered: ") + reason + QLatin1Char(')'));
  if (reason.isEmpty())
    reason = !curlError.isEmpty() ? curlError : QString::fromUtf8(curl_easy_strerror(CURLcode(code)));
  // A password never leaves in a message, whatever a server echoes.
  if (m_password.size() >= 3) reason.replace(m_password, QStringLiteral("********"));
  return reason;
}

int FtpClient::perform(Request& r) {
  if (m_busy) return FtpBusy;
  if (!isValidHost(m_host)) {
    m_lastError = QStringLiteral("Not a host name or address");
    return FtpBadAddress;
  }
  m_busy = true;
  m_cancel = false;
  m_lastError.clear();
  m_replies.clear();
  m_lastPercent = -1;
  resetHandle();
  CURL* h = m_curl->easy;
  const QByteArray url = r.url.toUtf8();
  curl_easy_setopt(h, CURLOPT_URL, url.constData());
  auto list = [](const QStringList& commands) {
    curl_slist* out = nullptr;
    for (const QString& command : commands) out = curl_slist_append(out, command.toUtf8().constData());
    return out;
  };
  curl_slist* quote = list(r.quote);
  curl_slist* prequote = list(r.prequote);
  curl_slist* postquote = list(r.postquote);
  if (quote) curl_easy_setopt(h, CURLOPT_QUOTE, quote);
  if (prequote) curl_easy_setopt(h, CURLOPT_PREQUOTE, prequote);
  if (postquote) curl_easy_setopt(h, CURLOPT_POSTQUOTE, postquote);
  const QByteArray custom = r.customRequest.toUtf8();
  if (!custom.isEmpty()) curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, custom.constData());
  if (r.noBody) curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
  if (r.namesOnly) curl_easy_setopt(h, CURLOPT_DIRLISTONLY, 1L);
  if (r.ignoreLength) curl_easy_setopt(h, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
  if (r.connectSeconds > 0) curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, long(r.connectSeconds));
  // Text transfers are converted here, never by libcurl, whose own conversion
  // doubles the CR of every CR LF.
  curl_easy_setopt(h, CURLOPT_TRANSFERTEXT, r.listing ? 1L : 0L);
  m_uploading = r.upload != nullptr;
  m_uploadSize = r.upload ? r.uploadSize : 0;
  m_reportProgress = r.fileTransfer;
  m_done = -1;
  m_total = 0;
  if (r.upload) {
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(r.uploadSize));
    curl_easy_setopt(h, CURLOPT_READDATA, r.upload);
    curl_easy_setopt(h, CURLOPT_READFUNCTION,
                     +[](char* buffer, size_t size, size_t count, void* source) -> size_t {
                       const qint64 n = static_cast<UploadSource*>(source)->read(buffer, qint64(size * count));
                       return n < 0 ? CURL_READFUNC_ABORT : size_t(n);
                     });
  }
  if (r.download) {
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &r.download);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION,
                     +[](char* data, size_t size, size_t count, void* sink) -> size_t {
                       const auto& take = *static_cast<std::function<bool(QByteArrayView)>*>(sink);
                       return take(QByteArrayView(data, qsizetype(size * count))) ? size * count : 0;
                     });
  } else {
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION,
                     +[](char*, size_t size, size_t count, void*) -> size_t { return size * count; });
  }
  m_certificate = ServerCertificate{};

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
  // A new control connection (libcurl replaces one the server closed; the
  // server's greeting tells) starts with a transfer type nobody here chose.
  m_reconnected = false;
  for (const QString& reply : m_replies)
    if (reply.startsWith(QLatin1String("220"))) m_reconnected = true;
  if (m_reconnected) m_curlType = m_serverType = WireType::Unknown;
  const bool cancelled = m_cancel.load() && result != CURLE_OK;
  curl_easy_setopt(h, CURLOPT_QUOTE, nullptr);
  curl_easy_setopt(h, CURLOPT_PREQUOTE, nullptr);
  curl_easy_setopt(h, CURLOPT_POSTQUOTE, nullptr);
  curl_slist_free_all(quote);
  curl_slist_free_all(prequote);
  curl_slist_free_all(postquote);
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
    m_lastError = reasonFor(result, curlError);
    if (isConnectionLost(result)) m_connected = false;
    if (result == CURLE_PEER_FAILED_VERIFICATION || result == CURLE_SSL_PINNEDPUBKEYNOTMATCH) {
      if (result == CURLE_SSL_PINNEDPUBKEYNOTMATCH)
        m_certificate.problem = QStringLiteral("the server's key is not the key trusted for this site");
      return FtpCertificate;
    }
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
  m_directories.clear();
  m_curlType = m_serverType = WireType::Unknown;
  if (!isSendableName(m_user) || !isSendableName(m_password)) return FtpBadName;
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
  if (entry && *entry == '/') m_cwd = cleanRemotePath(QString::fromUtf8(entry));
  m_connected = true;
  return FtpOk;
}

int FtpClient::disconnect() {
  m_connected = false;
  m_directories.clear();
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

void FtpClient::forgetListing(const QString& path) {
  m_directories.remove(path);
  m_directories.remove(parentOf(path));
}

void FtpClient::noteEntry(const QString& path, const std::optional<RemoteFileInfo>& info) {
  const auto listing = m_directories.find(parentOf(path));
  if (listing == m_directories.end()) return;
  if (info)
    listing->insert(nameOf(path), *info);
  else
    listing->remove(nameOf(path));
}

int FtpClient::makeDirectory(const QString& path) {
  if (!m_connected) return FtpNotConnected;
  const QString target = absolutePath(path);
  if (path.isEmpty() || target.isEmpty()) return FtpBadName;
  const int code = runCommands({QStringLiteral("MKD ") + target});
  if (code != FtpOk) {
    forgetListing(target);
    return code;
  }
  // Known now without asking: the new directory is there, and empty.
  RemoteFileInfo made;
  made.exists = made.directory = true;
  noteEntry(target, made);
  m_directories.insert(target, {});
  return code;
}

int FtpClient::removeDirectory(const QString& path) {
  if (!m_connected) return FtpNotConnected;
  const QString target = absolutePath(path);
  if (path.isEmpty() || target.isEmpty()) return FtpBadName;
  const int code = runCommands({QStringLiteral("RMD ") + target});
  m_directories.remove(target);
  if (code == FtpOk)
    noteEntry(target, std::nullopt);
  else
    forgetListing(target);
  return code;
}

int FtpClient::deleteFile(const QString& path) {
  if (!m_connected) return FtpNotConnected;
  const QString target = absolutePath(path);
  if (path.isEmpty() || target.isEmpty()) return FtpBadName;
  const int code = runCommands({QStringLiteral("DELE ") + target});
  if (code == FtpOk)
    noteEntry(target, std::nullopt);
  else
    forgetListing(target);
  return code;
}

int FtpClient::rename(const QString& oldPath, const QString& newPath) {
  if (!m_connected) return FtpNotConnected;
  const QString from = absolutePath(oldPath);
  const QString to = absolutePath(newPath);
  if (oldPath.isEmpty() || newPath.isEmpty() || from.isEmpty() || to.isEmpty()) return FtpBadName;
  const int code = runCommands({QStringLiteral("RNFR ") + from, QStringLiteral("RNTO ") + to});
  // A renamed directory takes its contents along: simplest to ask again.
  forgetListing(from);
  forgetListing(to);
  return code;
}

QStringList FtpClient::typeCommands(bool text) {
  // A connection left idle may have been closed by the server and opened
  // again by libcurl: then nothing is known of it.
  if (!m_lastTransfer.isValid() || m_lastTransfer.elapsed() > 30000) m_curlType = m_serverType = WireType::Unknown;
  // libcurl itself sends TYPE I before a file transfer unless it believes the
  // connection binary already (it believes what it set last).
  if (text) {
    const bool alreadyAscii = m_curlType == WireType::Image && m_serverType == WireType::Ascii;
    return alreadyAscii ? QStringList() : QStringList{QStringLiteral("TYPE A")};
  }
  const bool madeBinary = m_curlType == WireType::Ascii ||
                          (m_curlType == WireType::Image && m_serverType == WireType::Image);
  return madeBinary ? QStringList() : QStringList{QStringLiteral("TYPE I")};
}

void FtpClient::noteTransferType(bool succeeded, bool ascii) {
  m_lastTransfer.start();
  if (!succeeded) {
    m_curlType = m_serverType = WireType::Unknown;
    return;
  }
  m_curlType = WireType::Image;
  m_serverType = ascii ? WireType::Ascii : WireType::Image;
}

void FtpClient::noteListing(bool succeeded) {
  m_lastTransfer.start();
  // libcurl lists in the ASCII type, set by itself.
  m_curlType = m_serverType = succeeded ? WireType::Ascii : WireType::Unknown;
}

// --- Listings ---------------------------------------------------------------------

int FtpClient::listDirectory(const QString& directory, QByteArray* listing) {
  listing->clear();
  Request r;
  r.url = urlFor(directory, true);
  r.listing = true;
  // "-a": a plain LIST hides dot files on many servers, and whether a file
  // exists must never depend on its name.
  r.customRequest = QStringLiteral("LIST -a");
  r.download = [listing](QByteArrayView data) {
    listing->append(data);
    return true;
  };
  int code = perform(r);
  noteListing(code == FtpOk);
  const bool refused = code == FtpFailed && !m_replies.isEmpty() && m_replies.last().startsWith(u'5');
  if (refused && m_connected) {
    // A server that takes no options.
    listing->clear();
    r.customRequest.clear();
    code = perform(r);
    noteListing(code == FtpOk);
  }
  if (code == FtpOk) rememberListing(directory, *listing);
  return code;
}

void FtpClient::rememberListing(const QString& directory, const QByteArray& listing) {
  QHash<QString, RemoteFileInfo>& entries = m_directories[directory];
  entries.clear();
  for (const ListingEntry& e : parseListing(listing)) {
    RemoteFileInfo info;
    info.exists = true;
    info.directory = e.directory;
    info.size = e.size;
    info.mode = e.mode;
    entries.insert(e.name, info);
  }
}

int FtpClient::fileInfo(const QString& path, RemoteFileInfo* info) {
  *info = RemoteFileInfo{};
  if (!m_connected) return FtpNotConnected;
  const QString target = absolutePath(path);
  if (path.isEmpty() || target.isEmpty()) return FtpBadName;
  if (target == QLatin1String("/")) {
    info->exists = info->directory = true;
    return FtpOk;
  }
  const QString directory = parentOf(target);
  if (!m_directories.contains(directory)) {
    QByteArray listing;
    const int code = listDirectory(directory, &listing);
    if (code != FtpOk) return code;
  }
  *info = m_directories.value(directory).value(nameOf(target));
  return FtpOk;
}

int FtpClient::openListing(const QString& path, bool longFormat) {
  m_listing.clear();
  m_listingPos = 0;
  if (!m_connected) return FtpNotConnected;
  const QString target = absolutePath(path.isEmpty() ? m_cwd : path);
  if (target.isEmpty()) return FtpBadName;
  QByteArray data;
  int code = FtpOk;
  if (longFormat) {
    code = listDirectory(target, &data);
  } else {
    Request r;
    r.url = urlFor(target, true);
    r.listing = true;
    r.namesOnly = true;
    r.download = [&data](QByteArrayView piece) {
      data.append(piece);
      return true;
    };
    code = perform(r);
    noteListing(code == FtpOk);
  }
  if (code == FtpOk) {
    bool cr = false;
    m_listing = withCrLfLineEnds(data, &cr);
  }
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

// --- Transfers --------------------------------------------------------------------

int FtpClient::put(const QString& localPath, const QString& remotePath) {
  if (!m_connected) return FtpNotConnected;
  QFile file(localPath);
  if (!file.open(QIODevice::ReadOnly)) {
    m_lastError = file.errorString();
    return FtpLocalFile;
  }
  return putFrom(file, remotePath);
}

int FtpClient::putData(const QByteArray& data, const QString& remotePath) {
  if (!m_connected) return FtpNotConnected;
  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  return putFrom(buffer, remotePath);
}

qint64 FtpClient::storedSize(const QString& directory, const QString& name) {
  // SIZE, in the binary type: servers refuse it in ASCII or count differently.
  if (runCommands({QStringLiteral("TYPE I"), QStringLiteral("*SIZE ") + joinPath(directory, name)}) == FtpOk) {
    m_serverType = WireType::Image;
    const qint64 size = sizeReply(m_replies);
    if (size >= 0) return size;
  } else {
    m_serverType = WireType::Unknown;
  }
  // A server that refuses SIZE still lists the size.
  m_directories.remove(directory);
  RemoteFileInfo info;
  if (fileInfo(joinPath(directory, name), &info) != FtpOk || !info.exists) return -1;
  return info.size;
}

bool FtpClient::removeTemporary(const QString& path) {
  // After a cancel or a dropped connection libcurl logs in again for this;
  // a server that is gone is not waited for long.
  const bool wasConnected = m_connected;
  const QString reason = m_lastError;
  const QStringList replies = m_replies;
  Request r;
  r.url = urlFor(QStringLiteral("/"), true);
  r.noBody = true;
  r.quote = {QStringLiteral("DELE ") + path};
  r.connectSeconds = 5;
  const bool removed = perform(r) == FtpOk;
  m_connected = wasConnected && m_connected;
  m_lastError = reason;
  m_replies = replies;
  if (!removed) m_leftovers << path;
  return removed;
}

int FtpClient::putFrom(QIODevice& source, const QString& remotePath) {
  const QString target = absolutePath(remotePath);
  if (remotePath.isEmpty() || target.isEmpty() || target == QLatin1String("/")) return FtpBadName;
  const QString directory = parentOf(target);
  const QString name = nameOf(target);
  const bool text = m_type == FtpTransferType::Text;

  RemoteFileInfo old;
  const int looked = fileInfo(target, &old);
  if (looked == FtpCancelled || looked == FtpBusy || !m_connected) return looked == FtpOk ? FtpNotConnected : looked;
  if (old.exists && old.directory) {
    m_lastError = QStringLiteral("A directory named ") + name + QStringLiteral(" is in the way");
    return FtpFailed;
  }

  UploadSource upload(source, text);
  qint64 bytes = 0;
  qint64 lineEnds = 0;
  if (!upload.measure(&bytes, &lineEnds)) {
    m_lastError = source.errorString();
    return FtpLocalFile;
  }
  const QString temporary = joinPath(directory, temporaryUploadName(name));
  Request r;
  r.url = urlFor(temporary, false);
  r.fileTransfer = true;
  r.upload = &upload;
  r.uploadSize = bytes;
  r.prequote = typeCommands(text);
  const bool typeTaken = r.prequote.isEmpty();
  // The size the server holds, from STAT (on the control connection, in
  // either transfer type; SIZE is refused in ASCII by some servers); "*" lets
  // a server without it pass, and SIZE is asked then.
  r.postquote = {QStringLiteral("*STAT ") + temporary};
  const int code = perform(r);
  noteTransferType(code == FtpOk, text && !(typeTaken && m_reconnected));
  auto fail = [&](int result) {
    const QString reason = m_lastError;
    if (!removeTemporary(temporary))
      m_lastError = reason + QStringLiteral("; the partial file ") + temporary + QStringLiteral(" could not be removed");
    return result;
  };
  if (code != FtpOk) return code == FtpBusy ? code : fail(code);

  qint64 stored = statusSize(m_replies, temporaryUploadName(name));
  if (stored < 0) stored = storedSize(directory, temporaryUploadName(name));
  const bool whole = stored == bytes || (text && stored == bytes - lineEnds);
  if (!whole) {
    m_lastError = stored < 0 ? QStringLiteral("The server did not tell the size of the file it stored")
                             : QStringLiteral("The server stored %1 of %2 bytes").arg(stored).arg(bytes);
    return fail(FtpSizeMismatch);
  }
  QStringList commands{QStringLiteral("RNFR ") + temporary, QStringLiteral("RNTO ") + target};
  // A replaced file keeps the permissions of the old one; "*": a server
  // without SITE CHMOD still gets the file.
  if (old.exists && old.mode >= 0)
    commands << QStringLiteral("*SITE CHMOD %1 ").arg(old.mode, 3, 8, QLatin1Char('0')) + target;
  const int renamed = runCommands(commands);
  if (renamed != FtpOk) {
    forgetListing(target);
    return fail(renamed);
  }
  RemoteFileInfo now;
  now.exists = true;
  now.size = stored;
  now.mode = old.exists ? old.mode : -1;
  noteEntry(target, now);
  return FtpOk;
}

int FtpClient::get(const QString& remotePath, const QString& localPath) {
  if (!m_connected) return FtpNotConnected;
  const QString source = absolutePath(remotePath);
  if (remotePath.isEmpty() || source.isEmpty() || source == QLatin1String("/")) return FtpBadName;
  AtomicFileWriter file;
  QString error;
  if (!file.open(localPath, &error)) {
    m_lastError = error;
    return FtpLocalFile;
  }
  const bool text = m_type == FtpTransferType::Text;
  bool previousWasCr = false;
  Request r;
  r.url = urlFor(source, false);
  r.fileTransfer = true;
  r.download = [&](QByteArrayView data) {
    return text ? file.write(withCrLfLineEnds(data, &previousWasCr)) : file.write(data);
  };
  r.prequote = typeCommands(text);
  const bool typeTaken = r.prequote.isEmpty();
  // The size a server tells is that of its own file, not of what ASCII sends.
  r.ignoreLength = text;
  const int code = perform(r);
  noteTransferType(code == FtpOk, text && !(typeTaken && m_reconnected));
  if (code != FtpOk) {
    // A full disk shows as a refused write: say that, not libcurl's words.
    const QString failure = file.writeFailure();
    file.abandon();
    if (!failure.isEmpty() && code == FtpFailed) {
      m_lastError = failure;
      return FtpLocalFile;
    }
    return code;
  }
  if (!file.commit(&error)) {
    m_lastError = error;
    return FtpLocalFile;
  }
  return FtpOk;
}

}  // namespace vt

#include "settings/temporary_files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vt {

namespace {

std::atomic<TemporaryFileLedger*> runLedger{nullptr};

const QString LedgerSuffix = QStringLiteral(".ledger");

bool writeAllBytes(int fd, const QByteArray& bytes) {
  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, size_t(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    left -= n;
  }
  return true;
}

}  // namespace

QString temporaryLedgerDirectory(const QString& programDirectory) {
  QString dir = programDirectory;
  if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
  return dir + QStringLiteral("TempLedgers/");
}

TemporaryFileLedger::TemporaryFileLedger(const QString& programDirectory) {
  const QString dir = temporaryLedgerDirectory(programDirectory);
  if (!QDir().mkpath(dir)) return;
  const QString stem = dir + QStringLiteral("run-%1-%2")
                                 .arg(::getpid())
                                 .arg(QDateTime::currentMSecsSinceEpoch());
  // Made and locked under a name the cleanup does not read, then renamed: a
  // cleanup running meanwhile never takes a new, still unlocked ledger for a
  // dead one.
  const QByteArray making = QFile::encodeName(stem + QStringLiteral(".new"));
  const int fd = ::open(making.constData(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
      ::rename(making.constData(), QFile::encodeName(stem + LedgerSuffix).constData()) != 0) {
    ::unlink(making.constData());
    ::close(fd);
    return;
  }
  m_fd = fd;
  m_path = stem + LedgerSuffix;
  TemporaryFileLedger* expected = nullptr;
  runLedger.compare_exchange_strong(expected, this);
}

TemporaryFileLedger::~TemporaryFileLedger() {
  TemporaryFileLedger* self = this;
  runLedger.compare_exchange_strong(self, nullptr);
  if (m_fd < 0) return;
  ::unlink(QFile::encodeName(m_path).constData());
  ::close(m_fd);
  // The folder goes too when no other run is listing (an orderly run leaves
  // nothing behind).
  QDir().rmdir(QFileInfo(m_path).absolutePath());
}

void TemporaryFileLedger::append(char mark, const QString& path) {
  if (m_fd < 0) return;
  QByteArray line = QFile::encodeName(QFileInfo(path).absoluteFilePath());
  // A name with a line end in it cannot be listed; such a file is simply not
  // cleaned up after a crash.
  if (line.contains('\n')) return;
  line.prepend(mark);
  line.append('\n');
  const std::lock_guard<std::mutex> lock(m_mutex);
  // One write with O_APPEND: the line reaches the file (the kernel's cache is
  // enough, since only the process may die, not the kernel) before the file
  // it names is made.
  writeAllBytes(m_fd, line);
}

void TemporaryFileLedger::recordMaking(const QString& path) { append('+', path); }
void TemporaryFileLedger::recordGone(const QString& path) { append('-', path); }

void noteTemporaryFileMaking(const QString& path) {
  if (TemporaryFileLedger* ledger = runLedger.load()) ledger->recordMaking(path);
}

void noteTemporaryFileGone(const QString& path) {
  if (TemporaryFileLedger* ledger = runLedger.load()) ledger->recordGone(path);
}

bool isProgramTemporaryName(QStringView fileName) {
  auto isAsciiLetterOrDigit = [](QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
  };
  // ".NAME.vt-XXXXXX": a dot, a name of at least one character, six letters or digits.
  const qsizetype n = fileName.size();
  if (n >= 12 && fileName.startsWith(u'.') && fileName.sliced(n - 10, 4) == u".vt-" &&
      std::all_of(fileName.end() - 6, fileName.end(), isAsciiLetterOrDigit))
    return true;
  // "~ez" + four digits or more + ".htm".
  if (n >= 11 && fileName.startsWith(u"~ez", Qt::CaseInsensitive) &&
      fileName.endsWith(u".htm", Qt::CaseInsensitive))
    return std::all_of(fileName.begin() + 3, fileName.end() - 4, [](QChar c) { return c.isDigit() && c.unicode() < 128; });
  return false;
}

int removeStaleTemporaryFiles(const QString& programDirectory) {
  const QString dir = temporaryLedgerDirectory(programDirectory);
  const QStringList ledgers =
      QDir(dir).entryList({QStringLiteral("*") + LedgerSuffix}, QDir::Files | QDir::Hidden);
  int removed = 0;
  for (const QString& name : ledgers) {
    const QByteArray ledgerPath = QFile::encodeName(dir + name);
    const int fd = ::open(ledgerPath.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    // A lock that cannot be had belongs to a live run.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      continue;
    }
    QFile ledger;
    QSet<QByteArray> left;
    QList<QByteArray> order;
    if (ledger.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
      for (const QByteArray& line : ledger.readAll().split('\n')) {
        if (line.size() < 2) continue;
        const QByteArray path = line.mid(1);
        if (line[0] == '+') {
          if (!left.contains(path)) order << path;
          left.insert(path);
        } else if (line[0] == '-') {
          left.remove(path);
        }
      }
      ledger.close();
    }
    for (const QByteArray& path : order) {
      if (!left.contains(path)) continue;
      left.remove(path);
      // Only a plain file with one of the program's temporary names: a link
      // or a directory that took the name later is not the program's.
      struct stat st {};
      if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
      if (!isProgramTemporaryName(QFileInfo(QFile::decodeName(path)).fileName())) continue;
      if (::unlink(path.constData()) == 0) ++removed;
    }
    ::unlink(ledgerPath.constData());
    ::close(fd);
  }
  return removed;
}

}  // namespace vt

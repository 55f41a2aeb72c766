#include "settings/safe_write.h"

#include "settings/temporary_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vt {

namespace {

QString systemReason(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

void setError(QString* error, const QString& path, const QString& reason) {
  if (error) *error = QStringLiteral("Cannot write ") + QDir::toNativeSeparators(path) +
                      QStringLiteral(": ") + reason;
}

// The file a write to path really changes: the end of a chain of links, so a link
// is not replaced by a plain file.
QString writeTarget(const QString& path) {
  QFileInfo info(path);
  if (!info.isSymLink()) return path;
  const QString canonical = info.canonicalFilePath();
  if (!canonical.isEmpty()) return canonical;
  // A dangling link: create the file it names.
  QString target = info.symLinkTarget();
  return target.isEmpty() ? path : target;
}

bool writeAll(int fd, const char* data, qsizetype size, int* err) {
  constexpr qsizetype Block = 1 << 20;
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size_t(std::min(size, Block)));
    if (n < 0) {
      if (errno == EINTR) continue;
      *err = errno;
      return false;
    }
    if (n == 0) {
      *err = ENOSPC;
      return false;
    }
    data += n;
    size -= n;
  }
  return true;
}

mode_t currentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

mode_t toMode(QFileDevice::Permissions p) {
  mode_t m = 0;
  if (p & QFileDevice::ReadOwner) m |= S_IRUSR;
  if (p & QFileDevice::WriteOwner) m |= S_IWUSR;
  if (p & QFileDevice::ExeOwner) m |= S_IXUSR;
  if (p & QFileDevice::ReadGroup) m |= S_IRGRP;
  if (p & QFileDevice::WriteGroup) m |= S_IWGRP;
  if (p & QFileDevice::ExeGroup) m |= S_IXGRP;
  if (p & QFileDevice::ReadOther) m |= S_IROTH;
  if (p & QFileDevice::WriteOther) m |= S_IWOTH;
  if (p & QFileDevice::ExeOther) m |= S_IXOTH;
  return m;
}

// A fresh buffer of tens of megabytes costs a page fault per 4 KB page on first
// write, slow on virtual machines: ask for huge pages where the system has them.
void adviseHugePages(const char* data, qsizetype bytes) {
#ifdef MADV_HUGEPAGE
  constexpr quintptr HugePage = quintptr(2) << 20;
  if (bytes < qsizetype(4 * HugePage)) return;
  const quintptr begin = (quintptr(data) + HugePage - 1) & ~(HugePage - 1);
  const quintptr end = (quintptr(data) + quintptr(bytes)) & ~(HugePage - 1);
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)data;
  (void)bytes;
#endif
}

// Six letters or digits, as mkstemp would choose them.
QString randomSuffix() {
  static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  QString suffix;
  for (int i = 0; i < 6; ++i)
    suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
  return suffix;
}

}  // namespace

bool AtomicFileWriter::open(const QString& path, QString* error) {
  abandon();
  if (error) error->clear();
  m_path = path;
  m_failed = false;
  m_finished = false;
  m_error.clear();
  if (path.isEmpty()) {
    setError(error, path, QStringLiteral("no file name"));
    return false;
  }
  const QString target = writeTarget(path);
  m_targetName = QFile::encodeName(target);

  struct stat old {};
  m_existed = ::stat(m_targetName.constData(), &old) == 0;
  if (m_existed && S_ISDIR(old.st_mode)) {
    setError(error, path, QStringLiteral("it is a directory"));
    return false;
  }
  if (m_existed && !S_ISREG(old.st_mode)) {
    // A device or pipe cannot be replaced by a renamed file.
    setError(error, path, QStringLiteral("not a regular file"));
    return false;
  }
  // A read-only file stays read-only: renaming over it would silently bypass that.
  if (m_existed && ::access(m_targetName.constData(), W_OK) != 0) {
    setError(error, path, systemReason(errno));
    return false;
  }
  m_oldMode = old.st_mode & 07777;
  m_oldUid = old.st_uid;
  m_oldGid = old.st_gid;

  const QFileInfo targetInfo(target);
  m_directory = QFile::encodeName(targetInfo.absolutePath());
  // The name is listed in the run's ledger before the file exists, so a run
  // killed at any moment leaves nothing the next run does not know of.
  const QString stem = targetInfo.absolutePath() + QLatin1String("/.") + targetInfo.fileName() +
                       QLatin1String(".vt-");
  QByteArray temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    const QString candidate = stem + randomSuffix();
    noteTemporaryFileMaking(candidate);
    temp = QFile::encodeName(candidate);
    fd = ::open(temp.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) break;
    const int err = errno;
    // The name is someone else's (or nothing was made): not ours to remove.
    noteTemporaryFileGone(candidate);
    if (err != EEXIST) {
      setError(error, path, systemReason(err));
      return false;
    }
  }
  if (fd < 0) {
    setError(error, path, systemReason(EEXIST));
    return false;
  }
  struct stat made {};
  m_device = ::fstat(fd, &made) == 0 ? quint64(made.st_dev) : 0;
  m_fd = fd;
  m_tempName = temp;
  return true;
}

bool AtomicFileWriter::write(QByteArrayView data) {
  if (m_fd < 0 || m_failed) return false;
  int err = 0;
  if (!writeAll(m_fd, data.data(), data.size(), &err)) {
    m_failed = true;
    m_error = systemReason(err);
    return false;
  }
  return true;
}

bool AtomicFileWriter::finish(QString* error, DataSync sync,
                              const QFileDevice::Permissions* forcedMode) {
  if (m_fd < 0) {
    setError(error, m_path, m_error.isEmpty() ? QStringLiteral("the file was not opened") : m_error);
    return false;
  }
  int err = 0;
  bool ok = !m_failed;
  if (ok) {
    mode_t mode;
    if (forcedMode)
      mode = toMode(*forcedMode);
    else if (m_existed)
      mode = m_oldMode;
    else
      mode = 0666 & ~currentUmask();
    if (::fchmod(m_fd, mode) != 0) {
      err = errno;
      ok = false;
    }
  }
  // Keep the owner of a file root edits for someone else; only root may do that.
  if (ok && m_existed && ::geteuid() == 0 && (m_oldUid != 0 || m_oldGid != 0)) {
    if (::fchown(m_fd, m_oldUid, m_oldGid) != 0) {
      err = errno;
      ok = false;
    }
  }
  // A full disk may only show at this point (delayed allocation, network file systems).
  if (ok && sync == DataSync::Now && ::fsync(m_fd) != 0) {
    err = errno;
    ok = false;
  }
  if (::close(m_fd) != 0 && ok) {
    err = errno;
    ok = false;
  }
  m_fd = -1;
  if (!ok) {
    removeTemporary();
    setError(error, m_path, m_failed ? m_error : systemReason(err));
    return false;
  }
  m_finished = true;
  return true;
}

bool AtomicFileWriter::replaceTarget(QString* error) {
  if (!m_finished || m_tempName.isEmpty()) {
    setError(error, m_path, QStringLiteral("the file was not finished"));
    return false;
  }
  m_finished = false;
  if (::rename(m_tempName.constData(), m_targetName.constData()) != 0) {
    const int err = errno;
    removeTemporary();
    setError(error, m_path, systemReason(err));
    return false;
  }
  noteTemporaryFileGone(QFile::decodeName(m_tempName));
  m_tempName.clear();
  return true;
}

bool AtomicFileWriter::commit(QString* error, const QFileDevice::Permissions* forcedMode) {
  if (!finish(error, DataSync::Now, forcedMode) || !replaceTarget(error)) return false;
  // The rename itself survives a power cut only once the directory is synced too.
  const int dirFd = ::open(m_directory.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

void AtomicFileWriter::abandon() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
  m_finished = false;
  if (!m_tempName.isEmpty()) removeTemporary();
}

void AtomicFileWriter::removeTemporary() {
  ::unlink(m_tempName.constData());
  noteTemporaryFileGone(QFile::decodeName(m_tempName));
  m_tempName.clear();
}

AtomicFileWriter::~AtomicFileWriter() { abandon(); }

QString AtomicFileWriter::writeFailure() const {
  if (!m_failed) return QString();
  QString text;
  setError(&text, m_path, m_error);
  return text;
}

void FileSystemSync::add(const AtomicFileWriter& file) {
  if (!file.m_tempName.isEmpty() && !m_directories.contains(file.m_device))
    m_directories.insert(file.m_device, file.m_directory);
}

bool FileSystemSync::sync(QString* reason) const {
  bool ok = true;
  for (auto it = m_directories.cbegin(); it != m_directories.cend(); ++it) {
    const int fd = ::open(it.value().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
      // A directory one may write in but not read: sync everything instead.
      ::sync();
      continue;
    }
    if (::syncfs(fd) != 0) {
      ok = false;
      if (reason) *reason = systemReason(errno);
    }
    ::close(fd);
  }
  return ok;
}

QString writeErrorText(const QString& path, const QString& reason) {
  QString text;
  setError(&text, path, reason);
  return text;
}

namespace {

bool writeAtomically(const QString& path, const QByteArray& data,
                     const QFileDevice::Permissions* forcedMode, QString* error) {
  AtomicFileWriter file;
  if (!file.open(path, error)) return false;
  file.write(data);
  return file.commit(error, forcedMode);
}

}  // namespace

bool writeFileAtomically(const QString& path, const QByteArray& data, QString* error) {
  return writeAtomically(path, data, nullptr, error);
}

bool writeFileAtomically(const QString& path, const QByteArray& data,
                         QFileDevice::Permissions mode, QString* error) {
  return writeAtomically(path, data, &mode, error);
}

namespace {

// A descriptor for reading path, or -1 with the reason; a directory is refused.
int openForReading(const QString& path, struct stat* st, QString* error) {
  if (error) error->clear();
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = systemReason(errno);
    return -1;
  }
  int err = 0;
  if (::fstat(fd, st) != 0)
    err = errno;
  else if (S_ISDIR(st->st_mode))
    err = EISDIR;
  if (err != 0) {
    if (error) *error = systemReason(err);
    ::close(fd);
    return -1;
  }
  return fd;
}

// One read, retried when a signal interrupts it; -1 with errno set on failure.
ssize_t readSome(int fd, char* into, qsizetype bytes) {
  for (;;) {
    const ssize_t n = ::read(fd, into, size_t(bytes));
    if (n >= 0 || errno != EINTR) return n;
  }
}

}  // namespace

bool readFileBytes(const QString& path, QByteArray* data, QString* error) {
  data->clear();
  struct stat st {};
  const int fd = openForReading(path, &st, error);
  if (fd < 0) return false;
  // Room for the size seen now; the file may still grow or shrink while it is read.
  constexpr qsizetype Block = 4 << 20;
  qsizetype capacity = S_ISREG(st.st_mode) ? qsizetype(st.st_size) + 1 : Block;
  QByteArray bytes(capacity, Qt::Uninitialized);
  adviseHugePages(bytes.constData(), bytes.size());
  qsizetype used = 0;
  for (;;) {
    if (used == bytes.size()) bytes.resize(std::max<qsizetype>(bytes.size() * 2, Block));
    const ssize_t n = readSome(fd, bytes.data() + used, std::min(bytes.size() - used, Block));
    if (n < 0) {
      if (error) *error = systemReason(errno);
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    used += n;
  }
  ::close(fd);
  bytes.truncate(used);
  *data = std::move(bytes);
  return true;
}

bool readFileBlocks(const QString& path, FileBlockSink& sink, QString* error,
                    qsizetype blockBytes) {
  struct stat st {};
  const int fd = openForReading(path, &st, error);
  if (fd < 0) return false;
  sink.begin(S_ISREG(st.st_mode) ? qint64(st.st_size) : 0);
  // One block-sized buffer used over and over stays in the cache, where a
  // buffer the size of the file would cost a page fault every 4 KB.
  blockBytes = std::max<qsizetype>(blockBytes, 4096);
  const std::unique_ptr<char[]> buffer(new char[size_t(blockBytes)]);
  for (;;) {
    // Fill the block before handing it on: a pipe or a slow disk returns less.
    qsizetype used = 0;
    bool atEnd = false;
    while (used < blockBytes) {
      const ssize_t n = readSome(fd, buffer.get() + used, blockBytes - used);
      if (n < 0) {
        if (error) *error = systemReason(errno);
        ::close(fd);
        return false;
      }
      if (n == 0) {
        atEnd = true;
        break;
      }
      used += n;
    }
    if (used > 0) sink.take(QByteArrayView(buffer.get(), used));
    if (atEnd) break;
    if (sink.stopRequested()) {
      if (error) *error = QStringLiteral("cancelled");
      ::close(fd);
      return false;
    }
  }
  ::close(fd);
  return true;
}

}  // namespace vt

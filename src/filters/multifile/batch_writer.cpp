#include "filters/multifile/batch_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vt {

namespace {

QString systemReason(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

// The file a write to path really changes: the end of a chain of links.
QString writeTarget(const QString& path) {
  QFileInfo info(path);
  if (!info.isSymLink()) return path;
  const QString canonical = info.canonicalFilePath();
  if (!canonical.isEmpty()) return canonical;
  const QString target = info.symLinkTarget();
  return target.isEmpty() ? path : target;
}

bool writeAll(int fd, const char* data, qsizetype size, int* err) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size_t(std::min<qsizetype>(size, 1 << 20)));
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

// One syncfs per file system the batch touched; false when one reports an error.
bool syncFileSystems(const QHash<quint64, QByteArray>& directories, QString* reason) {
  bool ok = true;
  for (auto it = directories.cbegin(); it != directories.cend(); ++it) {
    const int fd = ::open(it.value().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) continue;
    if (::syncfs(fd) != 0) {
      ok = false;
      *reason = systemReason(errno);
    }
    ::close(fd);
  }
  return ok;
}

}  // namespace

BatchWriter::~BatchWriter() { commit(); }

void BatchWriter::fail(Item& item, const QString& reason) {
  item.error = QStringLiteral("Cannot write ") + QDir::toNativeSeparators(item.path) +
               QStringLiteral(": ") + reason;
  if (!item.temp.isEmpty()) ::unlink(item.temp.constData());
  item.temp.clear();
}

int BatchWriter::add(const QString& path, const QByteArray& data, int after) {
  // A full batch is committed before a new file, never between a file and the
  // backup it depends on.
  if (after < 0 && (int(m_items.size()) >= MaxFiles || m_bytes >= MaxBytes)) commit();
  Item item;
  item.id = m_nextId++;
  item.after = after;
  item.path = path;
  const QString target = writeTarget(path);
  item.target = QFile::encodeName(target);

  struct stat old {};
  const bool existed = ::stat(item.target.constData(), &old) == 0;
  const QFileInfo targetInfo(target);
  if (path.isEmpty()) {
    fail(item, QStringLiteral("no file name"));
  } else if (existed && S_ISDIR(old.st_mode)) {
    fail(item, QStringLiteral("it is a directory"));
  } else if (existed && !S_ISREG(old.st_mode)) {
    fail(item, QStringLiteral("not a regular file"));
  } else if (existed && ::access(item.target.constData(), W_OK) != 0) {
    // A read-only file stays read-only: a rename over it would bypass that.
    fail(item, systemReason(errno));
  } else {
    QByteArray temp = QFile::encodeName(targetInfo.absolutePath() + QLatin1String("/.") +
                                        targetInfo.fileName() + QLatin1String(".vt-XXXXXX"));
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
      fail(item, systemReason(errno));
    } else {
      item.temp = temp;
      int err = 0;
      bool ok = writeAll(fd, data.constData(), data.size(), &err);
      const mode_t mode = existed ? (old.st_mode & 07777) : (0666 & ~currentUmask());
      if (ok && ::fchmod(fd, mode) != 0) {
        err = errno;
        ok = false;
      }
      if (ok && existed && ::geteuid() == 0 && (old.st_uid != 0 || old.st_gid != 0) &&
          ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        err = errno;
        ok = false;
      }
      struct stat st {};
      if (ok && ::fstat(fd, &st) == 0) item.device = quint64(st.st_dev);
      if (::close(fd) != 0 && ok) {
        err = errno;
        ok = false;
      }
      if (!ok) fail(item, systemReason(err));
    }
  }
  const int id = item.id;
  m_bytes += data.size();
  m_items.push_back(std::move(item));
  return id;
}

void BatchWriter::commit() {
  if (m_items.empty()) return;
  QHash<quint64, QByteArray> directories;
  for (const Item& item : m_items)
    if (!item.temp.isEmpty() && !directories.contains(item.device))
      directories.insert(item.device,
                         QFile::encodeName(QFileInfo(QFile::decodeName(item.temp)).absolutePath()));
  // The data of every new file is on the disk before any old file is replaced.
  QString reason;
  if (!syncFileSystems(directories, &reason))
    for (Item& item : m_items)
      if (!item.temp.isEmpty()) fail(item, reason);

  QHash<int, bool> renamed;
  for (Item& item : m_items) {
    bool ok = !item.temp.isEmpty();
    if (ok && item.after >= 0 && !renamed.value(item.after, false)) {
      fail(item, QStringLiteral("its backup could not be made"));
      ok = false;
    }
    if (ok && ::rename(item.temp.constData(), item.target.constData()) != 0) {
      fail(item, systemReason(errno));
      ok = false;
    }
    if (ok) item.temp.clear();
    renamed.insert(item.id, ok);
  }
  // The renames themselves survive a power cut once the directories are synced.
  syncFileSystems(directories, &reason);

  std::vector<Item> items;
  items.swap(m_items);
  m_bytes = 0;
  for (const Item& item : items) m_done(item.id, renamed.value(item.id), item.error);
}

}  // namespace vt

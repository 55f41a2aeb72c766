/*
 * Mounts a size-limited tmpfs over a fresh temporary directory, and detaches it when the object is
 * destroyed. Only root can mount it; otherwise, or when the mount fails, m_why holds the reason
 * and m_mounted stays false.
 */
#include "tmpfs_mount.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace vt::test {

TmpfsMount::TmpfsMount(int kilobytes) {
  if (::geteuid() != 0) {
    m_why = QStringLiteral("needs root to mount a small tmpfs");
    return;
  }
  const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
  if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
              options.constData()) != 0) {
    m_why = QStringLiteral("cannot mount a tmpfs: ") + QString::fromLocal8Bit(std::strerror(errno));
    return;
  }
  m_mounted = true;
}

TmpfsMount::~TmpfsMount() {
  if (m_mounted) ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

bool TmpfsMount::fill() {
  const int fd = ::open(QFile::encodeName(dir() + QStringLiteral("fill")).constData(),
                        O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  char block[4096] = {};
  // Whole 4096-byte blocks come first and then single bytes, so the space left after the last full
  // block is used too. Each loop stops at its first short or failed write.
  for (size_t size : {sizeof block, size_t(1)}) {
    while (::write(fd, block, size) == ssize_t(size)) {
    }
  }
  // True only when the last write failed for lack of space, not for some other error.
  const bool full = errno == ENOSPC;
  ::close(fd);
  return full;
}

}  // namespace vt::test

#include "app/single_instance.h"

#include <QFile>

#include "settings/program_info.h"

namespace vt {

SingleInstance::SingleInstance(const QString& programDirectory)
    : m_lock(std::make_unique<QLockFile>(programDirectory + QStringLiteral("veltrane.lock"))) {
  // A lock is stale only when its process is gone; a live copy keeps it however long it runs.
  m_lock->setStaleLockTime(0);
  m_acquired = m_lock->tryLock(0);
  if (!m_acquired && m_lock->error() == QLockFile::LockFailedError) {
    // tryLock takes over the lock of a dead process itself. A lock file that cannot be
    // read at all (left half-written by a crash) names no owner: remove it and try again.
    qint64 pid = 0;
    QString host, app;
    if (!m_lock->getLockInfo(&pid, &host, &app)) {
      QFile::remove(programDirectory + QStringLiteral("veltrane.lock"));
      m_acquired = m_lock->tryLock(0);
    }
  }
  if (!m_acquired && m_lock->error() != QLockFile::LockFailedError) {
    // The directory cannot hold a lock (read-only): run without one.
    m_acquired = true;
  }
}

QString alreadyRunningText() {
  const QString crlf = QStringLiteral("\r\n");
  const QString product = QString::fromLatin1(ProductName);
  // The first sentence as it always was; the note says what works on Linux
  // (there is no Ctrl-Alt-Del task list here).
  return product + QStringLiteral(" is already running. Only one copy may be open at the same time.") +
         crlf + crlf +
         QStringLiteral("To open a file in another window, start ") + product +
         QStringLiteral(" with the file's name.") + crlf + crlf +
         QStringLiteral("Note: If this message appears to be inaccurate, look for another copy in your desktop's "
                        "system monitor (or run \"pgrep -a veltrane\" in a terminal).") +
         crlf + QStringLiteral("End that process, then launch ") + product + QStringLiteral(" again.");
}

}  // namespace vt
